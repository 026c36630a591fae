#include "engine/core/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneManager(World& world) : _world(world) {
    _scenes.push_back(std::make_unique<Scene>(std::string(kPersistentSceneName)));
    _persistent = _scenes.back().get();
    _scenes.push_back(std::make_unique<Scene>("Untitled"));
    _active = _scenes.back().get();
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Instance() { return World::Require().sceneManager(); }

bool SceneManager::SetActiveScene(Scene& scene) {
    if (&scene == _persistent || !scene.isLoaded()) return false;
    _active = &scene;
    return true;
}

Scene& SceneManager::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name)));
    return *_scenes.back();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : _scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool SceneManager::UnloadScene(Scene& scene) {
    if (&scene == _active || &scene == _persistent) return false;
    while (!scene._roots.empty()) _world.DestroyNow(scene._roots.back().get());
    scene._loaded = false;
    std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
    return true;
}

void SceneManager::MoveGameObjectToScene(GameObject& root, Scene& scene) {
    if (root.transform()->parent()) {
        Log::Error(fmt::format("SceneManager: '{}' is not a root object and cannot change scene", root.name()));
        return;
    }
    Scene* from = root.scene();
    if (from == &scene) return;
    auto it = std::find_if(from->_roots.begin(), from->_roots.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == from->_roots.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from->_roots.erase(it);
    scene._roots.push_back(std::move(owned));
    root.SetSceneRecursive(&scene);
}

void SceneManager::MoveToPersistent(GameObject& root) { MoveGameObjectToScene(root, *_persistent); }

void SceneManager::ForEachLoadedScene(const std::function<void(Scene&)>& visit) {
    visit(*_active);
    for (std::size_t i = 0; i < _scenes.size(); ++i) {
        Scene* s = _scenes[i].get();
        if (s != _active && s != _persistent && s->isLoaded()) visit(*s);
    }
    visit(*_persistent);
}

void SceneManager::ProcessPendingLoads() {}

}  // namespace engine
