/*
 * Walks a pedestrian along linked path nodes and drops it as a ragdoll when it is hit. Each
 * physics step goes through Step to Walk, which picks the node, turns, moves and then probes the
 * way ahead. Both that probe and the trigger callback can end in Fall, after which Walk does
 * nothing more.
 */
#include "city/Pedestrian.h"

#include "city/CityLifeRandom.h"

#include <exception>

#include "city/AnimatorToRagdoll.h"
#include "city/CityLayers.h"
#include "city/Waypoints.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"

void Pedestrian::Reflect(engine::TypeBuilder<Pedestrian>& type) {
    type.Field("currentNode", &Pedestrian::currentNode)
        .Field("_layer", &Pedestrian::_layer)
        .Field("accel", &Pedestrian::accel)
        .Field("inertia", &Pedestrian::inertia)
        .Field("speedLimit", &Pedestrian::speedLimit)
        .Field("minSpeed", &Pedestrian::minSpeed)
        .Field("stopTime", &Pedestrian::stopTime)
        .Field("rotationDamping", &Pedestrian::rotationDamping);
}

void Pedestrian::OnEnable() {
    if (!_firstEnabled) return;
    _firstEnabled = false;
    _animator = GetComponent<engine::Animator>();
    _cCollider = GetComponent<engine::CapsuleCollider>();
    _atr = GetComponentInChildren<AnimatorToRagdoll>(true);
}

void Pedestrian::FixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

void Pedestrian::Step(float dt) {
    // A fault inside one step (a node gone mid-walk) costs that step only.
    try {
        Walk(dt);
    } catch (const std::exception&) {
    }
}

void Pedestrian::Walk(float dt) {
    // Fallen, it lies where it fell until it is removed.
    if (_fallen || !currentNode.Get()) return;
    engine::Transform* t = transform();
    Waypoints* node = currentNode.Get();
    // Within 3 m a node counts as reached, so the walker need not hit its exact position.
    if (glm::distance(t->position(), node->getPosition()) < 3.0f) {
        if (!node->nextWaypoint.Get()) {
            // End of the path: it turns back to the node before.
            currentNode = node->previousWaypont;
        } else if (node->previousWaypont.Get() && node->link.Get()) {
            // Draws from 0 to 20 take the side link, about one time in five; the rest go on along
            // the path.
            currentNode = CityLifeRandom::Source().Range(0, 100) <= 20 ? node->link : node->nextWaypoint;
        } else {
            currentNode = node->nextWaypoint;
        }
        if (!currentNode.Get()) return;
    }
    // Read from currentNode again, since the block above may have just changed it.
    const engine::Vector3 to = currentNode->getPosition() - t->position();
    // Normalizing a vector of zero length would give an invalid rotation, so on top of the node
    // the old heading stays. With a damping of 6, a 0.02 s step turns 12 % of the remaining way.
    if (glm::length(to) > 1e-4f)
        t->SetRotation(engine::Quat::Slerp(t->rotation(), engine::Quat::LookRotation(glm::normalize(to)), rotationDamping * dt));
    // The gain per step is accel squared: 0.64 at the default 0.8, so from rest the 16th step
    // reaches 10.24 and is cut to the default limit of 10.
    currentSpeed += accel * accel;
    t->SetPosition(t->position() + t->forward() * (currentSpeed * dt));
    if (currentSpeed > speedLimit) currentSpeed = speedLimit;

    auto* physics = engine::PhysicsSystem::Current();
    if (!physics) return;
    auto hit = physics->Raycast(t->position() + engine::Vector3(0.0f, 0.5f, 0.0f), t->forward(), 1.0f, _layer);
    if (!hit || !hit->collider) return;
    // A collider that hangs on a body is judged by the tag of the body's object.
    engine::GameObject* other = hit->rigidbody ? hit->rigidbody->gameObject() : hit->collider->gameObject();
    if (other->CompareTag(CityTags::kAI)) {
        Fall();
    } else if (other->CompareTag(CityTags::kPedestrian)) {
        // Up to half a metre to either side, plus a second forward move in the same step.
        const float aside = CityLifeRandom::Source().Range(-0.5f, 0.5f);
        t->SetPosition(t->position() + t->right() * aside + t->forward() * (currentSpeed * dt));
    }
}

void Pedestrian::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag(CityTags::kCar) || other.gameObject()->CompareTag(CityTags::kAI)) Fall();
}

void Pedestrian::Fall() {
    if (_fallen) return;  // one fall, one event
    _fallen = true;
    if (_animator.Get()) _animator->SetEnabled(false);
    if (_cCollider.Get()) _cCollider->SetEnabled(false);
    Invoke(
        [this] {
            // Counted when the timer fires, as the children may have changed by then. Only the
            // second child is removed; this object stays, still marked as fallen.
            if (transform()->childCount() > 1) engine::Object::Destroy(transform()->GetChild(1)->gameObject());
        },
        5.0f, "Remove");
    if (_atr.Get()) _atr->SetChildRigidBodiesKinimatic(false);
    GameMessenger::Broadcast(GameMessageType::pedestrian, 1);
}
