/*
 * Turns the game's advert, notification, language and store requests into static calls on two
 * native plugin objects, and their replies into plain values with a fallback for each. OnLoaded
 * refreshes the remote switches that the advert methods test. When an advert cannot be asked for,
 * the show methods send the matching closed result through Callback themselves, so the game is not
 * left waiting for a native answer. Initialize settles which notification, if any, started the
 * game.
 */
#include "platform/AndroidPlatform.h"

#include <fmt/format.h>

#include "core/Debug2.h"

using DebugWrapper::Debug2;

// The parameter is moved into the base first, so the rest of the constructor must read the base's
// settings and not settings_, which is already emptied.
AndroidPlatform::AndroidPlatform(RoutingCallback callback, INativeBridge& bridge, PlatformSettings settings_)
    : BasePlatforms(std::move(callback), std::move(settings_)),
      hostActivity_Classname(settings.hostActivityClassName),
      _bridge(bridge) {
    myPlugin = _bridge.CreateInstance(myPlugin_Classname);
    myNotificationPlugin = _bridge.CreateInstance(myNotificationPlugin_Classname);
    // The activity is read once and kept; it stays null when the reply holds no object, and
    // FindLaunchNotification checks for that.
    hostActivity = NativeAs<NativeObjectPtr>(_bridge.GetStaticField(hostActivity_Classname, "currentActivity"), nullptr);
    if (!myPlugin) Debug2::LogWarning("AndroidPlatform: native class " + myPlugin_Classname + " is missing");
    if (!myNotificationPlugin)
        Debug2::LogWarning("AndroidPlatform: native class " + myNotificationPlugin_Classname + " is missing");
}

// Without a plugin this yields an empty value instead of failing, so callers that need no answer
// can skip the null check. Callers that do read the reply give NativeAs a fallback.
NativeValue AndroidPlatform::Ads(std::string_view method, const NativeArgs& args) {
    return myPlugin ? myPlugin->CallStatic(method, args) : NativeValue{};
}

NativeValue AndroidPlatform::Notifications(std::string_view method, const NativeArgs& args) {
    return myNotificationPlugin ? myNotificationPlugin->CallStatic(method, args) : NativeValue{};
}

// The launch notification is looked up only here, after the notifications plugin has received the
// activity. ReceivedNotificationIdentifier returns this stored result, which is empty until then.
void AndroidPlatform::Initialize(bool IsConsentCanceled) {
    Ads("Initialize", {IsConsentCanceled});
    Notifications("init", {hostActivity});
    notification_ID = FindLaunchNotification();
}

// The plugin names the intent extra and the intent supplies its value. If the plugin answers "nid"
// and the launch intent carries nid = "daily", the result is "daily"; with no such extra it is "".
std::string AndroidPlatform::FindLaunchNotification() {
    if (!hostActivity || !myNotificationPlugin) {
        Debug2::Log("Game Opened by the User on normal Flow.");
        return "";
    }
    const auto intent = NativeAs<NativeObjectPtr>(hostActivity->Call("getIntent", {}), nullptr);
    const std::string extra = NativeAs<std::string>(Notifications("getNotificationNameArgument"), "");
    // The order matters: the intent is only called once it is known to exist and the extra has a
    // name.
    if (intent && !extra.empty() && NativeAs<bool>(intent->Call("hasExtra", {extra}), false)) {
        std::string id = NativeAs<std::string>(intent->Call("getStringExtra", {extra}), "");
        Debug2::Log("Game Opened by the User from " + id + " notification!");
        return id;
    }
    Debug2::Log("Game Opened by the User on normal Flow.");
    return "";
}

// The switches must be refreshed before the test below, which reads them. If any condition fails,
// the closed result goes out at once; otherwise this method sends none itself.
void AndroidPlatform::OnLoaded() {
    GetRemoteConfigData();
    const auto& ads = adsRemoteController;
    if (myPlugin && ads.interstitial_enabled && ads.onload_enabled && showAdOnLoad)
        Ads("OnLoaded");
    else
        Callback("onAdLoadClosedResult", interstitialClosedResult);
}

void AndroidPlatform::EnterGame() {
    if (adsRemoteController.banner_enabled) Ads("EnterInGame");
}

void AndroidPlatform::ExitGame() {
    if (adsRemoteController.banner_enabled) Ads("ExitInGame");
}

