#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The platform layer behind KvAds: one implementation per kind of device. Advert triggers never
/// return a result; the answer arrives later (or at once) through the layer's routing callback.
class IPlatforms {
public:
    virtual ~IPlatforms() = default;

    /// Starts the native ads plugin once the consent answer is known.
    virtual void Initialize(bool IsConsentCanceled) = 0;
    /// On-load interstitial; answered through "onAdLoadClosedResult".
    virtual void OnLoaded() = 0;
    /// The player started driving: the banner may show.
    virtual void EnterGame() = 0;
    /// The player stopped driving: the banner goes.
    virtual void ExitGame() = 0;
    /// Interstitial after a won mission; answered through "onAdWinClosedResult".
    virtual void OnWin() = 0;
    /// Interstitial after a lost mission; answered through "onAdLoseClosedResult".
    virtual void OnLose() = 0;
    /// Exit interstitial; answered through "onAdExitClosedResult".
    virtual void OnApplicationExit() = 0;
    /// Whether adverts are on at all.
    virtual bool IsAdsEnabled() = 0;
    /// Kept for the native side's pacing; nothing in the game reads it back.
    virtual void SetAdFrecuency(float frecuency) = 0;
    /// Chooses the advert unit set of the native plugin.
    virtual void SetAdMobCodeIndex(int value) = 0;
    /// Whether the loading screen should wait for an on-load interstitial.
    virtual bool MustShowInterstitialSplash() = 0;
    virtual bool IsRewardedAdAvailableToShow() = 0;
    virtual bool IsInterstitialAdAvailableToShow() = 0;
    virtual bool IsRewardInterstitialAvailable() = 0;
    /// Rewarded interstitial; answered through "onAdRewardInterstitialClosedResult".
    virtual void ShowRewardInterstitial() = 0;
    /// Rewarded video tagged with the caller's `action`; answered through "onAdRewardedClosedResult".
    virtual void ShowRewardedAd(const std::string& action) = 0;
    /// A property of the native ads plugin, or `byDefault`.
    virtual std::string GetStringProperty(const std::string& key, const std::string& byDefault) = 0;
    virtual int GetIntProperty(const std::string& key, int byDefault) = 0;
    virtual int IsRateAvailable() = 0;
    virtual void SendFeedback() = 0;
    virtual void Share(const std::string& subject, const std::string& message) = 0;
    /// Server time text of the native plugin; empty when unknown.
    virtual std::string GetUtcServerTime() = 0;
    virtual std::string GetCountry(const std::string& byDefault) = 0;
    /// A text of the native plugin's own table ("-" when it has none).
    virtual std::string GetLanguageValue(const std::string& key) = 0;
    /// The device language code.
    virtual std::string GetNativeDeviceLanguage() = 0;
    virtual void SetApplicationLanguage(const std::string& language) = 0;
    /// Opens the store page.
    virtual void Rate() = 0;
    /// Starts the platform's in-app review flow.
    virtual void NativeRate() = 0;
    virtual void CloseApp() = 0;
    virtual void OnPause(bool state) = 0;
    /// Tracking-permission request; answered through "onAppTrackingTransparencyRequestComplete".
    virtual void RequestAppTrackingTransparency() = 0;
    virtual bool IsAppTrackingTransparencyAccepted() = 0;
    virtual bool IsNotificationPermissionAwarded() = 0;
    virtual void RequestNotificationPermission() = 0;
    virtual void ActivateNotificationService() = 0;
    /// Schedules a local notification `timeToShow` seconds from now (the message is already localised).
    virtual void AddNotification(const std::string& nameID, const std::string& title, const std::string& message,
                                 const std::optional<std::string>& tickerText, bool exactTime,
                                 std::int64_t timeToShow, int priority, int repeats, std::int64_t repeatTime,
                                 const std::string& iconName, const std::optional<std::string>& soundName,
                                 const std::optional<std::vector<std::int64_t>>& vibrationPattern, int color) = 0;
    virtual void RemoveNotification(const std::string& nameID) = 0;
    /// The name id of the notification that opened the app; empty for a normal start.
    virtual std::string ReceivedNotificationIdentifier() = 0;
    virtual std::string GetVersion() = 0;
};
