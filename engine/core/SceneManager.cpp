/*
 * Owns the scenes in one list and turns scene documents into live objects in them. Loads by name,
 * from a document or from a worker thread all end in Activate, which clears old scenes if asked,
 * builds the new one, resets the look-up tables and then tells listeners and systems. A load asked
 * for inside a frame waits in _pending, and a background one in _async, until ProcessPendingLoads
 * runs. _active and _persistent are plain pointers into the list, so the code that removes scenes
 * has to spare or reset them.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneIndex.h"
#include "engine/core/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneManager(World& world) : _world(world) {
    // Scenes are held by unique_ptr, so Scene pointers and references stay valid when the list
    // grows.
    _scenes.push_back(std::make_unique<Scene>(std::string(kPersistentSceneName)));
    _persistent = _scenes.back().get();
    _scenes.push_back(std::make_unique<Scene>("Untitled"));
    _active = _scenes.back().get();
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Instance() { return World::Require().sceneManager(); }

bool SceneManager::SetActiveScene(Scene& scene) {
    // Refusing the persistent scene here is what lets a Single load drop the active scene and
    // UnloadScene protect both.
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
    // This frees the Scene itself, so the caller's reference dangles once true is returned.
    std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
    return true;
}

void SceneManager::MoveGameObjectToScene(GameObject& root, Scene& scene) {
    // Scenes own root objects alone, so a child has no entry in _roots that could be handed over.
    if (root.transform()->parent()) {
        Log::Error(fmt::format("SceneManager: '{}' is not a root object and cannot change scene", root.name()));
        return;
    }
    Scene* from = root.scene();
    if (from == &scene) return;
    auto it = std::find_if(from->_roots.begin(), from->_roots.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == from->_roots.end()) return;
    // Ownership rests in a local while the two lists change; erasing the entry without this move
    // would destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from->_roots.erase(it);
    scene._roots.push_back(std::move(owned));
    root.SetSceneRecursive(&scene);
}

void SceneManager::MoveToPersistent(GameObject& root) { MoveGameObjectToScene(root, *_persistent); }

void SceneManager::ForEachLoadedScene(const std::function<void(Scene&)>& visit) {
    visit(*_active);
    // Indexed, with the size read again each turn, so a visitor may create a scene; that scene is
    // then visited too.
    for (std::size_t i = 0; i < _scenes.size(); ++i) {
        Scene* s = _scenes[i].get();
        if (s != _active && s != _persistent && s->isLoaded()) visit(*s);
    }
    visit(*_persistent);
}

std::string SceneManager::ScenePath(std::string_view name) {
    // A scene is named, never pathed: no folders, no dots in front, nothing that leaves scenes/.
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string_view::npos) return {};
    return fmt::format("scenes/{}.json", name);
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    std::string path = ScenePath(name);
    if (path.empty()) {
        Log::Error(fmt::format("SceneManager: '{}' is not a scene name", name));
        return false;
    }
    std::string error;
    auto json = Resources::LoadJson(path, &error);
    // Reading and parsing share one error string, so the log names whichever step failed.
    auto document = json ? Template::FromJson(path, *json, &error) : nullptr;
    if (!document) {
        Log::Error(fmt::format("SceneManager: scene '{}' not loaded: {}", name, error));
        return false;
    }
    return LoadScene(std::move(document), mode);
}

bool SceneManager::LoadScene(std::shared_ptr<const Template> document, LoadSceneMode mode) {
    if (!document) return false;
    if (_world._shuttingDown) {
        Log::Warning(fmt::format("SceneManager: '{}' not loaded: the engine is shutting down", document->name()));
        return false;
    }
    // True here means queued: the scene does not exist yet, and the queue's shared_ptr keeps the
    // document alive until it is built.
    if (_world.inFrame()) {
        _pending.push_back({std::move(document), mode});
        return true;
    }
    Activate(*document, mode);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneName = std::string(name);
    op->_path = ScenePath(name);
    op->_mode = static_cast<int>(mode);
    // A bad name returns an operation that is already done and never enters _async, so callers can
    // poll it like any other.
    if (op->_path.empty()) {
        op->_error = fmt::format("'{}' is not a scene name", name);
        op->_done = true;
        op->_progress = 1.0f;
        Log::Error(fmt::format("SceneManager: {}", op->_error));
        return op;
    }
    // The worker holds a plain pointer; the entry in _async keeps the operation alive until its
    // result is collected, even if the caller drops theirs.
    AsyncOperation* raw = op.get();
    std::string path = op->_path;
    // The worker only reads and parses the file; the object model is touched on the main thread only.
    op->_reading = std::async(std::launch::async, [raw, path] { return Resources::LoadJson(path, &raw->_readError); });
    _async.push_back(op);
    return op;
}

int SceneManager::AddSceneLoadedListener(SceneLoadedHandler handler) {
    // Ids start at 1 and count up, so 0 never names a listener.
    _loadedHandlers.emplace_back(++_nextHandlerId, std::move(handler));
    return _nextHandlerId;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(_loadedHandlers, [id](const auto& h) { return h.first == id; });
}

void SceneManager::ProcessPendingLoads() {
    // Background loads, in the order they were asked for: a later one never overtakes an earlier one.
    while (!_async.empty()) {
        AsyncOperation& op = *_async.front();
        // The parsed document stays on the operation, so one held back from activation is not read
        // again on later calls.
        if (!op._document && op._error.empty()) {
            // A zero wait only polls, so a slow read never stalls the loop.
            if (op._reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) break;
            auto json = op._reading.get();
            op._progress = 0.5f;
            // Read after get(), which guarantees the worker has finished writing it.
            std::string error = op._readError;
            if (json) op._document = Template::FromJson(op._path, *json, &error);
            if (!op._document) {
                op._error = error;
                Log::Error(fmt::format("SceneManager: scene '{}' not loaded: {}", op._sceneName, error));
            } else {
                op._progress = 0.9f;
            }
        }
        if (!op._error.empty()) {
            op._done = true;
            op._progress = 1.0f;
            _async.erase(_async.begin());
            continue;
        }
        // A load held here at 0.9 also holds back those queued behind it.
        if (!op._allowActivation) break;
        auto document = op._document;
        auto mode = static_cast<LoadSceneMode>(op._mode);
        // Without this copy, the erase below could free the operation before its last two fields
        // are set.
        auto keep = _async.front();
        // Removed before activation, because listeners may start further async loads and change
        // the list.
        _async.erase(_async.begin());
        Activate(*document, mode);
        keep->_progress = 1.0f;
        keep->_done = true;
    }
    // Loads asked for during the frame.
    std::vector<PendingLoad> pending;
    // Swapped out first, so a load queued by a listener goes into the emptied _pending and cannot
    // disturb this loop.
    pending.swap(_pending);
    for (auto& p : pending) Activate(*p.document, p.mode);
}

void SceneManager::Activate(const Template& document, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Every loaded scene but the persistent one goes, objects first (their OnDestroy may still look
        // around), then the scenes themselves. Index loop: an OnDestroy may make a scene.
        for (std::size_t i = 0; i < _scenes.size(); ++i) {
            Scene& s = *_scenes[i];
            if (&s == _persistent) continue;
            while (!s._roots.empty()) _world.DestroyNow(s._roots.back().get());
        }
        std::erase_if(_scenes, [&](const auto& s) { return s.get() != _persistent; });
        // Null until the new scene is set below; nothing in between may ask for the active scene.
        _active = nullptr;
    }
    std::string name = document.name().empty() ? document.path() : document.name();
    _scenes.push_back(std::make_unique<Scene>(name, document.path()));
    Scene& scene = *_scenes.back();
    // Set before the objects are built, so root objects made while they wake land in the new
    // scene. An additive load leaves the active scene alone.
    if (mode == LoadSceneMode::Single) _active = &scene;
    document.InstantiateInto(scene);
    // The look-up tables start over from the scenes as they now stand, in their hierarchy order.
    _world.sceneIndex().Invalidate();
    // Over a copy: a handler may remove itself or others, or add one (heard from the next load). A
    // handler removed before its turn is skipped; removing one must not make the next one be missed.
    const auto handlers = _loadedHandlers;
    for (const auto& [id, handler] : handlers) {
        // With A, B and C registered, if A removes B, the copy still lists B but this check skips
        // it, and C is still called.
        const bool registered = std::any_of(_loadedHandlers.begin(), _loadedHandlers.end(),
                                            [id = id](const auto& h) { return h.first == id; });
        if (registered) handler(scene, mode);
    }
    _world.ForEachSystem([&](EngineSystem& s) { s.OnSceneLoaded(scene); });
}

}  // namespace engine
