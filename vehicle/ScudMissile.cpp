/*
 * Raises or lowers a pivot over about ten seconds, reversing direction whenever the special
 * control fires. A press restarts the countdown, and each frame eases on from the pivot's current
 * pitch, so a reversal midway starts without a jump.
 */
#include "vehicle/ScudMissile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "vehicle/CarController.h"

namespace {
// An angle read in 0..360 as (-180, 180].
float Signed(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}
constexpr float kEaseSeconds = 10.0f;
}  // namespace

void ScudMissile::Reflect(engine::TypeBuilder<ScudMissile>& type) {
    type.Field("_base", &ScudMissile::_base).Field("_MaxAngle", &ScudMissile::_MaxAngle);
}

float ScudMissile::EasedPitch(float pitch, float t, bool up, float maxAngle) {
    // Raised is -maxAngle and lowered is 0: from pitch 0 with maxAngle 30, t 0.5 gives -15 and t 0
    // gives -30.
    return up ? (pitch + maxAngle) * t - maxAngle : pitch * t;
}

void ScudMissile::OnEnable() {
    if (!_car) _car = GetComponentInParent<CarController>(true);
}

void ScudMissile::Update() {
    engine::GameObject* pivot = _base.Get();
    if (pivot == nullptr) return;
    const float pitch = Signed(pivot->transform()->localEulerAngles().x);
    if (_controls.Special(_car.Get())) {
        _time = 1.0f;
        _up = !_up;
    }
    if (_time <= 0.0f) return;
    _time -= engine::Time::deltaTime() / kEaseSeconds;
    // Clamping the final step to 0 lands the pivot exactly on its end angle.
    const float t = engine::Mathf::Clamp01(_time);
    pivot->transform()->SetLocalEulerAngles({EasedPitch(pitch, t, _up, _MaxAngle), 0.0f, 0.0f});
}
