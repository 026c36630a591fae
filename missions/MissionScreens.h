#pragma once
#include <functional>

#include "core/eScene.h"

class MissionScriptable;

/// Where the mission screens (level selector, briefing, result screen) reach the parts of the game
/// that live above this folder: start-up's shared catalogue and the in-game loading screen. Each
/// part installs its link when it starts; an empty link falls back as each call says.
class MissionScreens {
public:
    struct Links {
        /// Start-up's shared catalogue (the one `Main` holds).
        std::function<MissionScriptable*()> missionManager;
        /// Loads `scene`; the in-game scene goes behind the in-game loading screen ("GuiLoadingIngame",
        /// held until its bar is full). When empty every scene loads through the screen manager.
        std::function<void(eScene)> loadScene;
    };
    /// The installed links (process-wide).
    static Links& Services();

    /// The shared catalogue: the installed link's, else the run controller's, else null.
    static MissionScriptable* MissionManager();
    /// Loads the in-game scene behind the loading screen; any other scene through the screen manager.
    static void LoadScene(eScene scene);
};
