/*
 * Spins the drum object about its z axis, with the special control toggling between full spin and
 * rest. Each frame turns the drum by the current velocity, then eases that velocity toward the
 * target for the next frame.
 */
#include "vehicle/Mezcladora.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "vehicle/CarController.h"

void Mezcladora::Reflect(engine::TypeBuilder<Mezcladora>& type) {
    type.Field("_mezcladora", &Mezcladora::_mezcladora)
        .Field("_CarController", &Mezcladora::_CarController)
        .Field("_MaxVelocity", &Mezcladora::_MaxVelocity);
}

float Mezcladora::Ease(float velocity, float target, float dt) {
    // From 0 toward 10 with dt 0.1 this gives 1, then 1.9; the clamp prevents overshoot when a
    // frame exceeds one second.
    return velocity + (target - velocity) * engine::Mathf::Clamp01(dt);
}

void Mezcladora::OnEnable() {
    if (!_CarController) _CarController = GetComponentInParent<CarController>(true);
}

void Mezcladora::Update() {
    if (_controls.Special(_CarController.Get())) _active = !_active;
    if (engine::GameObject* drum = _mezcladora.Get()) drum->transform()->Rotate({0.0f, 0.0f, _velocity});
    const float target = _active ? static_cast<float>(_MaxVelocity) : 0.0f;
    _velocity = Ease(_velocity, target, engine::Time::deltaTime());
}
