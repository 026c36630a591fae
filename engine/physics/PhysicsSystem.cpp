#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

PhysicsSystem* g_current = nullptr;

BodyOwner* ownerOf(const PhysicsBody* body) {
    return body ? reinterpret_cast<BodyOwner*>(body->userData()) : nullptr;
}

engine::ContactPhase toPhase(ContactPairPhase p) {
    switch (p) {
    case ContactPairPhase::Enter: return engine::ContactPhase::Enter;
    case ContactPairPhase::Stay: return engine::ContactPhase::Stay;
    case ContactPairPhase::Exit: break;
    }
    return engine::ContactPhase::Exit;
}

}  // namespace

PhysicsSystem::PhysicsSystem() = default;

PhysicsSystem::~PhysicsSystem() {
    // Components still holding bodies (the system removed before its objects) forget them.
    for (Rigidbody* rb : _rigidbodies) {
        rb->_body = nullptr;
        rb->_system = nullptr;
        rb->_colliders.clear();
    }
    for (StandingCollider& s : _colliders) {
        s.collider->_body = nullptr;
        s.collider->_system = nullptr;
    }
    if (g_current == this) g_current = nullptr;
}

PhysicsSystem* PhysicsSystem::Current() { return g_current; }

void PhysicsSystem::OnAttach(World&) { g_current = this; }

void PhysicsSystem::OnDetach(World&) {
    if (g_current == this) g_current = nullptr;
}

void PhysicsSystem::Register(Rigidbody* body) { _rigidbodies.push_back(body); }
void PhysicsSystem::Unregister(Rigidbody* body) {
    _rigidbodies.erase(std::remove(_rigidbodies.begin(), _rigidbodies.end(), body), _rigidbodies.end());
}
void PhysicsSystem::Register(Collider* collider) { _colliders.push_back({collider, collider->transform(), 0}); }
void PhysicsSystem::Unregister(Collider* collider) {
    _colliders.erase(std::remove_if(_colliders.begin(), _colliders.end(),
                                    [collider](const StandingCollider& s) { return s.collider == collider; }),
                     _colliders.end());
}

void PhysicsSystem::OnFixedStep(float dt) {
    SyncBodiesFromTransforms();
    _world.step(dt);
    SyncTransformsFromBodies();
    DeliverContacts();
}

void PhysicsSystem::SyncBodiesFromTransforms() {
    // A transform moved by code since the last step teleports its body (kinematic ones travel there).
    // Only transforms whose world version moved are read: a standing city of a thousand colliders
    // costs one comparison each, not a walk up its parent chain.
    auto follow = [](PhysicsBody* body, const Transform* t, Vector3& syncedPosition, Quaternion& syncedRotation,
                     std::uint64_t& syncedVersion, int layer) {
        if (t->worldVersion() != syncedVersion) {
            const Vector3 p = t->position();
            const Quaternion q = t->rotation();
            if (p != syncedPosition || q != syncedRotation) {
                if (body->isKinematic()) {
                    body->movePosition(p);
                    body->moveRotation(q);
                } else {
                    body->setPose(p, q);
                }
                syncedPosition = p;
                syncedRotation = q;
            }
            syncedVersion = t->worldVersion();
        }
        if (body->layer() != layer) body->setLayer(layer);
    };
    for (Rigidbody* rb : _rigidbodies)
        if (rb->_body)
            follow(rb->_body, rb->transform(), rb->_syncedPosition, rb->_syncedRotation, rb->_syncedVersion,
                   rb->gameObject()->layer());
    // A collider is looked at again when its transform moved since, or when any object's layer did.
    const bool layersMoved = GameObject::LayerChangeCount() != _layerChangesSeen;
    _layerChangesSeen = GameObject::LayerChangeCount();
    for (StandingCollider& s : _colliders) {
        if (!layersMoved && s.transform->worldVersion() == s.seenVersion) continue;
        s.seenVersion = s.transform->worldVersion();
        Collider* c = s.collider;
        if (c->_body)
            follow(c->_body, s.transform, c->_syncedPosition, c->_syncedRotation, c->_syncedVersion,
                   c->gameObject()->layer());
    }
}

void PhysicsSystem::SyncTransformsFromBodies() {
    for (Rigidbody* rb : _rigidbodies) {
        if (!rb->_body) continue;
        Transform* t = rb->transform();
        // A kinematic body that went where its unmoved transform sent it has nothing to give back:
        // read back from Bullet its pose differs from what it was sent only by rounding, and writing
        // that over the transform would move it, and everything under it, every step.
        const bool movedByCode = std::exchange(rb->_movedByCode, false);
        if (rb->_body->isKinematic() && !movedByCode && t->worldVersion() == rb->_syncedVersion) continue;
        const Vector3 p = rb->_body->position();
        const Quaternion q = rb->_body->rotation();
        // A body at rest under an unmoved transform leaves it alone, so what hangs below it (wheels,
        // renderers, colliders) keeps what it derived.
        if (t->worldVersion() == rb->_syncedVersion && p == rb->_syncedPosition && q == rb->_syncedRotation) continue;
        t->SetPositionAndRotation(p, q);
        // Read back: under a parent the stored values may round differently from what we wrote.
        rb->_syncedPosition = t->position();
        rb->_syncedRotation = t->rotation();
        rb->_syncedVersion = t->worldVersion();
    }
}

