/*
 * Hooks into scene loading and adds the run's objects to the in-game scene when they are missing.
 * `BuildWithScene` registers a listener that compares the loaded scene's name and passes a match
 * to `Wire`. `Wire` looks for each object before creating it, which is what makes repeated calls
 * harmless.
 */
#include "core/run/InGameScene.h"

#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneManager.h"
#include "multiplayer/PlayersManager.h"
#include "ui/SoundManager.h"
#include "vehicle/CarCameras.h"
#include "vehicle/CarCamerasController.h"
#include "vehicle/ControlsManager.h"

namespace {
// Searches inactive children as well, so a disabled component still counts as present and is not
// duplicated.
template <class T> bool SceneHas(engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (root->GetComponentInChildren<T>(true)) return true;
    return false;
}

// Looks at root objects only; a tagged camera nested under another object is not found, and no rig
// is added.
engine::GameObject* MainCamera(engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (root->CompareTag("MainCamera")) return root;
    return nullptr;
}
}  // namespace

void InGameScene::BuildWithScene(std::string sceneName) {
    // The city's music waits until the run controller has its mission catalogue.
    SoundManager::Services().gameReady = [] {
        // Looked up on every call, so the check follows the run controller of the current scene
        // after a reload.
        Game* game = Game::Instance();
        return game && game->MissionManager();
    };
    engine::SceneManager::Instance().AddSceneLoadedListener(
        [sceneName = std::move(sceneName)](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() == sceneName) Wire(scene);
        });
}

void InGameScene::Wire(engine::Scene& scene) {
    if (!SceneHas<ControlsManager>(scene))
        engine::GameObject::CreateIn(scene, "ControlsManager")->AddComponent<ControlsManager>();
    // The player list lives for the whole process: a later scene's copy would destroy itself.
    if (!PlayersManager::Instance()) engine::GameObject::CreateIn(scene, "PlayersManager")->AddComponent<PlayersManager>();
    if (engine::GameObject* camera = MainCamera(scene)) {
        if (!camera->GetComponent<CarCameras>()) camera->AddComponent<CarCameras>();
        if (!camera->GetComponent<CarCamerasController>()) camera->AddComponent<CarCamerasController>();
    }
    // Added last, once the input registry, player list and camera rig are in place.
    if (!SceneHas<Game>(scene)) engine::GameObject::CreateIn(scene, "Game")->AddComponent<Game>();
}
