#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AsyncOperation;
class GameObject;
class Template;
class Scene;
class World;

/// Whether a load replaces the loaded scenes or adds to them.
enum class LoadSceneMode { Single, Additive };

/// The loaded scenes: the active one (where new objects go), the persistent one (objects that survive
/// scene loads) and any others made or loaded.
///
/// Scenes are documents "assets/scenes/<name>.json" (see Template for the format). A Single load
/// destroys every object of the loaded scenes except the persistent one's, then builds the new scene
/// and makes it active. Loads requested during a frame happen at the end of that frame (the code that
/// asked keeps running safely until then); outside a frame they happen at once.
class SceneManager {
public:
    using SceneLoadedHandler = std::function<void(Scene&, LoadSceneMode)>;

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

    /// Loads the scene document `name`. The document is read and checked at once: false (and an
    /// error in the log) when it is missing or bad, and then nothing changes.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Builds a scene from a checked document (tests, tools); same rules as LoadScene.
    bool LoadScene(std::shared_ptr<const Template> document, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts reading the scene document on a worker thread; see AsyncOperation.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Heard after every load, once the new scene's objects are awake. Returns an id for removal.
    int AddSceneLoadedListener(SceneLoadedHandler handler);
    void RemoveSceneLoadedListener(int id);
    /// The document path of a scene name, or empty for a name that is not a plain file name.
    static std::string ScenePath(std::string_view name);

    /// Calls `visit` for every loaded scene, the active one first, the persistent one last.
    void ForEachLoadedScene(const std::function<void(Scene&)>& visit);

private:
    friend class World;
    // Loop step: finishes scene loads requested during the frame.
    void ProcessPendingLoads();
    void Activate(const Template& document, LoadSceneMode mode);

    struct PendingLoad {
        std::shared_ptr<const Template> document;
        LoadSceneMode mode;
    };
    std::vector<PendingLoad> _pending;
    std::vector<std::shared_ptr<AsyncOperation>> _async;
    std::vector<std::pair<int, SceneLoadedHandler>> _loadedHandlers;
    int _nextHandlerId = 0;

    World& _world;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    Scene* _persistent = nullptr;
};

}  // namespace engine
