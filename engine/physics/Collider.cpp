/*
 * Puts a collider into the physics world either as a shape of a parent rigidbody's body or as a
 * body of its own. Enabling runs Attach, which chooses between the two and records the choice in
 * _rigidbody or _body; disabling undoes whichever is set. A shape change on a live collider
 * follows the same split, rebuilding the rigidbody's shapes or replacing those of the own body.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == _isTrigger) return;
    const bool live = Live();
    // The flag changes first: leaving a rigidbody rebuilds its compound from the colliders that
    // are still solid, and a collider still marked solid there stayed in the compound (on the
    // rigidbody's layer) beside its new trigger body.
    _isTrigger = trigger;
    if (live) {
        OnDisable();
        Attach();
    }
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    if (PhysicsBody* b = body()) b->setMaterial(material);
}

void Collider::SetCenter(const Vector3& center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) return;
    _center = center;
    ShapeChanged();
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    const Transform* t = transform();
    // Undoes only rotation and position, since LocalShape already has the scale in it.
    const Vector3 local = glm::inverse(t->rotation()) * (point - t->position());
    return t->position() + t->rotation() * ShapeBuilder::closestPoint(LocalShape(t->lossyScale()), local);
}

PhysicsBody* Collider::body() const {
    if (_body) return _body;
    return _rigidbody ? _rigidbody->body() : nullptr;
}

Collider* Collider::ColliderAt(int index) const { return index == 0 ? const_cast<Collider*>(this) : nullptr; }

void Collider::OnEnable() { Attach(); }

void Collider::OnDisable() {
    if (Rigidbody* rb = _rigidbody) {
        // Cleared before the rebuild, so this collider no longer names the rigidbody as its own
        // while the shapes are put together.
        _rigidbody = nullptr;
        rb->RebuildShapes();
    }
    DestroyOwnBody();
}

void Collider::ShapeChanged() {
    if (!Live()) return;
    if (_rigidbody) {
        _rigidbody->RebuildShapes();
    } else if (_body) {
        _body->setShapes({LocalShape(transform()->lossyScale())});
        _body->setMaterial(_material);
    }
}

void Collider::Attach() {
    _system = PhysicsSystem::Current();
    if (!_system) return;
    Rigidbody* rb = GetComponentInParent<Rigidbody>();
    // A disabled rigidbody counts as none here, so a solid collider below it gets a static body.
    if (rb && !rb->isActiveAndEnabled()) rb = nullptr;
    if (rb && !_isTrigger) {
        _rigidbody = rb;
        rb->RebuildShapes();
        return;
    }
    CreateOwnBody();
}

void Collider::CreateOwnBody() {
    // A body that already exists is kept, so a repeated call cannot create a second one and lose
    // the first.
    if (_body || !_system) return;
    const Transform* t = transform();
    BodyDesc d;
    // A trigger riding on a rigidbody follows it as a kinematic body, so it sees static scenery too.
    const bool rides = _isTrigger && GetComponentInParent<Rigidbody>() != nullptr;
    d.type = rides ? BodyType::Kinematic : BodyType::Static;
    d.position = t->position();
    d.rotation = t->rotation();
    d.shapes = {LocalShape(t->lossyScale())};
    d.trigger = _isTrigger;
    d.layer = gameObject()->layer();
    d.material = _material;
    // Cast to BodyOwner before the address becomes a number: with two base classes that part may
    // lie at another address than the collider, so readers must cast back to BodyOwner.
    d.userData = reinterpret_cast<std::uint64_t>(static_cast<BodyOwner*>(this));
    _body = _system->world().createBody(d);
    _syncedPosition = d.position;
    _syncedRotation = d.rotation;
    _syncedVersion = 0;
    _system->Register(this);
}

void Collider::DestroyOwnBody() {
    if (!_body || !_system) return;
    // Unregistered while the body still exists; _body is cleared last, which lets a later Attach
    // create a new one.
    _system->Unregister(this);
    _system->world().destroyBody(_body);
    _body = nullptr;
}

}  // namespace engine
