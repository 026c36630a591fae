#pragma once
#include <string>

#include "platform/BasePlatforms.h"
#include "platform/INativeBridge.h"

/// The Android layer: applies the remote advert switches, then calls the native ads and
/// notifications plugins through the engine's native bridge. A switched-off advert, or one asked
/// for when the plugin could not be made, is answered "false" at once.
class AndroidPlatform : public BasePlatforms {
public:
    /// Makes the ads plugin, the notifications plugin and takes the current activity, in that
    /// order. `bridge` must outlive the layer.
    AndroidPlatform(RoutingCallback callback, INativeBridge& bridge, PlatformSettings settings = {});

    void Initialize(bool IsConsentCanceled) override;
    void OnLoaded() override;
    void EnterGame() override;
    void ExitGame() override;
    void OnWin() override;
    void OnLose() override;
    void OnApplicationExit() override;
    bool IsAdsEnabled() override;
    void SetAdFrecuency(float frecuency) override;
    void SetAdMobCodeIndex(int value) override;
    bool MustShowInterstitialSplash() override;
    bool IsRewardedAdAvailableToShow() override;
    bool IsInterstitialAdAvailableToShow() override;
    bool IsRewardInterstitialAvailable() override;
    void ShowRewardInterstitial() override;
    void ShowRewardedAd(const std::string& action) override;
    std::string GetStringProperty(const std::string& key, const std::string& byDefault) override;
    int GetIntProperty(const std::string& key, int byDefault) override;
    int IsRateAvailable() override;
    void SendFeedback() override;
    void Share(const std::string& subject, const std::string& message) override;
    std::string GetUtcServerTime() override;
    std::string GetCountry(const std::string& byDefault) override;
    std::string GetLanguageValue(const std::string& key) override;
    std::string GetNativeDeviceLanguage() override;
    void SetApplicationLanguage(const std::string& language) override;
    void Rate() override;
    void NativeRate() override;
    void CloseApp() override;
    void OnPause(bool state) override;
    void RequestAppTrackingTransparency() override;
    bool IsAppTrackingTransparencyAccepted() override;
    bool IsNotificationPermissionAwarded() override;
    void RequestNotificationPermission() override;
    void ActivateNotificationService() override;
    void AddNotification(const std::string& nameID, const std::string& title, const std::string& message,
                         const std::optional<std::string>& tickerText, bool exactTime, std::int64_t timeToShow,
                         int priority, int repeats, std::int64_t repeatTime, const std::string& iconName,
                         const std::optional<std::string>& soundName,
                         const std::optional<std::vector<std::int64_t>>& vibrationPattern, int color) override;
    void RemoveNotification(const std::string& nameID) override;
    std::string ReceivedNotificationIdentifier() override;
    std::string GetVersion() override;

    /// Who runs the in-app review flow (KvAds hands itself in); without one NativeRate does nothing.
    void SetNativeRateRunner(std::function<void()> runner) { _nativeRate = std::move(runner); }

    const std::string myPlugin_Classname = "com.kelvo.KvAds";
    const std::string myNotificationPlugin_Classname = "com.kelvo.notifications.NotificationsServiceWrapper";
    const std::string hostActivity_Classname;

private:
    /// A static call on the ads plugin; null when the plugin does not exist.
    NativeValue Ads(std::string_view method, const NativeArgs& args = {});
    NativeValue Notifications(std::string_view method, const NativeArgs& args = {});
    /// The name id carried by the launch intent, or "" for a normal start.
    std::string FindLaunchNotification();

    INativeBridge& _bridge;
    std::string notification_ID;
    NativeObjectPtr myPlugin;
    NativeObjectPtr myNotificationPlugin;
    NativeObjectPtr hostActivity;
    std::function<void()> _nativeRate;
};
