/*
 * Watches the space around the player's car for traffic, with a trigger box and with short rays
 * cast from its front face. Both routes end in BodyRule, which asks the traffic car for a
 * rigidbody. A car leaving the box unhit is reported to a single listener shared by all detectors.
 */
#include "vehicle/AICarDetector.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "city/AICarScript.h"
#include "city/CityGeometry.h"
#include "city/CityLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarBody.h"

namespace {
std::function<void()>& OvertakeListener() {
    // Created on first use, so it can be set before any detector exists.
    static std::function<void()> listener;
    return listener;
}
// The side rays start this share of the box's width off its centre line.
constexpr float kSideRayShare = 0.55f;
}  // namespace

void AICarDetector::Reflect(engine::TypeBuilder<AICarDetector>& type) {
    type.Field("_aiCarsLayer", &AICarDetector::_aiCarsLayer);
}

AICarDetector* AICarDetector::AttachTo(engine::GameObject& car) {
    // Calling this twice for one car returns the first detector and adds no second box.
    if (AICarDetector* existing = car.GetComponentInChildren<AICarDetector>(true)) return existing;
    // These sizes stand in for a car without a CarBody.
    engine::Vector3 size{1.7f, 0.7f, 4.2f};
    engine::Vector3 centre{0.0f, 0.1f, 0.0f};
    if (const auto* body = car.GetComponent<CarBody>()) {
        size = body->_bodySize;
        centre = body->_bodyCenter;
    }
    engine::GameObject* detector = engine::GameObject::Create("AICarDetector", car.transform());
    detector->SetLayer(CityLayers::kCarSensors);
    detector->transform()->SetLocalPosition(centre);
    auto* box = detector->AddComponent<engine::BoxCollider>();
    // The box is centred on the body, so the extra length is split between both ends: a body 4.2
    // long gives 6.3, or 1.05 beyond each bumper.
    box->SetSize({std::max(size.x, 2.0f * CityGeometry::kLaneOffset), size.y + 1.0f, size.z * 1.5f});
    box->SetIsTrigger(true);
    // Added after the box and under the car, because Awake looks for the collider on this object
    // and the rigidbody among its parents.
    return detector->AddComponent<AICarDetector>();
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
    // At a speed of 30 and a frame of 0.02 s the rays are 0.6 long. They cover the stretch the box
    // would jump across between two frames. A standing car or a zero time step casts none.
    const float reach = glm::length(body->velocity()) * engine::Time::deltaTime();
    if (reach <= 0.0f) return;
    engine::Transform* t = transform();
    const engine::Vector3 forward = t->forward();
    // Half the width would be a share of 0.5, so the side rays run just outside the box: 2.2 from
    // the middle for a box 4 wide.
    const engine::Vector3 side = t->right() * (box->size().x * kSideRayShare);
    const engine::Vector3 centre = t->position() + engine::Vector3(0.0f, 0.5f, 0.0f) + forward * (box->size().z * 0.5f);
    for (const engine::Vector3& origin : {centre, centre + side, centre - side}) {
        if (auto hit = physics->Raycast(origin, forward, reach, _aiCarsLayer)) {
            if (hit->collider) BodyRule(*hit->collider);
            // The first ray that hits ends the search, so at most one collider is handled per
            // frame. The middle ray goes first.
            return;
        }
    }
}

void AICarDetector::BodyRule(engine::Collider& other) {
    // Triggers have no solid body to hit. The script is looked up through the parents because the
    // collider may sit on a child of the traffic car. The same car can arrive here repeatedly,
    // from rays in successive frames and then from the box.
    if (other.isTrigger()) return;
    if (AICarScript* traffic = other.gameObject()->GetComponentInParent<AICarScript>(true)) traffic->addRigidbody();
}

void AICarDetector::OnTriggerEnter(engine::Collider& other) { BodyRule(other); }

void AICarDetector::OnTriggerExit(engine::Collider& other) {
    if (other.isTrigger()) return;
    // Reading the flag consumes it, so hasCollided should be asked once per exit; a second call
    // would report an unhit car.
    AICarScript* traffic = other.gameObject()->GetComponentInParent<AICarScript>(true);
    // hasCollided reads and clears the car's hit-by-the-player flag.
    if (!traffic || traffic->hasCollided()) return;
    if (const auto& listener = OvertakeListener()) listener();
}
