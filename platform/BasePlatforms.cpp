/*
 * Holds what the platform layers share: the remote advert switches, the route for results back to
 * the game, and the optional links from the settings.
 */
#include "platform/BasePlatforms.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/RemoteConfigManager.h"

BasePlatforms::BasePlatforms(RoutingCallback callback, PlatformSettings settings_)
    : settings(std::move(settings_)), _callback(std::move(callback)) {}

// Both the raw text and the parsed switches are replaced on each call, so later checks see the
// newest configuration read.
void BasePlatforms::GetRemoteConfigData() {
    showAdOnLoad = RemoteConfigManager::GetValueBool("show_onloaded_ad");
    adsInfo = RemoteConfigManager::GetValueString("AdsRemoteController");
    adsRemoteController = AdsRemoteController::FromJson(*adsInfo);
}

bool BasePlatforms::mustShowInterstitial() const { return showAdOnLoad && adsRemoteController.interstitial_enabled; }

// Delivers synchronously; with no callback installed the result is dropped.
void BasePlatforms::Callback(const std::string& method, const std::optional<std::string>& value) const {
    if (_callback) _callback(method, value);
}

void BasePlatforms::StoreApplicationLanguage(const std::string& language) {
    std::string lower = language;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    engine::PlayerPrefs::SetString("defaultLanguage", lower);
}

std::string BasePlatforms::SystemLanguageCode() const {
    return settings.systemLanguageCode ? settings.systemLanguageCode() : std::string("en");
}

void BasePlatforms::OpenUrl(const std::string& url) const {
    if (settings.openUrl)
        settings.openUrl(url);
    else
        engine::Log::Debug("Open link: " + url);
}

void BasePlatforms::Quit() const {
    if (settings.quit) settings.quit();
}
