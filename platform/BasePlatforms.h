#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/AdsRemoteController.h"
#include "platform/IPlatforms.h"
#include "platform/PlatformSettings.h"

/// What every platform layer shares: the answer texts of adverts that are not shown, the remote
/// advert switches and the routing callback into KvAds.
class BasePlatforms : public IPlatforms {
public:
    /// The routing callback: a KvAds entry-point name and its text argument (absent for none).
    using RoutingCallback = std::function<void(const std::string& method, const std::optional<std::string>& value)>;

    BasePlatforms(RoutingCallback callback, PlatformSettings settings);

    /// Reads "show_onloaded_ad" and the "AdsRemoteController" switch record from the remote
    /// configuration.
    void GetRemoteConfigData();
    /// The on-load switch and the interstitial switch together.
    bool mustShowInterstitial() const;

    const AdsRemoteController& RemoteSwitches() const { return adsRemoteController; }
    bool ShowAdOnLoad() const { return showAdOnLoad; }
    float AdFrecuency() const { return adFrecuency; }

    /// Opens `url` through the settings' hook (only logged without one).
    void OpenUrl(const std::string& url) const;

    std::string rewardedClosedResult = "false";
    std::string interstitialClosedResult = "false";
    std::string rewardInterstitalResult = "false";
    std::string defaultLanguage = "es";

protected:
    /// Hands `value` to the entry point `method` of KvAds.
    void Callback(const std::string& method, const std::optional<std::string>& value) const;
    /// Stores the lower-cased language code as the stored setting "defaultLanguage".
    static void StoreApplicationLanguage(const std::string& language);
    /// The device's system language code (the localisation manager's mapping).
    std::string SystemLanguageCode() const;
    void Quit() const;

    PlatformSettings settings;
    std::optional<std::string> adsInfo;
    // Present from construction with the class defaults, so nothing reads an unset record before
    // the first remote fetch has been applied.
    AdsRemoteController adsRemoteController;
    bool showAdOnLoad = false;
    float adFrecuency = 1.0f;

private:
    RoutingCallback _callback;
};
