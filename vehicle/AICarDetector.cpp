#include "vehicle/AICarDetector.h"

#include <glm/geometric.hpp>

#include "city/AICarScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace {
std::function<void()>& OvertakeListener() {
    static std::function<void()> listener;
    return listener;
}
// The side rays start this share of the box's width off its centre line.
constexpr float kSideRayShare = 0.55f;
}  // namespace

void AICarDetector::Reflect(engine::TypeBuilder<AICarDetector>& type) {
    type.Field("_aiCarsLayer", &AICarDetector::_aiCarsLayer);
}

void AICarDetector::SetOvertakeListener(std::function<void()> listener) { OvertakeListener() = std::move(listener); }

void AICarDetector::Awake() {
    _rigidbody = gameObject()->GetComponentInParent<engine::Rigidbody>(true);
    _collider = GetComponent<engine::BoxCollider>();
}

void AICarDetector::Update() {
    engine::Rigidbody* body = _rigidbody.Get();
    engine::BoxCollider* box = _collider.Get();
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (!body || !box || !physics) return;
    const float reach = glm::length(body->velocity()) * engine::Time::deltaTime();
    if (reach <= 0.0f) return;
    engine::Transform* t = transform();
    const engine::Vector3 forward = t->forward();
    const engine::Vector3 side = t->right() * (box->size().x * kSideRayShare);
    const engine::Vector3 centre = t->position() + engine::Vector3(0.0f, 0.5f, 0.0f) + forward * (box->size().z * 0.5f);
    for (const engine::Vector3& origin : {centre, centre + side, centre - side}) {
        if (auto hit = physics->Raycast(origin, forward, reach, _aiCarsLayer)) {
            if (hit->collider) BodyRule(*hit->collider);
            return;
        }
    }
}

void AICarDetector::BodyRule(engine::Collider& other) {
    if (other.isTrigger()) return;
    if (AICarScript* traffic = other.gameObject()->GetComponentInParent<AICarScript>(true)) traffic->addRigidbody();
}

void AICarDetector::OnTriggerEnter(engine::Collider& other) { BodyRule(other); }

void AICarDetector::OnTriggerExit(engine::Collider& other) {
    if (other.isTrigger()) return;
    AICarScript* traffic = other.gameObject()->GetComponentInParent<AICarScript>(true);
    // hasCollided reads and clears the car's hit-by-the-player flag.
    if (!traffic || traffic->hasCollided()) return;
    if (const auto& listener = OvertakeListener()) listener();
}
