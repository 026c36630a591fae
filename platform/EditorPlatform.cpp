/*
 * Serves the platform interface without a native plugin. Advert triggers go through Answer, which
 * passes them to the simulator or, without one, reports the declined text at once through the
 * routing callback. Property queries return the caller's default, and notification requests are
 * only logged. Language, store page and quit requests use the shared helpers of BasePlatforms.
 */
#include "platform/EditorPlatform.h"

#include "core/Debug2.h"

using DebugWrapper::Debug2;

// adverts may be null, and that decides how each later trigger is answered. settings_ is moved
// into the base, so code here must read the inherited settings instead.
EditorPlatform::EditorPlatform(RoutingCallback callback, AdvertSimulator* adverts, PlatformSettings settings_)
    : BasePlatforms(std::move(callback), std::move(settings_)), _adverts(adverts) {}

// method names the KvAds entry point that receives the result, while kind tells the simulator
// which trigger asked.
void EditorPlatform::Answer(const std::string& method, const std::string& kind, const std::string& declined) {
    // The simulator is not given the declined text, and with it present nothing is called back
    // from here.
    if (_adverts)
        _adverts->Request(method, kind);
    else
        Callback(method, declined);
}

void EditorPlatform::Initialize(bool IsConsentCanceled) {
    Debug2::Log(std::string("EditorPlatform Initialize(") + (IsConsentCanceled ? "true" : "false") + ")");
}
// With no simulator and interstitialClosedResult left at its default, KvAds gets
// "onAdLoadClosedResult" with "false" before OnLoaded returns.
void EditorPlatform::OnLoaded() { Answer("onAdLoadClosedResult", "OnLoaded", interstitialClosedResult); }
void EditorPlatform::EnterGame() {}
void EditorPlatform::ExitGame() {}
void EditorPlatform::OnWin() { Answer("onAdWinClosedResult", "OnWin", interstitialClosedResult); }
void EditorPlatform::OnLose() { Answer("onAdLoseClosedResult", "OnLose", interstitialClosedResult); }
void EditorPlatform::OnApplicationExit() { Answer("onAdExitClosedResult", "OnApplicationExit", interstitialClosedResult); }
bool EditorPlatform::IsAdsEnabled() { return true; }
void EditorPlatform::SetAdFrecuency(float frecuency) { adFrecuency = frecuency; }
void EditorPlatform::SetAdMobCodeIndex(int value) { (void)value; }
// True even without a simulator: OnLoaded then still answers, so a loading screen waiting for that
// answer is not left hanging.
bool EditorPlatform::MustShowInterstitialSplash() { return true; }
// When the simulator shows adverts they count as loaded, so the game offers its rewarded buttons.
bool EditorPlatform::IsRewardedAdAvailableToShow() { return _adverts && _adverts->ShowsAdverts(); }
bool EditorPlatform::IsInterstitialAdAvailableToShow() { return _adverts && _adverts->ShowsAdverts(); }
// Unlike the two checks above, this ignores the simulator; without one, ShowRewardInterstitial
// answers with rewardInterstitalResult, "false" by default.
bool EditorPlatform::IsRewardInterstitialAvailable() { return true; }
void EditorPlatform::ShowRewardInterstitial() {
    Answer("onAdRewardInterstitialClosedResult", "ShowRewardInterstitial", rewardInterstitalResult);
}
void EditorPlatform::ShowRewardedAd(const std::string& action) {
    // The action travels only in the kind: "bonus" gives "ShowRewardedAd:bonus", while the entry
    // point is the same for every action.
    Answer("onAdRewardedClosedResult", "ShowRewardedAd:" + action, rewardedClosedResult);
}
std::string EditorPlatform::GetStringProperty(const std::string& key, const std::string& byDefault) {
    (void)key;
    // There is no plugin to ask, so the key is ignored and the caller's default stands.
    return byDefault;
}
int EditorPlatform::GetIntProperty(const std::string& key, int byDefault) {
    (void)key;
    return byDefault;
}
int EditorPlatform::IsRateAvailable() { return 1; }
void EditorPlatform::SendFeedback() {}
void EditorPlatform::Share(const std::string& subject, const std::string& message) {
    (void)subject;
    (void)message;
}
std::string EditorPlatform::GetUtcServerTime() { return ""; }
std::string EditorPlatform::GetCountry(const std::string& byDefault) { return byDefault; }
std::string EditorPlatform::GetLanguageValue(const std::string& key) {
    (void)key;
    // The interface's mark for a text the native table does not have.
    return "-";
}
std::string EditorPlatform::GetNativeDeviceLanguage() { return SystemLanguageCode(); }
void EditorPlatform::SetApplicationLanguage(const std::string& language) { StoreApplicationLanguage(language); }
// Takes the Android store address from the settings; without a hook there, OpenUrl only logs it.
void EditorPlatform::Rate() { OpenUrl(settings.androidStoreUrl); }
void EditorPlatform::NativeRate() {}
void EditorPlatform::CloseApp() {
    Debug2::Log("EditorPlatform CloseApp()");
    Quit();
}
void EditorPlatform::OnPause(bool state) { (void)state; }
void EditorPlatform::RequestAppTrackingTransparency() {
    Debug2::Log("EditorPlatform RequestAppTrackingTransparency()");
    // Called inside the request, so the answer is routed before this method returns. It agrees
    // with what IsAppTrackingTransparencyAccepted reports.
    Callback("onAppTrackingTransparencyRequestComplete", std::string("true"));
}
bool EditorPlatform::IsAppTrackingTransparencyAccepted() {
    Debug2::Log("EditorPlatform IsAppTrackingTransparencyAccepted()");
    return true;
}
bool EditorPlatform::IsNotificationPermissionAwarded() {
    Debug2::Log("EditorPlatform IsNotificationPermissionAwarded()");
    return false;
}
void EditorPlatform::RequestNotificationPermission() {
    // No answer is routed back for this request, and IsNotificationPermissionAwarded stays false
    // after it.
    Debug2::Log("RequestNotificationPermission is not allowed on this platform");
}
void EditorPlatform::ActivateNotificationService() {
    Debug2::Log("ActivateNotificationService is not allowed on this platform");
}
void EditorPlatform::AddNotification(const std::string&, const std::string&, const std::string&,
                                     const std::optional<std::string>&, bool, std::int64_t, int, int, std::int64_t,
                                     const std::string&, const std::optional<std::string>&,
                                     const std::optional<std::vector<std::int64_t>>&, int) {
    Debug2::Log("AddNotification is not allowed on this platform");
}
void EditorPlatform::RemoveNotification(const std::string& nameID) {
    (void)nameID;
    Debug2::Log("RemoveNotification is not allowed on this platform");
}
std::string EditorPlatform::ReceivedNotificationIdentifier() {
    Debug2::Log("EditorPlatform ReceivedNotificationIdentifier()");
    return "";
}
std::string EditorPlatform::GetVersion() {
    // Version 1.4 with the marker "dev" gives "version: 1.4 [dev]".
    return "version: " + settings.applicationVersion + " [" + settings.editorMarker + "]";
}
