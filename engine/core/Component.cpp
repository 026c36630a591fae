/*
 * Gives components access to their game object, the world and the scheduler. Accessors and
 * messages go to _gameObject and cope with its absence, while routines and delayed calls go to the
 * scheduler with this component as their owner. Methods invoked by name are first looked up in the
 * TypeRegistry, so they must be registered there.
 */
#include "engine/core/Component.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// The accessors return references, so their fallbacks need storage that outlives the call.
const std::string kNoName;
const std::string kNoTag = "Untagged";
}  // namespace

Component::~Component() {
    // Uses Current instead of Require because a component may be destroyed when no world exists.
    if (World* world = World::Current()) world->UnregisterBehaviour(this);
}

// Reached when a class does not override it, or when an override calls it; either way the
// component asks to leave the fixed phase. An override that wants further calls must therefore not
// call this base version. Update and LateUpdate work the same way for their phases.
void Component::FixedUpdate() {
    if (World* world = World::Current()) world->LeavePhase(this, World::kFixedPhase);
}
void Component::Update() {
    if (World* world = World::Current()) world->LeavePhase(this, World::kUpdatePhase);
}
void Component::LateUpdate() {
    if (World* world = World::Current()) world->LeavePhase(this, World::kLatePhase);
}

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const { return _gameObject ? _gameObject->name() : kNoName; }

void Component::SetName(std::string name) {
    if (_gameObject) _gameObject->SetName(std::move(name));
}

const std::string& Component::tag() const { return _gameObject ? _gameObject->tag() : kNoTag; }

bool Component::CompareTag(std::string_view tag) const { return _gameObject && _gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does nothing, and a transform cannot be switched.
    if (_enabled == enabled || _isTransform) return;
    // Written before the world is told, so code run by that call already sees the new state.
    _enabled = enabled;
    World& world = World::Require();
    if (enabled)
        world.EnableComponent(this);
    else
        world.DisableComponent(this, false);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An invalid routine is dropped without a log entry, unlike the refusal below; both return an
    // empty handle.
    if (!routine.valid()) return {};
    if (!_gameObject || !_gameObject->activeInHierarchy() || IsDestroyRequested()) {
        Log::Warning(fmt::format("'{}': a routine cannot start while the object is inactive or being destroyed", name()));
        return {};  // the routine (and its frame) is dropped here
    }
    return World::Require().scheduler().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle routine) { World::Require().scheduler().Stop(routine); }
void Component::StopAllRoutines() { World::Require().scheduler().StopRoutinesOf(this); }

namespace {
// The registered no-argument method `methodName` of `component`, or null (and an error).
const MethodInfo* FindInvokable(const Component& component, std::string_view methodName) {
    const TypeInfo* type = TypeRegistry::Of(component);
    const MethodInfo* method = type ? type->FindMethod(methodName) : nullptr;
    // A method registered without a callable is treated like a missing one.
    if (!method || !method->call) {
        Log::Error(fmt::format("Invoke: '{}' has no method '{}' registered{}", component.name(), methodName,
                               type ? fmt::format(" for {}", type->name) : " (its type is not registered)"));
        return nullptr;
    }
    return method;
}
}  // namespace

// The name is resolved now, not when the delay ends, so a misspelt one is logged at the call. The
// lambda holds a bare this, so the scheduled call must not run after the component is gone.
void Component::Invoke(std::string_view methodName, float delay) {
    const MethodInfo* method = FindInvokable(*this, methodName);
    if (!method) return;
    auto call = method->call;
    World::Require().scheduler().Invoke(this, std::string(methodName), [this, call] { call(*this); }, delay, 0.0f);
}

void Component::InvokeRepeating(std::string_view methodName, float delay, float repeatRate) {
    // Written as a negation so that NaN is refused too. Zero cannot be accepted, because Invoke
    // passes 0 as the interval of a call that runs once.
    if (!(repeatRate > 0.0f)) {
        Log::Error(fmt::format("InvokeRepeating '{}': the repeat rate must be above zero", methodName));
        return;
    }
    const MethodInfo* method = FindInvokable(*this, methodName);
    if (!method) return;
    auto call = method->call;
    World::Require().scheduler().Invoke(this, std::string(methodName), [this, call] { call(*this); }, delay, repeatRate);
}

// Takes any callable, with no registration needed. The name only labels the call for CancelInvoke
// and IsInvoking; one left empty can be cancelled only by the CancelInvoke that takes no name.
void Component::Invoke(std::function<void()> call, float delay, std::string name) {
    World::Require().scheduler().Invoke(this, std::move(name), std::move(call), delay, 0.0f);
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float repeatRate, std::string name) {
    if (!(repeatRate > 0.0f)) {
        Log::Error(fmt::format("InvokeRepeating '{}': the repeat rate must be above zero", name));
        return;
    }
    World::Require().scheduler().Invoke(this, std::move(name), std::move(call), delay, repeatRate);
}

// An empty name passed to the scheduler stands for every call of this component.
void Component::CancelInvoke() { World::Require().scheduler().CancelInvoke(this, {}); }
void Component::CancelInvoke(std::string_view methodName) {
    if (methodName.empty()) return;  // an empty name would cancel every call
    World::Require().scheduler().CancelInvoke(this, methodName);
}
bool Component::IsInvoking() const { return World::Require().scheduler().IsInvoking(this, {}); }
bool Component::IsInvoking(std::string_view methodName) const {
    // An empty name answers false here, instead of asking whether any call is pending.
    return !methodName.empty() && World::Require().scheduler().IsInvoking(this, methodName);
}

// Goes through the game object, so the message is not limited to this component; without an object
// it is dropped.
void Component::SendMessage(std::string_view methodName) const {
    if (_gameObject) _gameObject->SendMessage(methodName);
}
void Component::SendMessage(std::string_view methodName, const std::any& argument) const {
    if (_gameObject) _gameObject->SendMessage(methodName, argument);
}

}  // namespace engine
