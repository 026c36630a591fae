/*
 * Decides whether a car's touch knocks a street object down or only makes it solid for a while.
 * The derived class supplies the speed limit, the mass and the follow-up.
 */
#include "city/KnockDownObject.h"

#include <glm/glm.hpp>

#include "city/CityLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

void KnockDownObject::setTrigger() {
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetIsTrigger(true);
}

void KnockDownObject::destroy() { engine::Object::Destroy(gameObject()); }

void KnockDownObject::OnTriggerEnter(engine::Collider& other) {
    if (_collided || !other.gameObject()->CompareTag(CityTags::kCar)) return;
    auto* box = GetComponent<engine::BoxCollider>();
    // Solid already: this touch belongs to the one that made it so.
    if (!box || !box->isTrigger()) return;
    const engine::Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    box->SetIsTrigger(false);
    if (glm::length(body->velocity()) > Threshold()) {
        auto* own = gameObject()->AddComponent<engine::Rigidbody>();
        own->SetMass(FallingMass());
        // Set before the hook runs, so further touches end at the first check.
        _collided = true;
        OnKnockedDown();
        return;
    }
    // Too slow: a 6 m/s touch under a limit of 8 leaves the object standing, ready to be hit
    // again.
    Invoke([this] { setTrigger(); }, kSettleSeconds, "setTrigger");
}
