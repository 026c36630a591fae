#include "engine/core/Scheduler.h"

namespace engine {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;
void Scheduler::ForgetOwner(const Component*) {}
void Scheduler::StopRoutinesOf(const Component*) {}
void Scheduler::RunAfterUpdate() {}
void Scheduler::RunEndOfFrame() {}

}  // namespace engine
