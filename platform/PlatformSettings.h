#pragma once
#include <functional>
#include <string>

/// What the platform layers need from the rest of the game and from the build: links, version
/// texts and the few actions that leave the game (opening a link, quitting). The app fills these
/// in; the defaults keep tests and headless runs free of side effects.
struct PlatformSettings {
    std::string androidStoreUrl = "https://citydrive.invalid/store/android";
    std::string iosStoreUrl = "https://citydrive.invalid/store/ios";
    /// The application's version, shown by the editor layer.
    std::string applicationVersion = "1.0.0";
    /// The bracketed marker after the editor layer's version text.
    std::string editorMarker = "Editor";
    /// The engine's player-activity class, which holds the current activity in "currentActivity".
    std::string hostActivityClassName = "com.citydrive.engine.PlayerActivity";

    /// The device's system language code as the localisation manager maps it.
    std::function<std::string()> systemLanguageCode;
    /// The default language code of the localisation manager.
    std::function<std::string()> defaultLanguageCode;
    /// Opens a link in the browser or store.
    std::function<void(const std::string& url)> openUrl;
    /// Ends the application.
    std::function<void()> quit;
};
