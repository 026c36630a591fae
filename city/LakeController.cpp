/*
 * Slows the player's car while it is in the water. The trigger callbacks only keep a flag and the
 * car's body; Update does the braking, so the effect lasts from entry to exit.
 */
#include "city/LakeController.h"

#include <glm/glm.hpp>

#include "city/CityLayers.h"
#include "city/TrafficContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void LakeController::Reflect(engine::TypeBuilder<LakeController>& type) { (void)type; }

void LakeController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(CityTags::kCar)) return;
    // The run's car, not whatever body the touching collider hangs on.
    engine::Transform* car = TrafficContext::PlayerCar();
    _carRigidbody = car ? car->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
    _collision = true;
}

void LakeController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject()->CompareTag(CityTags::kCar)) _collision = false;
}

void LakeController::Update() {
    if (!_collision) return;
    engine::Rigidbody* body = _carRigidbody.Get();
    // With no body to slow, the flag is dropped and braking() stays false until the next entry.
    if (!body) {
        _collision = false;
        return;
    }
    const engine::Vector3 v = body->velocity();
    // Scaling the whole vector keeps the direction: 20 m/s becomes 19, then 18.05, until 5 is
    // reached.
    if (glm::length(v) > kKeptSpeed) body->SetVelocity(v * kBrakeFactor);
}
