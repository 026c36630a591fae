#pragma once
#include <string_view>

/// The program's one start-up wiring place: what the game's parts need of the program is made or
/// installed here, once per world, before the first scene loads. The program and the tests of its
/// real start-up path call it the same way.
class GameStartup {
public:
    /// Registers the game's types, installs the links of the parts that call up into higher layers
    /// (`GameLinks`) and wires the scenes that need more than their documents (the in-game scene's
    /// city and run). Needs the current world.
    static void Wire();

    /// True for the scenes a player reaches after the launcher: "SceneMenu", "SceneMissions",
    /// "SceneInGame", "SceneMultiplayer" and "SceneMissionSelection" (the 3D mission menu's own).
    static bool IsGameScene(std::string_view scene);

    /// Before `scene` is loaded as the program's first scene. A game scene started by name (instead
    /// of through the launcher) gets the persistent services a launcher start leaves behind: the
    /// en-US culture, the clock, the ads facade, the launcher's services (localisation ready, so
    /// texts show), the sound manager, the player list, referrals and `Main` with the mission
    /// catalogue and the game state set up. The launcher and any other scene start as they are.
    static void StartServicesFor(std::string_view scene);
};
