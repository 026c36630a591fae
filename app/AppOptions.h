#pragma once
#include <string>
#include <vector>

/// What the program was asked to do on its command line:
///     citydrive [--headless] [--frames N] [--until-scene NAME] [--data-dir DIR] [--screenshot FILE]
///               [--window-size WxH] [--input-script FILE] [--consent ANSWER]
///               [--saved-games-dir DIR] [--adverts-watched SECONDS] [SCENE]
struct AppOptions {
    bool headless = false;       ///< null backends and a fixed 1/60 s frame clock, as fast as it goes
    int frames = -1;             ///< stop after N frames; -1 runs until the game quits
    std::string untilScene;      ///< stop once this scene is active; empty: no such stop
    std::string dataDir;         ///< overrides the per-user data folder
    std::string scene;           ///< the scene to start; empty: the launcher scene
    std::string screenshot;      ///< write a PNG of the window after the last frame, then stop
    std::string inputScript;     ///< replay the timed pointer and key events of this file (docs/input.md)
    int windowWidth = 1280;      ///< size of the window in pixels
    int windowHeight = 720;
    std::string consent;         ///< the consent service stand-in's answer: none, gdpr, ccpa, fail, silent
    std::string savedGamesDir;   ///< the game services' saved-games store; empty: in the data folder
    float advertsWatched = -1;   ///< desktop adverts show this long, then answer watched; below 0 declined at once
    bool help = false;           ///< --help: print the usage and stop
    std::vector<std::string> errors;  ///< what could not be understood, one line each

    /// Reads argv. Every problem is collected in `errors` (and the program refuses to start).
    static AppOptions Parse(int argc, const char* const* argv);
    /// The usage text.
    static std::string Usage();
};
