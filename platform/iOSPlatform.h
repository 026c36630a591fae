/*
 * Declares a platform layer that plugs into the game through BasePlatforms. Apart from the
 * constructor, each member overrides a base virtual, so calls made through the base type land
 * here. The class adds no data members of its own; the routing callback and the settings enter
 * through the constructor. The overrides cover the life cycle, adverts, remote properties, device
 * texts, rating and notifications.
 */
#pragma once
#include <string>

#include "platform/BasePlatforms.h"

/// The layer for the other mobile platform: a stub. Its advert triggers and its tracking request
/// give no answer, so nothing in the game may wait on them there.
class iOSPlatform : public BasePlatforms {
public:
    // The settings have a default, so a callback alone is enough to build the object; explicit
    // keeps such a callback from turning into a platform silently.
    explicit iOSPlatform(RoutingCallback callback, PlatformSettings settings = {});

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
    // Gives an int where the neighbouring questions give a bool. An override must keep the base's
    // return type, so it can change only together with BasePlatforms.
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
    // The optional, vector and 64-bit integer types arrive through BasePlatforms.h, as this header
    // includes only the string header itself. An absent ticker text, sound or vibration pattern is
    // an empty optional, which stays distinct from an empty text or list.
    void AddNotification(const std::string& nameID, const std::string& title, const std::string& message,
                         const std::optional<std::string>& tickerText, bool exactTime, std::int64_t timeToShow,
                         int priority, int repeats, std::int64_t repeatTime, const std::string& iconName,
                         const std::optional<std::string>& soundName,
                         const std::optional<std::vector<std::int64_t>>& vibrationPattern, int color) override;
    void RemoveNotification(const std::string& nameID) override;
    std::string ReceivedNotificationIdentifier() override;
    std::string GetVersion() override;
};
