#include "city/Rotation.h"

#include "engine/core/Quat.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void Rotation::Reflect(engine::TypeBuilder<Rotation>& type) {
    type.Field("_yVelocity", &Rotation::_yVelocity).Field("_zVelocity", &Rotation::_zVelocity);
}

void Rotation::Update() {
    // Per frame, not per second: the spin follows the frame rate, as the scenes were tuned.
    engine::Transform* t = transform();
    t->SetLocalRotation(engine::Quat::Euler(t->localEulerAngles() + engine::Vector3(0.0f, _yVelocity, -_zVelocity)));
}
