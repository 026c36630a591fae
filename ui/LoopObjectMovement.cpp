/*
 * Moves the listed objects along one axis between two limit objects and wraps them round at the
 * end. `FixedUpdate` drives it on physics steps, and with `_unscaledTime` a routine per object
 * adds one move per frame. Both paths end in `Move`, which keeps no state but the object's own
 * position.
 */
#include "ui/LoopObjectMovement.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void LoopObjectMovement::Reflect(engine::TypeBuilder<LoopObjectMovement>& type) {
    type.Field("_List", &LoopObjectMovement::_List)
        .Field("originLimit", &LoopObjectMovement::originLimit)
        .Field("destinyLimit", &LoopObjectMovement::destinyLimit)
        .Field("step", &LoopObjectMovement::step)
        .Field("mode", &LoopObjectMovement::mode)
        .Field("_unscaledTime", &LoopObjectMovement::_unscaledTime)
        .Method("StartMovement", &LoopObjectMovement::StartMovement);
}
CITYDRIVE_REGISTER_COMPONENT(LoopObjectMovement)

void LoopObjectMovement::OnEnable() {
    // The flag stops a later enabling from adding a second set of routines, which would double the
    // per-frame speed.
    if (_started || !_unscaledTime) return;
    _started = true;
    StartMovement();
}

void LoopObjectMovement::StartMovement() {
    for (const auto& object : _List)
        if (object) StartRoutine(EveryFrame(object));
}

engine::Routine LoopObjectMovement::EveryFrame(engine::Ref<engine::GameObject> object) {
    // The reference is resolved again each frame, so the routine ends once it yields no object.
    while (engine::GameObject* go = object.Get()) {
        Move(*go);
        co_await engine::NextFrame();
    }
}

void LoopObjectMovement::FixedUpdate() {
    for (const auto& object : _List)
        if (engine::GameObject* go = object.Get()) Move(*go);
}

void LoopObjectMovement::Move(engine::GameObject& object) const {
    const engine::GameObject* origin = originLimit.Get();
    const engine::GameObject* destiny = destinyLimit.Get();
    if (!origin || !destiny) return;
    engine::Vector3 p = object.transform()->position();
    const engine::Vector3 from = origin->transform()->position();
    const engine::Vector3 to = destiny->transform()->position();
    const int axis = mode == LoopMode::leftToRight || mode == LoopMode::rightToLeft ? 0 : 1;
    const float sign = mode == LoopMode::leftToRight || mode == LoopMode::downToUp ? 1.0f : -1.0f;
    // For `rightToLeft` with limits 10 and -10 and a step of 0.5, an object at -11 gives -1 * (-11
    // + 10) = 1, so it returns to 10 and then steps to 9.5. Exactly on the limit it does not wrap
    // yet.
    if (sign * (p[axis] - to[axis]) > 0.0f) p[axis] = from[axis];  // past the end: back to the start
    p[axis] += sign * step;
    object.transform()->SetPosition(p);
}