// The plugin is tested here although Ads tolerates a missing one: Ads would quietly do nothing,
// and the closed result would never be sent.
void AndroidPlatform::OnWin() {
    if (myPlugin && adsRemoteController.interstitial_enabled)
        Ads("OnWin", {std::int32_t{1}, std::int32_t{1}});
    else
        Callback("onAdWinClosedResult", interstitialClosedResult);
}

// The native method is named OnDie, while the result goes back under the lose name. Win, lose,
// exit and load each have their own callback name, so the receiver can tell them apart.
void AndroidPlatform::OnLose() {
    if (myPlugin && adsRemoteController.interstitial_enabled)
        Ads("OnDie", {std::int32_t{1}, std::int32_t{1}});
    else
        Callback("onAdLoseClosedResult", interstitialClosedResult);
}

void AndroidPlatform::OnApplicationExit() {
    if (myPlugin && adsRemoteController.interstitial_enabled)
        Ads("OnApplicationExit");
    else
        Callback("onAdExitClosedResult", interstitialClosedResult);
}

// Defaults to true without a plugin, while the availability checks below default to false. A true
// here therefore does not promise that an advert can be shown.
bool AndroidPlatform::IsAdsEnabled() {
    if (!myPlugin) return true;
    return NativeAs<bool>(Ads("IsAdsEnabled"), true);
}

void AndroidPlatform::SetAdFrecuency(float frecuency) { adFrecuency = frecuency; }

void AndroidPlatform::SetAdMobCodeIndex(int value) { Ads("SetAdMobCodeIndex", {std::int32_t{value}}); }

// The two local flags come first, so the native call is made only when both are on. The base's
// mustShowInterstitial tests the same flags without asking the plugin.
bool AndroidPlatform::MustShowInterstitialSplash() {
    return showAdOnLoad && adsRemoteController.interstitial_enabled && IsAdsEnabled();
}

// A switched-off advert counts as unavailable without asking the plugin, even if one is already
// loaded there.
bool AndroidPlatform::IsRewardedAdAvailableToShow() {
    if (!adsRemoteController.reward_enabled || !myPlugin) return false;
    return NativeAs<bool>(Ads("IsRewardedAdAvailableToShow"), false);
}

bool AndroidPlatform::IsInterstitialAdAvailableToShow() {
    if (!adsRemoteController.interstitial_enabled || !myPlugin) return false;
    return NativeAs<bool>(Ads("IsInterstitialAdAvailableToShow"), false);
}

bool AndroidPlatform::IsRewardInterstitialAvailable() {
    if (!adsRemoteController.rewardinterstitial_enabled || !myPlugin) return false;
    return NativeAs<bool>(Ads("IsRewardInterstitialAvailable"), false);
}

void AndroidPlatform::ShowRewardInterstitial() {
    if (myPlugin && adsRemoteController.rewardinterstitial_enabled)
        Ads("ShowRewardInterstitial");
    else
        Callback("onAdRewardInterstitialClosedResult", rewardInterstitalResult);
}

// The action reaches only the plugin; the fallback answer carries just the closed result.
void AndroidPlatform::ShowRewardedAd(const std::string& action) {
    if (myPlugin && adsRemoteController.reward_enabled)
        Ads("ShowRewardedAd", {action});
    else
        Callback("onAdRewardedClosedResult", rewardedClosedResult);
}

// The default is used twice: the plugin receives it as an argument, and NativeAs returns it when
// the reply is not a string.
std::string AndroidPlatform::GetStringProperty(const std::string& key, const std::string& byDefault) {
    if (!myPlugin) return byDefault;
    return NativeAs<std::string>(Ads("GetStringProperty", {key, byDefault}), byDefault);
}

int AndroidPlatform::GetIntProperty(const std::string& key, int byDefault) {
    if (!myPlugin) return byDefault;
    return NativeAs<std::int32_t>(Ads("GetIntProperty", {key, std::int32_t{byDefault}}), byDefault);
}

int AndroidPlatform::IsRateAvailable() {
    if (!myPlugin) return 1;
    return NativeAs<std::int32_t>(Ads("IsRateAvailable"), 1);
}

void AndroidPlatform::SendFeedback() { Ads("SendFeedback"); }

