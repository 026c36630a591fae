/*
 * Drives the whole engine from one object: it advances time, calls components and systems phase by
 * phase, and carries components from Awake to OnDestroy. Attached components are woken and
 * enabled, wait in `_pendingStart` for their Start, and then take part in the phase lists that
 * Frame walks. Destruction is queued during the frame and carried out near its end, when no phase
 * is running. Since callbacks can create or destroy almost anything, pending work is kept as
 * handles and resolved again before use, and departures leave null holes that are compacted later.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SystemClock.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
World* g_current = nullptr;
}  // namespace

World::World(std::unique_ptr<Clock> clock) : _clock(clock ? std::move(clock) : std::make_unique<SystemClock>()) {
    if (g_current) {
        Log::Error("World: a second world was made while one is alive; only one can exist at a time");
        std::abort();
    }
    g_current = this;
    Time::Reset();
    // Both start equal, so the first frame's delta counts from construction and not from the
    // clock's own zero.
    _startClock = _lastClock = _clock->Now();
    _index = std::make_unique<SceneIndex>();
    _scenes = std::make_unique<SceneManager>(*this);
    _scheduler = std::make_unique<Scheduler>();
    Template::RegisterLoader();
}

// The order matters: object callbacks may still use systems and the scheduler, systems detach in
// reverse of their update order, and `g_current` is cleared last so that Require keeps working
// throughout.
World::~World() {
    _shuttingDown = true;
    DestroyEverything();
    for (auto it = _systems.rbegin(); it != _systems.rend(); ++it) it->system->OnDetach(*this);
    _systems.clear();
    _scheduler.reset();
    _scenes.reset();
    g_current = nullptr;
}

World* World::Current() { return g_current; }

World& World::Require() {
    if (!g_current) {
        Log::Error("World: no engine::World exists; make one before creating or finding objects");
        std::abort();
    }
    return *g_current;
}

void World::DestroyEverything() {
    // Objects first (their OnDestroy may still talk to systems), scene by scene.
    // Index loop: an OnDestroy may still make a scene or an object (they are torn down as well).
    for (std::size_t i = 0; i < _scenes->_scenes.size(); ++i) {
        Scene& scene = *_scenes->_scenes[i];
        while (!scene._roots.empty()) DestroyNow(scene._roots.back().get());
    }
    _destroyQueue.clear();
    _delayedDestroys.clear();
}

// ---- systems --------------------------------------------------------------------------------------

EngineSystem& World::AddSystem(std::unique_ptr<EngineSystem> system, int order) {
    EngineSystem& ref = *system;
    // upper_bound places a newcomer after systems of equal order, so ties keep the order in which
    // they were added. With orders 0, 10, 10, a new 10 goes last and a new 5 goes second.
    auto at = std::upper_bound(_systems.begin(), _systems.end(), order,
                               [](int o, const SystemEntry& e) { return o < e.order; });
    _systems.insert(at, SystemEntry{std::move(system), order});
    ref.OnAttach(*this);
    return ref;
}

void World::RemoveSystem(EngineSystem* system) {
    auto it = std::find_if(_systems.begin(), _systems.end(), [&](const SystemEntry& e) { return e.system.get() == system; });
    if (it == _systems.end()) return;
    // Ownership is taken out before the erase, so during OnDetach the system is still alive but no
    // longer listed; it is freed on return.
    std::unique_ptr<EngineSystem> owned = std::move(it->system);
    _systems.erase(it);
    owned->OnDetach(*this);
}

// ---- the frame ------------------------------------------------------------------------------------

void World::UpdateTime() {
    Time::State& t = Time::Mutable();
    _clock->OnFrameStart();
    double now = _clock->Now();
    // A clock that steps backwards counts as no time passed, never as negative time.
    double real = std::max(0.0, now - _lastClock);
    _lastClock = now;
    // A long stall is cut to the maximum: with a limit of 0.1, a 2 second pause advances unscaled
    // time by 0.1, and at time scale 0.5 game time by 0.05. The lost time is not made up later.
    float unscaled = static_cast<float>(std::min(real, static_cast<double>(t.maximumDeltaTime)));
    t.unscaledDeltaTime = unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.unscaledTime += unscaled;
    t.time += t.deltaTime;
    // The first frame seeds the average; later ones move it a fifth of the way, so 0.02 followed
    // by a 0.03 frame gives 0.022. This relies on `frameCount` being raised afterwards.
    t.smoothDeltaTime = t.frameCount == 0 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;
    ++t.frameCount;
}

template <class Call>
void World::RunPhase(int phase, Call&& call) {
    // Index loop over the length at the start: components added meanwhile wait for the next frame,
    // and one leaving only leaves a hole.
    std::vector<Component*>& items = _phases[phase].items;
    const std::size_t n = items.size();
    // Mirrors `_live && _started` as bytes, so idle components are skipped without touching their
    // memory. The full test below is still needed, because `_destroyRequested` is not mirrored and
    // holes are null.
    const std::vector<std::uint8_t>& mayRun = _phases[phase].mayRun;
    for (std::size_t i = 0; i < n; ++i) {
        if (!mayRun[i]) continue;
        Component* c = items[i];
        if (c && c->_live && c->_started && !c->_destroyRequested) call(*c);
    }
}

void World::Frame() {
    if (_inFrame) {
        Log::Error("World: Frame() called from inside a frame; ignored");
        return;
    }
    _inFrame = true;
    UpdateTime();
    Time::State& t = Time::Mutable();

    ForEachSystem([](EngineSystem& s) { s.OnBeginFrame(); });
    // Starts come before every phase, so a component gets its Start before its first FixedUpdate
    // or Update.
    RunStarts();

    // Fixed steps catch up with scaled time; time scale 0 runs none.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-7) {
        // Time moves first, so a step sees its own end time. With a step of 0.02, fixedTime 0.10
        // and time 0.15, steps run at 0.12 and 0.14; the remaining 0.01 carries over to the next
        // frame. The small tolerance in the condition keeps rounding from postponing a step that
        // is due.
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedTimeStep = true;
        RunPhase(kFixedPhase, [](Component& c) { c.FixedUpdate(); });
        float step = t.fixedDeltaTime;
        ForEachSystem([step](EngineSystem& s) { s.OnFixedStep(step); });
        t.inFixedTimeStep = false;
    }

    RunPhase(kUpdatePhase, [](Component& c) { c.Update(); });
    _scheduler->RunAfterUpdate();
    ForEachSystem([](EngineSystem& s) { s.OnUpdate(); });
    RunPhase(kLatePhase, [](Component& c) { c.LateUpdate(); });
    ForEachSystem([](EngineSystem& s) { s.OnLateUpdate(); });
    ForEachSystem([](EngineSystem& s) { s.OnRender(); });
    _scheduler->RunEndOfFrame();

    // Delayed destroys that fell due, then everything destroyed this frame.
    for (std::size_t i = 0; i < _delayedDestroys.size();) {
        if (_delayedDestroys[i].dueTime <= Time::timeAsDouble() + 1e-5) {
            // The target may have been destroyed by other means while it waited; its handle then
            // resolves to null and the entry is just dropped.
            if (Object* o = ObjectTable::Resolve(_delayedDestroys[i].target)) QueueDestroy(o, 0.0f);
            _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Loads come before the flush, so anything they queue for destruction still goes in this
    // frame.
    _scenes->ProcessPendingLoads();
    FlushDestroyQueue();
    // Compaction moves slots, so it must stay outside the phase loops, which hold plain indices.
    CompactBehaviours();
    _inFrame = false;
    ForEachSystem([](EngineSystem& s) { s.OnEndFrame(); });
}

// A negative `frames` runs until quit is requested. The result is the number of frames run, and a
// quit takes effect only between frames.
int World::Run(int frames, bool pace) {
    int count = 0;
    auto next = std::chrono::steady_clock::now();
    while (!_quitRequested && (frames < 0 || count < frames)) {
        Frame();
        ++count;
        int fps = Time::targetFrameRate();
        if (pace && fps > 0) {
            // The deadline advances from the previous deadline, not from the current time, so
            // small oversleeps do not add up. At 60 fps each step is 16666666 ns.
            next += std::chrono::nanoseconds(1'000'000'000LL / fps);
            auto now = std::chrono::steady_clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;  // running late: do not try to catch up with a burst of frames
        }
    }
    return count;
}

// ---- lifecycle plumbing ---------------------------------------------------------------------------

void World::RegisterBehaviour(Component* c) {
    // Each component remembers its index in every list, which lets it leave later without a
    // search. Compaction has to rewrite these indices whenever it moves an entry.
    c->_updateSlot = static_cast<int>(_behaviours.size());
    _behaviours.push_back(c);
    for (int phase = 0; phase < 3; ++phase) {
        c->_phaseSlots[phase] = static_cast<int>(_phases[phase].items.size());
        _phases[phase].items.push_back(c);
        _phases[phase].mayRun.push_back(c->_live && c->_started);
    }
}

// Must follow every change of `_live` or `_started`; otherwise RunPhase would go by a stale flag
// and skip a component that should run.
void World::NoteRunState(Component* c) {
    const bool runs = c->_live && c->_started;
    for (int phase = 0; phase < 3; ++phase) {
        const int slot = c->_phaseSlots[phase];
        if (slot >= 0) _phases[phase].mayRun[static_cast<std::size_t>(slot)] = runs;
    }
}

void World::UnregisterBehaviour(Component* c) {
    // The destructor drops the scheduler before the scenes, so it may already be gone here.
    if (_scheduler) _scheduler->ForgetOwner(c);
    for (int phase = 0; phase < 3; ++phase) LeavePhase(c, phase);
    if (c->_updateSlot < 0) return;
    // A hole instead of an erase: the other components' slots stay valid, and so does a loop that
    // is walking the list.
    _behaviours[static_cast<std::size_t>(c->_updateSlot)] = nullptr;
    c->_updateSlot = -1;
    ++_freeBehaviourSlots;
}

void World::LeavePhase(Component* c, int phase) {
    int& slot = c->_phaseSlots[phase];
    // A slot of -1 means the component is not in this list, so leaving twice is harmless.
    if (slot < 0) return;
    PhaseList& list = _phases[phase];
    if (static_cast<std::size_t>(slot) < list.items.size() && list.items[static_cast<std::size_t>(slot)] == c) {
        list.items[static_cast<std::size_t>(slot)] = nullptr;
        list.mayRun[static_cast<std::size_t>(slot)] = false;
        ++list.holes;
    }
    slot = -1;
}

void World::CompactBehaviours() {
    // Only when enough holes piled up; keeps creation order, which is the Update order.
    for (int phase = 0; phase < 3; ++phase) {
        PhaseList& list = _phases[phase];
        // Waits until a quarter of the list is holes: among 100 entries, 24 holes are left alone
        // and 25 trigger the pass. That spreads the cost of compaction over many removals.
        if (list.holes == 0 || list.holes * 4 < list.items.size()) continue;
        std::size_t out = 0;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            Component* c = list.items[i];
            if (!c) continue;
            // `out` never gets ahead of `i`, so packing in place overwrites only entries already
            // read.
            c->_phaseSlots[phase] = static_cast<int>(out);
            list.mayRun[out] = list.mayRun[i];
            list.items[out++] = c;
        }
        list.items.resize(out);
        list.mayRun.resize(out);
        list.holes = 0;
    }
    if (_freeBehaviourSlots == 0 || _freeBehaviourSlots * 4 < _behaviours.size()) return;
    std::size_t out = 0;
    for (Component* c : _behaviours) {
        if (!c) continue;
        c->_updateSlot = static_cast<int>(out);
        _behaviours[out++] = c;
    }
    _behaviours.resize(out);
    _freeBehaviourSlots = 0;
}

void World::OnComponentAttached(Component* c) {
    if (_constructionDepth > 0) {
        // While a ConstructionScope is open, waking is put off until the outermost one closes, so
        // Awake does not run on a half-built object.
        _pendingAwake.push_back(c->handle());
        return;
    }
    if (!c->_gameObject->activeInHierarchy()) return;  // woken when the object first becomes active
    WakeComponent(c);
}

void World::WakeComponent(Component* c) {
    ObjectHandle h = c->handle();
    if (!c->_awake) {
        // Set before the call, so enabling the component from within its own Awake cannot run
        // Awake a second time.
        c->_awake = true;
        c->Awake();
        if (!ObjectTable::Resolve(h)) return;  // Awake destroyed it
    }
    EnableComponent(c);
}

void World::EnableComponent(Component* c) {
    if (!c->_awake) {
        // A component not yet awake takes the detour through WakeComponent, which returns here
        // with `_awake` set. Inside a construction scope nothing happens, as the scope's end does
        // the waking.
        if (c->_gameObject->activeInHierarchy() && _constructionDepth == 0) WakeComponent(c);
        return;
    }
    if (c->_live || !c->_enabled || c->_destroyRequested || !c->_gameObject->activeInHierarchy()) return;
    // Marked live before OnEnable, so a component that disables itself there passes through
    // DisableComponent and gets its OnDisable.
    c->_live = true;
    NoteRunState(c);
    c->OnEnable();
    // Switching a component off and on before its Start queues it twice; RunStarts skips the
    // second entry because `_started` is set by then.
    if (!c->_started) _pendingStart.push_back(c->handle());
}

void World::DisableComponent(Component* c, bool deactivating) {
    // Comes before the live check, so a component that was already disabled loses its routines
    // too. With `deactivating` false, the routines keep running.
    if (deactivating) _scheduler->StopRoutinesOf(c);
    if (!c->_live) return;
    c->_live = false;
    NoteRunState(c);
    c->OnDisable();
}

void World::RunStarts() {
    // Index loop: a Start may add components, whose Start then runs in this same pass.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(_pendingStart[i]));
        // A component disabled before its Start is dropped from the queue here; EnableComponent
        // queues it again when it next goes live.
        if (!c || c->_started || !c->_live || c->_destroyRequested) continue;
        c->_started = true;
        NoteRunState(c);
        c->Start();
    }
    _pendingStart.clear();
}

World::ConstructionScope::ConstructionScope(World& world) : _world(world) { ++_world._constructionDepth; }

World::ConstructionScope::~ConstructionScope() {
    // Only the outermost scope wakes anything; an inner one just lowers the depth.
    if (--_world._constructionDepth > 0) return;
    std::vector<ObjectHandle> pending;
    // Emptied by swap first, because an Awake may open scopes of its own that fill and drain
    // `_pendingAwake` while this loop runs.
    pending.swap(_world._pendingAwake);
    for (ObjectHandle h : pending) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(h));
        if (c && c->_gameObject->activeInHierarchy()) _world.WakeComponent(c);
    }
}

// ---- destruction ----------------------------------------------------------------------------------

void World::QueueDestroy(Object* object, float delay) {
    if (delay > 0.0f) {
        // Nothing is marked yet, so the object keeps running normally until Frame finds the entry
        // due.
        _delayedDestroys.push_back({object->handle(), Time::timeAsDouble() + delay});
        return;
    }
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Error(fmt::format("Destroy: the Transform of '{}' cannot be destroyed; destroy the object", t->name()));
        return;
    }
    // A repeated request is ignored, so an object enters the queue once.
    if (object->_destroyRequested) return;
    object->_destroyRequested = true;
    ObjectTable::NoteDestroyRequested();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Children go with their parent: they stop getting per-frame calls now as well.
        go->ForEachInHierarchy([](GameObject& g) {
            // Only the components are flagged, which is enough for RunPhase to skip them. The
            // child objects are marked later, in TearDown.
            for (auto& c : g._components) c->_destroyRequested = true;
        });
    }
    _destroyQueue.push_back(object->handle());
}

void World::FlushDestroyQueue() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!_destroyQueue.empty()) {
        std::vector<ObjectHandle> batch;
        // Callbacks append to `_destroyQueue`, so the loop walks a separate batch. Handles in it
        // may already be dead, for instance a child freed along with its parent.
        batch.swap(_destroyQueue);
        for (ObjectHandle h : batch)
            if (Object* o = ObjectTable::Resolve(h)) DestroyNow(o);
    }
}

// Runs the callbacks for a whole hierarchy but frees nothing; DestroyNow releases the memory
// afterwards. All components of an object are disabled before the first OnDestroy, so none of them
// is still live when a neighbour is destroyed.
void World::TearDown(GameObject& go) {
    ObjectTable::NoteDestroyRequested();
    // OnDisable, then OnDestroy, parents before children.
    for (std::size_t i = 0; i < go._components.size(); ++i) {
        Component* c = go._components[i].get();
        c->_destroyRequested = true;
        // Makes DestroyNow return at once if a callback asks to destroy this component, keeping
        // `_components` intact during the walk.
        c->_tearingDown = true;
        DisableComponent(c, true);
    }
    for (std::size_t i = 0; i < go._components.size(); ++i) {
        Component* c = go._components[i].get();
        // A component that never woke gets no OnDestroy, so the two callbacks stay paired.
        if (c->_awake) {
            c->_awake = false;  // never twice
            c->OnDestroy();
        }
    }
    for (std::size_t i = 0; i < go._transform->_children.size(); ++i) {
        GameObject& child = *go._transform->_children[i];
        if (child._tearingDown) continue;
        // Marked before descending, so a callback in the child's subtree cannot start a second
        // teardown of it.
        child._tearingDown = true;
        child._destroyRequested = true;
        TearDown(child);
    }
}

void World::DestroyNow(Object* object) {
    // Destroying an object from its own teardown callbacks would free it under their feet; the
    // teardown already running finishes the job.
    if (object->_tearingDown) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Error(fmt::format("Destroy: the Transform of '{}' cannot be destroyed; destroy the object", t->name()));
        return;
    }
    object->_tearingDown = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        ObjectHandle h = go->handle();
        go->_destroyRequested = true;
        TearDown(*go);
        go = static_cast<GameObject*>(ObjectTable::Resolve(h));
        if (!go) return;  // a callback destroyed it immediately
        // Looked up only after the callbacks, since one of them may have given the object another
        // parent.
        auto& siblings = go->transform()->Siblings();
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == go; });
        if (it == siblings.end()) return;
        // Taken out of the list before it is freed, so destructors that run now no longer find it
        // among its siblings.
        std::unique_ptr<GameObject> owned = std::move(*it);
        siblings.erase(it);
        owned.reset();
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) return;
    ObjectHandle h = c->handle();
    c->_destroyRequested = true;
    ObjectTable::NoteDestroyRequested();
    DisableComponent(c, true);
    // Checked through the handle after each callback, because reading `c` itself would touch freed
    // memory if the callback led to its release.
    if (!ObjectTable::Resolve(h)) return;
    if (c->_awake) {
        c->_awake = false;
        c->OnDestroy();
        if (!ObjectTable::Resolve(h)) return;
    }
    auto& list = c->_gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    // `owned` lives to the end of the function, so the component is freed only after the list has
    // closed over its place.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
}

// ---- application events ---------------------------------------------------------------------------

void World::BroadcastToComponents(void (*call)(Component&, bool), bool value) {
    // Handles are collected first because a callback may add or remove components and so change
    // `_behaviours`. Those destroyed or disabled by an earlier callback are skipped in the second
    // pass, and those added meanwhile are not told.
    std::vector<ObjectHandle> targets;
    for (Component* c : _behaviours)
        if (c && c->_live) targets.push_back(c->handle());
    for (ObjectHandle h : targets)
        if (auto* c = static_cast<Component*>(ObjectTable::Resolve(h)); c && c->_live) call(*c, value);
}

// Components hear of the change before the systems do, as with focus below.
void World::SetApplicationPaused(bool paused) {
    BroadcastToComponents([](Component& c, bool v) { c.OnApplicationPause(v); }, paused);
    ForEachSystem([paused](EngineSystem& s) { s.OnApplicationPause(paused); });
}

void World::SetApplicationFocused(bool focused) {
    BroadcastToComponents([](Component& c, bool v) { c.OnApplicationFocus(v); }, focused);
    ForEachSystem([focused](EngineSystem& s) { s.OnApplicationFocus(focused); });
}

}  // namespace engine
