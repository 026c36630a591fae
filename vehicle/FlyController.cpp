/*
 * Turns held keys into torques and forces on a rigidbody each frame. Apart from the lift, they act
 * along this object's own axes, so the controls turn with the craft. Opposite arrows cancel out,
 * and different keys add up.
 */
#include "vehicle/FlyController.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Rigidbody.h"

void FlyController::Reflect(engine::TypeBuilder<FlyController>& type) {
    type.Field("_force", &FlyController::_force).Field("_rigidbody", &FlyController::_rigidbody);
}

void FlyController::OnEnable() {
    // A body assigned beforehand is kept; the search through the parents runs only when there is
    // none.
    if (!_rigidbody) _rigidbody = GetComponentInParent<engine::Rigidbody>(true);
}

void FlyController::Update() {
    engine::Rigidbody* body = _rigidbody.Get();
    if (body == nullptr) return;
    const engine::Input& input = engine::InputModule::Active();
    const engine::Transform* t = transform();
    if (input.GetKey(engine::Key::DownArrow)) body->AddTorque(-(t->right() * _force));
    if (input.GetKey(engine::Key::UpArrow)) body->AddTorque(t->right() * _force);
    if (input.GetKey(engine::Key::LeftArrow)) body->AddTorque(-(t->forward() * _force));
    if (input.GetKey(engine::Key::RightArrow)) body->AddTorque(t->forward() * _force);
    if (input.GetKey(engine::Key::PageUp)) {
        const float speed = glm::length(body->velocity());
        // Lift points along world up and grows with speed: mass 1000 at speed 20 gives 2000.
        body->AddForce(t->forward() * _force + engine::Vector3(0.0f, 1.0f, 0.0f) * body->mass() * 0.1f * speed);
    }
    if (input.GetKey(engine::Key::PageDown)) body->AddForce(-(t->forward() * _force));
}
