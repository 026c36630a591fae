#pragma once
#include <string>

namespace engine {
class Scene;
}

/// Wires the in-game scene's run: the run controller, the car input registry, the match's player
/// list and the car camera rig on the main camera.
///
/// The scene document does not carry them, as it does not carry the city: menus and screen tests
/// load it with only the interface's types registered. The program calls `BuildWithScene` once at
/// start-up, and every later load of the scene gets its own run controller.
class InGameScene {
public:
    /// Wires every scene named `sceneName` right after it loads (current world).
    static void BuildWithScene(std::string sceneName = "SceneInGame");
    /// Adds what `scene` lacks of the run's objects; safe to repeat.
    static void Wire(engine::Scene& scene);
};
