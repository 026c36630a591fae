#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

/// Runs the world's routines and delayed calls. Components use it through `StartRoutine`,
/// `Invoke` and friends; the loop calls `RunAfterUpdate` after Update and `RunEndOfFrame` after
/// rendering.
///
/// Delayed calls run on scaled time, before the routines of the same frame, in order of due time
/// (then of scheduling). They keep running while their component is disabled or its object
/// inactive, and end with the component. Routines end with the component and when its object is
/// deactivated; disabling the component alone does not stop them.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `routine` up to its first wait, then once per frame as its waits allow. `owner` may be
    /// null for a routine that belongs to nobody (it then runs until it ends or is stopped).
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle routine);
    /// Stops the routines of `owner` (its object was deactivated, or it asked); delayed calls stay.
    void StopRoutinesOf(const Component* owner);
    /// Stops every routine and delayed call of `owner` (it is being destroyed).
    void ForgetOwner(const Component* owner);
    bool IsRunning(std::uint64_t routineId) const { return _live.count(routineId) != 0; }
    /// Routines that have not ended.
    std::size_t runningCount() const { return _live.size(); }

    /// Calls `call` after `delay` seconds of scaled time and then, when `repeatRate` > 0, every
    /// `repeatRate` seconds. `name` identifies the call for CancelInvoke/IsInvoking.
    void Invoke(Component* owner, std::string name, std::function<void()> call, float delay, float repeatRate);
    /// Cancels the owner's delayed calls of that name (all of them for an empty name).
    void CancelInvoke(const Component* owner, std::string_view name);
    bool IsInvoking(const Component* owner, std::string_view name) const;

    /// Loop steps.
    void RunAfterUpdate();
    void RunEndOfFrame();

private:
    struct Entry {
        std::uint64_t id = 0;
        Routine::Handle handle;
        const Component* owner = nullptr;
        ObjectHandle ownerHandle;
        bool stopped = false;
        bool running = false;
        std::size_t index = 0;  // in `_routines` and `_waits`
    };
    // What a suspended routine waits for, beside its entry in a list of its own: the scaled time a
    // routine waiting for seconds wakes at (-infinity for other waits), and the kind of wait. The
    // loops pass over a city's thousand sleeping routines reading only this list.
    struct Wait {
        double wakeAt = -std::numeric_limits<double>::infinity();
        RoutineWait::Kind kind = RoutineWait::Kind::None;
    };
    struct Invocation {
        const Component* owner = nullptr;
        ObjectHandle ownerHandle;
        std::string name;
        std::function<void()> call;
        double due = 0.0;
        float rate = 0.0f;
        std::uint64_t order = 0;
        int burst = 0;  // calls in the current step
        bool cancelled = false;
    };
    friend class Routine;

    void Resume(Entry& entry);
    bool OwnerGone(const Entry& entry) const;
    // Whether a routine's wait after Update is over, at `frame` and scaled time `scaledNow`.
    bool Ready(const Entry& entry, int frame, double scaledNow) const;
    // Stops `entry` for good; its frame is freed by the next sweep.
    void MarkStopped(Entry& entry);
    // Frees the frames of stopped routines (when not inside a loop step, and only if any stopped).
    void Sweep();
    // The owner of the routine running now (for routines started by awaiting a routine).
    const Component* RunningOwner() const;

    std::vector<std::unique_ptr<Entry>> _routines;
    std::vector<Wait> _waits;  // one for each entry of `_routines`, in the same order
    std::unordered_set<std::uint64_t> _live;
    std::vector<Entry*> _runningStack;
    std::vector<std::unique_ptr<Invocation>> _invokes;
    // Components that started a routine or a delayed call and are not forgotten: most never do,
    // and a city deactivating or destroying its props then walks no list for them.
    std::unordered_set<const Component*> _owners;
    std::uint64_t _nextId = 0;
    std::uint64_t _nextOrder = 0;
    bool _stepping = false;  // inside RunAfterUpdate / RunEndOfFrame: sweeping waits
    bool _sweepDue = false;  // a routine stopped since the last sweep
    // `ObjectTable::LifeChanges()` when the loop after Update last started a pass that looked at
    // every owner: while it holds, no owner can have gone, and the loop leaves the owners alone.
    std::uint64_t _ownersCheckedAt = ~std::uint64_t{0};
};

}  // namespace engine
