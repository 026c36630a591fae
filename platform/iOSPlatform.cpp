/*
 * Implements the platform interface for iOS mostly by logging each call and giving a fixed answer.
 * Only a few methods pass work on to the base class: the store link, the device and application
 * language, and the splash interstitial decision. The remote advert switches change what is
 * logged, not what is returned. No method here invokes the routing callback handed to the
 * constructor.
 */
#include "platform/iOSPlatform.h"

#include "core/Debug2.h"

using DebugWrapper::Debug2;

// Both arguments are moved into BasePlatforms, which holds the `settings` that Rate reads later.
iOSPlatform::iOSPlatform(RoutingCallback callback, PlatformSettings settings_)
    : BasePlatforms(std::move(callback), std::move(settings_)) {}

// The consent flag has no effect here; the call is only logged.
void iOSPlatform::Initialize(bool IsConsentCanceled) {
    (void)IsConsentCanceled;
    Debug2::Log("Initialize()");
}
void iOSPlatform::OnLoaded() { Debug2::Log("OnLoaded()"); }
void iOSPlatform::EnterGame() { Debug2::Log("EnterGame()"); }
void iOSPlatform::ExitGame() { Debug2::Log("ExitGame()"); }
void iOSPlatform::OnWin() { Debug2::Log("OnWin()"); }
void iOSPlatform::OnLose() { Debug2::Log("OnLose()"); }
void iOSPlatform::OnApplicationExit() { Debug2::Log("OnApplicationExit()"); }
bool iOSPlatform::IsAdsEnabled() { return true; }
// Kept in a field and not logged, unlike SetAdMobCodeIndex, which logs its value and stores
// nothing.
void iOSPlatform::SetAdFrecuency(float frecuency) { adFrecuency = frecuency; }
void iOSPlatform::SetAdMobCodeIndex(int value) { Debug2::Log("SetAdMobCodeIndex(" + std::to_string(value) + ")"); }
bool iOSPlatform::MustShowInterstitialSplash() { return mustShowInterstitial(); }

// The three availability checks follow one pattern: the remote switch appears in the log, yet the
// answer is false even when it is on. Callers that ask first are therefore never told that an
// advert is ready.
bool iOSPlatform::IsRewardedAdAvailableToShow() {
    Debug2::Log(std::string("IsRewardedAdAvailableToShow() remote switch ") +
                (adsRemoteController.reward_enabled ? "on" : "off"));
    return false;
}
bool iOSPlatform::IsInterstitialAdAvailableToShow() {
    Debug2::Log(std::string("IsInterstitialAdAvailableToShow() remote switch ") +
                (adsRemoteController.interstitial_enabled ? "on" : "off"));
    return false;
}
bool iOSPlatform::IsRewardInterstitialAvailable() {
    Debug2::Log(std::string("IsRewardInterstitialAvailable() remote switch ") +
                (adsRemoteController.rewardinterstitial_enabled ? "on" : "off"));
    return false;
}

void iOSPlatform::ShowRewardInterstitial() { Debug2::Log("ShowRewardInterstitial()"); }

// Does not consult IsRewardedAdAvailableToShow; the switch only picks the log text. `action` is
// dropped and no result is reported, so a caller should not wait for one.
void iOSPlatform::ShowRewardedAd(const std::string& action) {
    (void)action;
    Debug2::Log(adsRemoteController.reward_enabled ? "ShowRewardedAd() Show" : "Rewarded Disabled on Remote Config.");
}

// The key is not looked up, so the caller's default is what takes effect: GetIntProperty("x", 7)
// gives 7. GetCountry answers in the same way.
std::string iOSPlatform::GetStringProperty(const std::string& key, const std::string& byDefault) {
    (void)key;
    return byDefault;
}
int iOSPlatform::GetIntProperty(const std::string& key, int byDefault) {
    (void)key;
    return byDefault;
}
int iOSPlatform::IsRateAvailable() { return 1; }
void iOSPlatform::SendFeedback() { Debug2::Log("SendFeedback()"); }
void iOSPlatform::Share(const std::string& subject, const std::string& message) {
    Debug2::Log("Share(" + subject + ", " + message + ")");
}
std::string iOSPlatform::GetUtcServerTime() { return ""; }
std::string iOSPlatform::GetCountry(const std::string& byDefault) { return byDefault; }
// Each key gets the same "-", so this text cannot tell a known key from an unknown one.
std::string iOSPlatform::GetLanguageValue(const std::string& key) {
    (void)key;
    return "-";
}
std::string iOSPlatform::GetNativeDeviceLanguage() { return SystemLanguageCode(); }
void iOSPlatform::SetApplicationLanguage(const std::string& language) { StoreApplicationLanguage(language); }
// Opens the store address from the settings, whereas NativeRate only logs.
void iOSPlatform::Rate() { OpenUrl(settings.iosStoreUrl); }
void iOSPlatform::NativeRate() { Debug2::Log("NativeRate()"); }
void iOSPlatform::CloseApp() { Debug2::Log("CloseApp()"); }
void iOSPlatform::OnPause(bool state) {
    (void)state;
    Debug2::Log("OnPause()");
}
void iOSPlatform::RequestAppTrackingTransparency() { Debug2::Log("RequestAppTrackingTransparency()"); }
// Answers true without any request having been made, while the notification permission below is
// reported as not given, even after RequestNotificationPermission.
bool iOSPlatform::IsAppTrackingTransparencyAccepted() { return true; }
bool iOSPlatform::IsNotificationPermissionAwarded() { return false; }
void iOSPlatform::RequestNotificationPermission() { Debug2::Log("RequestNotificationPermission()"); }
void iOSPlatform::ActivateNotificationService() { Debug2::Log("ActivateNotificationService()"); }

// Only the name reaches the log. The other parameters are left unnamed because nothing is
// scheduled or stored, so RemoveNotification has nothing to undo.
void iOSPlatform::AddNotification(const std::string& nameID, const std::string&, const std::string&,
                                  const std::optional<std::string>&, bool, std::int64_t, int, int, std::int64_t,
                                  const std::string&, const std::optional<std::string>&,
                                  const std::optional<std::vector<std::int64_t>>&, int) {
    Debug2::Log("AddNotification(" + nameID + ")");
}
void iOSPlatform::RemoveNotification(const std::string& nameID) { Debug2::Log("RemoveNotification(" + nameID + ")"); }
std::string iOSPlatform::ReceivedNotificationIdentifier() { return ""; }
std::string iOSPlatform::GetVersion() { return "0.0.0 [iOS]"; }
