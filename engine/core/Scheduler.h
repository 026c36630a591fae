#pragma once
#include <memory>

namespace engine {

class Component;

/// Runs routines and delayed calls for the world's components (filled in by the routine module).
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Stops every routine and delayed call of `owner` (it is being destroyed).
    void ForgetOwner(const Component* owner);
    /// Stops the routines of `owner` (its object was deactivated); delayed calls keep their times.
    void StopRoutinesOf(const Component* owner);

    /// Loop steps.
    void RunAfterUpdate();
    void RunEndOfFrame();
};

}  // namespace engine
