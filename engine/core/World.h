#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectHandle.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;
class SceneIndex;
class SceneManager;
class Scheduler;

/// The running engine: scenes and their objects, the frame loop, Time, the routine scheduler and the
/// engine systems plugged into the loop.
///
/// One world exists at a time (the game's static facades, `Time` and `GameObject::Find` read the
/// current one); making a second while one lives is refused with a fatal error. A test makes a world
/// on a `ManualClock`, builds objects and calls `Frame()`.
class World {
public:
    /// A world on `clock` (the system clock when null).
    explicit World(std::unique_ptr<Clock> clock = nullptr);
    /// Destroys every object (OnDisable/OnDestroy run), then detaches the systems in reverse order.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The live world, or null.
    static World* Current();
    /// The live world; a missing world is a programming error, reported and fatal.
    static World& Require();

    /// Runs one frame (see EngineSystem for the order of its steps).
    void Frame();
    /// Runs frames until `Quit` or `frames` frames (unlimited when negative), pacing to
    /// Time::targetFrameRate() when `pace` is set. Returns the number of frames run.
    int Run(int frames = -1, bool pace = false);
    /// Asks `Run` to stop after the current frame.
    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    /// True between the start and the end of `Frame`.
    bool inFrame() const { return _inFrame; }

    /// Plugs a module into the loop; lower `order` runs first. Returns the system.
    EngineSystem& AddSystem(std::unique_ptr<EngineSystem> system, int order = 0);
    template <class T, class... Args>
    T& EmplaceSystem(int order, Args&&... args) {
        return static_cast<T&>(AddSystem(std::make_unique<T>(std::forward<Args>(args)...), order));
    }
    /// The first system of type T, or null.
    template <class T>
    T* GetSystem() const {
        for (const auto& entry : _systems)
            if (auto* found = dynamic_cast<T*>(entry.system.get())) return found;
        return nullptr;
    }
    /// Detaches and deletes `system`.
    void RemoveSystem(EngineSystem* system);

    SceneManager& sceneManager() { return *_scenes; }
    Scheduler& scheduler() { return *_scheduler; }
    /// Look-ups by name, tag and component kind over the loaded scenes (`GameObject::Find...`).
    SceneIndex& sceneIndex() { return *_index; }
    Clock& clock() { return *_clock; }

    /// The application went to the background (true) or came back: components and systems hear it.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);

    /// Number of components that get per-frame calls (benchmarks, tests).
    std::size_t behaviourCount() const { return _behaviours.size() - _freeBehaviourSlots; }

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend class Time;

    struct SystemEntry {
        std::unique_ptr<EngineSystem> system;
        int order;
    };
    struct DelayedDestroy {
        ObjectHandle target;
        double dueTime;
    };

    // Object model plumbing.
    void RegisterBehaviour(Component* component);
    // Per-frame phases with a list each: a component is in all three until its default (empty)
    // FixedUpdate, Update or LateUpdate first runs and takes it out of that one.
    static constexpr int kFixedPhase = 0;
    static constexpr int kUpdatePhase = 1;
    static constexpr int kLatePhase = 2;
    void LeavePhase(Component* component, int phase);
    // Brings the component's `mayRun` flags in its phases up to date with its own flags.
    void NoteRunState(Component* component);
    template <class Call>
    void RunPhase(int phase, Call&& call);
    void UnregisterBehaviour(Component* component);
    void OnComponentAttached(Component* component);
    void WakeComponent(Component* component);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component, bool deactivating);
    void QueueDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void TearDown(GameObject& object);
    void FlushDestroyQueue();
    void RunStarts();
    void CompactBehaviours();
    void BroadcastToComponents(void (*call)(Component&, bool), bool value);
    template <class F>
    void ForEachSystem(F&& f) {
        // Index loop: a system may add another while being called.
        for (std::size_t i = 0; i < _systems.size(); ++i) f(*_systems[i].system);
    }

    void UpdateTime();
    void DestroyEverything();

    std::unique_ptr<Clock> _clock;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<SceneIndex> _index;
    std::vector<SystemEntry> _systems;

    std::vector<Component*> _behaviours;  // per-frame list, null where a component left
    std::size_t _freeBehaviourSlots = 0;
    struct PhaseList {
        std::vector<Component*> items;  // creation order, null where a component left
        // Beside each item: whether it is enabled and started. A phase visits thousands of pooled,
        // switched-off components; the flag in this list spares it a read of each of them.
        std::vector<std::uint8_t> mayRun;
        std::size_t holes = 0;
    };
    PhaseList _phases[3];
    std::vector<ObjectHandle> _pendingStart;
    std::vector<ObjectHandle> _destroyQueue;
    std::vector<DelayedDestroy> _delayedDestroys;
    double _lastClock = 0.0;
    double _startClock = 0.0;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _shuttingDown = false;
    int _constructionDepth = 0;  // while > 0, new components wait for Awake (templates fill fields first)
    std::vector<ObjectHandle> _pendingAwake;

public:
    /// While a scope lives, components added anywhere wait for Awake/OnEnable until the outermost
    /// scope ends; templates and scene loads use it to set every field and reference first.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& _world;
    };
};

}  // namespace engine
