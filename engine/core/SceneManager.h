#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class World;

/// The loaded scenes: the active one (where new objects go), the persistent one (objects that survive
/// scene loads) and any others made or loaded.
class SceneManager {
public:
    /// Name of the scene that holds objects marked to survive scene loads.
    static constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The scene of the current world.
    static SceneManager& Instance();

    /// Where new root objects go. There is always one (an empty "Untitled" scene at the start).
    Scene& GetActiveScene() { return *_active; }
    /// Makes a loaded scene the active one (the persistent scene cannot be active).
    bool SetActiveScene(Scene& scene);
    Scene& persistentScene() { return *_persistent; }
    /// A new empty scene, loaded alongside the others.
    Scene& CreateScene(std::string name);
    /// The first loaded scene with that name, or null.
    Scene* GetSceneByName(std::string_view name);
    /// Loaded scenes, the persistent one included.
    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    /// Destroys a scene's objects now (OnDisable/OnDestroy run) and forgets the scene. The active
    /// and persistent scenes cannot be unloaded.
    bool UnloadScene(Scene& scene);

    /// Moves a root object (with its children) to another loaded scene.
    void MoveGameObjectToScene(GameObject& root, Scene& scene);
    /// Moves a root object to the persistent scene.
    void MoveToPersistent(GameObject& root);

    /// Calls `visit` for every loaded scene, the active one first, the persistent one last.
    void ForEachLoadedScene(const std::function<void(Scene&)>& visit);

private:
    friend class World;
    // Loop step: finishes scene loads requested during the frame.
    void ProcessPendingLoads();

    World& _world;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    Scene* _persistent = nullptr;
};

}  // namespace engine