// A market_url property from the plugin takes precedence over the store address in the settings.
// Rate always opens the settings address.
void AndroidPlatform::Share(const std::string& subject, const std::string& message) {
    if (!myPlugin) return;
    const std::string link = GetStringProperty("market_url", settings.androidStoreUrl);
    Ads("Share", {subject, message, link});
}

std::string AndroidPlatform::GetUtcServerTime() {
    if (!myPlugin) return "";
    return NativeAs<std::string>(Ads("GetUtcServerTime"), "");
}

std::string AndroidPlatform::GetCountry(const std::string& byDefault) {
    if (!myPlugin) return byDefault;
    return NativeAs<std::string>(Ads("GetCountry", {byDefault}), byDefault);
}

// "-" stands for no value, both without a plugin and as the default handed to it. The explicit
// std::string keeps the literal from being passed as a char pointer.
std::string AndroidPlatform::GetLanguageValue(const std::string& key) {
    if (!myPlugin) return "-";
    return NativeAs<std::string>(Ads("getKVvalues", {key, std::string("-")}), "-");
}

// The fallback is worked out first because both the missing plugin and an unusable reply need it;
// it is "en" when the settings supply no function.
std::string AndroidPlatform::GetNativeDeviceLanguage() {
    const std::string fallback = settings.defaultLanguageCode ? settings.defaultLanguageCode() : std::string("en");
    if (!myPlugin) return fallback;
    return NativeAs<std::string>(Ads("GetDeviceLanguage"), fallback);
}

void AndroidPlatform::SetApplicationLanguage(const std::string& language) {
    if (myPlugin) StoreApplicationLanguage(language);
}

void AndroidPlatform::Rate() { OpenUrl(settings.androidStoreUrl); }

void AndroidPlatform::NativeRate() {
    if (_nativeRate) _nativeRate();
}

void AndroidPlatform::CloseApp() { Quit(); }

void AndroidPlatform::OnPause(bool state) { (void)state; }

// The callback runs inside this call, so the caller must be ready for the answer before asking. It
// is text because Callback carries strings.
void AndroidPlatform::RequestAppTrackingTransparency() {
    // Android asks for no tracking permission: the answer is yes, at once.
    Callback("onAppTrackingTransparencyRequestComplete", std::string("true"));
}

bool AndroidPlatform::IsAppTrackingTransparencyAccepted() { return true; }

bool AndroidPlatform::IsNotificationPermissionAwarded() { return true; }

void AndroidPlatform::RequestNotificationPermission() {
    Debug2::Log("RequestNotificationPermission: notifications need no permission request on Android");
}

void AndroidPlatform::ActivateNotificationService() { Notifications("setNotificationsServicesActive", {true}); }

// The arguments are positional, so their order and types must stay in step with the native
// updateNotification.
void AndroidPlatform::AddNotification(const std::string& nameID, const std::string& title, const std::string& message,
                                      const std::optional<std::string>& tickerText, bool exactTime,
                                      std::int64_t timeToShow, int priority, int repeats, std::int64_t repeatTime,
                                      const std::string& iconName, const std::optional<std::string>& soundName,
                                      const std::optional<std::vector<std::int64_t>>& vibrationPattern, int color) {
    // timeToShow is in seconds and the plugin gets milliseconds: 90 becomes 90000. repeatTime is
    // passed on unscaled.
    const std::int64_t delayMilliseconds = timeToShow * 1000;
    // An absent optional becomes a null argument, which stays distinct from an empty string or
    // list.
    auto orNull = [](const auto& value) -> NativeValue { return value ? NativeValue{*value} : NativeValue{}; };
    Notifications("updateNotification",
                  {nameID, title, message, orNull(tickerText), exactTime, delayMilliseconds, std::int32_t{priority},
                   std::int32_t{repeats}, repeatTime, iconName, orNull(soundName), orNull(vibrationPattern),
                   std::int32_t{color}});
    Debug2::Log(fmt::format("- title: {}message: {}time (milliseconds): {}", title, message, delayMilliseconds));
}

void AndroidPlatform::RemoveNotification(const std::string& nameID) { Notifications("removeNotification", {nameID}); }

std::string AndroidPlatform::ReceivedNotificationIdentifier() { return notification_ID; }

std::string AndroidPlatform::GetVersion() {
    if (!myPlugin) return "0.0.0 [Android]";
    return NativeAs<std::string>(Ads("getVersion"), "0.0.0 [Android]");
}