void PhysicsSystem::OnUpdate() {
    const float step = Time::fixedDeltaTime();
    if (!(step > 0.0f)) return;
    const float alpha = std::clamp((Time::time() - Time::fixedTime()) / step, 0.0f, 1.0f);
    for (Rigidbody* rb : _rigidbodies) {
        if (!rb->_body || !rb->_interpolation || rb->_body->type() != BodyType::Dynamic) continue;
        Transform* t = rb->transform();
        t->SetPositionAndRotation(rb->_body->interpolatedPosition(alpha), rb->_body->interpolatedRotation(alpha));
        rb->_syncedPosition = t->position();
        rb->_syncedRotation = t->rotation();
        rb->_syncedVersion = t->worldVersion();
    }
}

void PhysicsSystem::DeliverContacts() {
    const std::vector<ContactPair>& pairs = _world.contacts();
    // Walk by index: a callback that disables a collider removes its body, and the world then
    // clears the pointers in this list (it never shrinks during delivery).
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto sides = [&](bool first) -> std::pair<Collider*, Collider*> {
            const ContactPair& p = pairs[i];
            BodyOwner* self = ownerOf(first ? p.a : p.b);
            BodyOwner* other = ownerOf(first ? p.b : p.a);
            if (!self || !other) return {nullptr, nullptr};
            return {self->ColliderAt(first ? p.shapeA : p.shapeB), other->ColliderAt(first ? p.shapeB : p.shapeA)};
        };
        for (bool first : {true, false}) {
            auto [self, other] = sides(first);
            if (!self || !other) continue;
            const ContactPair& p = pairs[i];
            const engine::ContactPhase phase = toPhase(p.phase);
            std::vector<GameObject*> receivers{self->gameObject()};
            if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject())
                receivers.push_back(rb->gameObject());
            if (p.trigger) {
                for (GameObject* go : receivers) {
                    auto [s, o] = sides(first);  // re-read: an earlier callback may have removed one
                    if (!s || !o) break;
                    go->SendTrigger(phase, *o);
                }
                continue;
            }
            Collision c;
            c.gameObject = other->gameObject();
            c.transform = other->transform();
            c.collider = other;
            c.rigidbody = other->attachedRigidbody();
            c.relativeVelocity = first ? p.relativeVelocity : -p.relativeVelocity;
            Vector3 impulse(0.0f);
            for (const ContactPairPoint& pt : p.points) {
                engine::ContactPoint cp;
                cp.point = pt.point;
                cp.normal = first ? pt.normal : -pt.normal;
                cp.separation = pt.separation;
                cp.thisCollider = self;
                cp.otherCollider = other;
                impulse += cp.normal * pt.impulse;
                c.contacts.push_back(cp);
            }
            c.impulse = impulse;
            for (GameObject* go : receivers) {
                auto [s, o] = sides(first);
                if (!s || !o) break;
                go->SendCollision(phase, c);
            }
        }
    }
}

std::optional<PhysicsHit> PhysicsSystem::ToHit(const RaycastHit& hit) const {
    BodyOwner* owner = ownerOf(hit.body);
    if (!owner) return std::nullopt;
    PhysicsHit h;
    h.collider = owner->ColliderAt(hit.shapeIndex);
    h.rigidbody = owner->OwnerRigidbody();
    h.point = hit.point;
    h.normal = hit.normal;
    h.distance = hit.distance;
    if (!h.collider) return std::nullopt;
    return h;
}

std::optional<PhysicsHit> PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) const {
    auto hit = _world.raycast(origin, direction, maxDistance, layerMask, triggers);
    return hit ? ToHit(*hit) : std::nullopt;
}

std::vector<PhysicsHit> PhysicsSystem::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                  std::uint32_t layerMask, QueryTriggers triggers) const {
    std::vector<PhysicsHit> out;
    for (const RaycastHit& hit : _world.raycastAll(origin, direction, maxDistance, layerMask, triggers))
        if (auto h = ToHit(hit)) out.push_back(*h);
    return out;
}

std::optional<PhysicsHit> PhysicsSystem::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                    float maxDistance, std::uint32_t layerMask,
                                                    QueryTriggers triggers) const {
    auto hit = _world.sphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
    return hit ? ToHit(*hit) : std::nullopt;
}

std::vector<Collider*> PhysicsSystem::CollidersOf(const std::vector<PhysicsBody*>& bodies) const {
    std::vector<Collider*> out;
    for (PhysicsBody* b : bodies) {
        BodyOwner* owner = ownerOf(b);
        if (!owner) continue;
        if (Rigidbody* rb = owner->OwnerRigidbody()) out.insert(out.end(), rb->colliders().begin(), rb->colliders().end());
        else if (Collider* c = owner->ColliderAt(0)) out.push_back(c);
    }
    return out;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                                    QueryTriggers triggers) const {
    return CollidersOf(_world.overlapSphere(center, radius, layerMask, triggers));
}

std::vector<Collider*> PhysicsSystem::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                 const Quaternion& rotation, std::uint32_t layerMask,
                                                 QueryTriggers triggers) const {
    return CollidersOf(_world.overlapBox(center, halfExtents, rotation, layerMask, triggers));
}

}  // namespace engine
