#pragma once
#include <functional>

#include "core/eScene.h"

class MissionScriptable;
namespace engine {
class GameObject;
}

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
        /// Shows the first-run tutorial's step `state` (an eTutorialState) over `owner`. When empty
        /// the screen "GuiTutorial" is opened by name.
        std::function<void(int state, engine::GameObject* owner)> showTutorial;
        /// Back to free ride from a mission entered there: the GPS arrows off and the free-ride
        /// access points placed and switched on again.
        std::function<void()> backToFreeRideAccess;
    };
    /// The installed links (process-wide).
    static Links& Services();

    /// The shared catalogue: the installed link's, else the run controller's, else null.
    static MissionScriptable* MissionManager();
    /// Loads the in-game scene behind the loading screen; any other scene through the screen manager.
    static void LoadScene(eScene scene);
};
