/*
 * Connects a game object's physics settings to its simulated body. Mass, drag, gravity,
 * constraints and the like are stored here first and passed on if a body exists; CreateBody later
 * hands the stored values to a new one. Enabling fetches the physics system and creates the body,
 * which claims its colliders through GatherShapes; disabling destroys it and releases them. Forces
 * and velocities go straight to the body and are lost without one. So code here tests _body first,
 * or HeldBack() when a missing body may be created.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

void Rigidbody::SetMass(float mass) {
    // The finiteness test has to come before the clamp: std::max(NaN, 1e-4f) returns NaN, which
    // would then stay in _mass.
    if (!std::isfinite(mass)) return;
    _mass = std::max(mass, 1e-4f);
    if (_body) _body->setMass(_mass);
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag)) return;
    _drag = std::max(drag, 0.0f);
    if (_body) _body->setDrag(_drag);
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!std::isfinite(drag)) return;
    _angularDrag = std::max(drag, 0.0f);
    if (_body) _body->setAngularDrag(_angularDrag);
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    if (_body) _body->setUseGravity(use);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    _isKinematic = kinematic;
    // A body that already exists is kept when the flag turns on, even without shapes; only turning
    // it off can create one here.
    if (_body) _body->setKinematic(kinematic);
    else if (!kinematic && HeldBack()) CreateBody();  // a simulated body exists with or without shapes
}

namespace {
// One factor per axis, 0 for held and 1 for free: FreezePositionY alone gives (1, 0, 1).
glm::vec3 LinearFactorOf(RigidbodyConstraints c) {
    return {HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}
}  // namespace

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    // Sent even for None, since an earlier call may have frozen an axis that must now be released.
    if (_body) _body->setLinearFactor(LinearFactorOf(constraints));
}

void Rigidbody::SetNeverSleep(bool neverSleep) {
    _neverSleep = neverSleep;
    if (_body) _body->setNeverSleep(neverSleep);
}

Vector3 Rigidbody::velocity() const { return _body ? _body->velocity() : Vector3(0.0f); }
void Rigidbody::SetVelocity(const Vector3& v) {
    if (_body) _body->setVelocity(v);
}
Vector3 Rigidbody::angularVelocity() const { return _body ? _body->angularVelocity() : Vector3(0.0f); }
void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (_body) _body->setAngularVelocity(w);
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (!std::isfinite(local.x) || !std::isfinite(local.y) || !std::isfinite(local.z)) return;
    _centerOfMass = local;
    // From now on GatherShapes returns this point instead of the computed centroid, so even (0, 0,
    // 0) counts as a deliberate choice.
    _centerOfMassSet = true;
    if (_body) _body->setCenterOfMass(local);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return _body ? _body->worldCenterOfMass() : transform()->TransformPoint(_centerOfMass);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& p) const { return _body ? _body->pointVelocity(p) : Vector3(0.0f); }
Vector3 Rigidbody::position() const { return _body ? _body->position() : transform()->position(); }
Quaternion Rigidbody::rotation() const { return _body ? _body->rotation() : transform()->rotation(); }

void Rigidbody::MovePosition(const Vector3& p) {
    if (!_body) {
        if (HeldBack()) transform()->SetPosition(p);  // nothing to push: it is simply there
        return;
    }
    _body->movePosition(p);
    _movedByCode = true;
}
void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!_body) {
        if (HeldBack()) transform()->SetRotation(q);
        return;
    }
    _body->moveRotation(q);
    _movedByCode = true;
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    if (_body) _body->addForce(f, mode);
}
void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) {
    if (_body) _body->addRelativeForce(f, mode);
}
void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
    if (_body) _body->addTorque(t, mode);
}
void Rigidbody::AddRelativeTorque(const Vector3& t, ForceMode mode) {
    if (_body) _body->addRelativeTorque(t, mode);
}
void Rigidbody::AddForceAtPosition(const Vector3& f, const Vector3& p, ForceMode mode) {
    if (_body) _body->addForceAtPosition(f, p, mode);
}
void Rigidbody::AddExplosionForce(float force, const Vector3& p, float radius, float upwards, ForceMode mode) {
    if (_body) _body->addExplosionForce(force, p, radius, upwards, mode);
}
bool Rigidbody::IsSleeping() const { return _body && _body->isSleeping(); }
void Rigidbody::WakeUp() {
    if (_body) _body->wakeUp();
}

Collider* Rigidbody::ColliderAt(int index) const {
    return index >= 0 && index < static_cast<int>(_colliders.size()) ? _colliders[static_cast<std::size_t>(index)] : nullptr;
}

void Rigidbody::OnEnable() {
    // Must be set before CreateBody, which returns at once without a system. OnDisable leaves it
    // set, so HeldBack() also has to ask whether the component is enabled.
    _system = PhysicsSystem::Current();
    if (_system) CreateBody();
}

void Rigidbody::OnDisable() { DestroyBody(); }

PhysicsBody* Rigidbody::RequireBody() {
    if (HeldBack()) CreateBody(true);
    return _body;
}

void Rigidbody::CreateBody(bool evenWithoutShapes) {
    if (_body || !_system) return;
    const Transform* t = transform();
    BodyDesc d;
    // Gathering comes before the early return because it shows whether there are any shapes. When
    // it finds none it has claimed no collider, so stopping there leaves nothing to undo.
    d.centerOfMass = GatherShapes(d.shapes);
    if (d.shapes.empty() && _isKinematic && !evenWithoutShapes) return;
    d.type = _isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    d.mass = _mass;
    d.position = t->position();
    d.rotation = t->rotation();
    d.layer = gameObject()->layer();
    d.drag = _drag;
    d.angularDrag = _angularDrag;
    d.useGravity = _useGravity;
    d.neverSleep = _neverSleep;
    // BodyOwner is the second base, so its address can differ from this. Whoever turns the number
    // back into a pointer must read it as BodyOwner*, not Rigidbody*.
    d.userData = reinterpret_cast<std::uint64_t>(static_cast<BodyOwner*>(this));
    // Made with its shapes (gathered above): reshaping a body just made would file it with
    // Bullet twice.
    _body = _system->world().createBody(d);
    if (_constraints != RigidbodyConstraints::None) _body->setLinearFactor(LinearFactorOf(_constraints));
    _syncedPosition = d.position;
    _syncedRotation = d.rotation;
    _syncedVersion = 0;
    _system->Register(this);
    if (!_colliders.empty()) _body->setMaterial(_colliders.front()->material());
}

void Rigidbody::DestroyBody() {
    if (!_body || !_system) return;
    std::vector<Collider*> former;
    // Emptied before the colliders are released, so this rigidbody lists none of them by the time
    // they make bodies of their own. The shared body is gone by then too, and each back pointer is
    // cleared before CreateOwnBody runs.
    former.swap(_colliders);
    _system->Unregister(this);
    _system->world().destroyBody(_body);
    _body = nullptr;
    // Colliders left behind become static scenery of their own.
    for (Collider* c : former) {
        c->_rigidbody = nullptr;
        if (c->Live()) c->CreateOwnBody();
    }
}

void Rigidbody::RebuildShapes() {
    if (!_body) {
        if (HeldBack()) CreateBody();  // a collider joined a body held back for want of shapes
        return;
    }
    std::vector<ShapeDesc> shapes;
    const glm::vec3 com = GatherShapes(shapes);
    _body->setShapes(std::move(shapes), com);
    // One body has one surface: the first collider's material stands for all of them.
    if (!_colliders.empty()) _body->setMaterial(_colliders.front()->material());
}

glm::vec3 Rigidbody::GatherShapes(std::vector<ShapeDesc>& shapes) {
    const Transform* t = transform();
    const Quaternion inverse = glm::inverse(t->rotation());
    std::vector<Collider*> found;
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>()) {
        if (!c->Live() || c->isTrigger() || c->GetComponentInParent<Rigidbody>() != this) continue;
        // The collider's own body has to go first, or the same collider would be in the world
        // twice.
        c->DestroyOwnBody();
        c->_rigidbody = this;
        const Transform* ct = c->transform();
        ShapeDesc s = c->LocalShape(ct->lossyScale());
        const Quaternion relative = inverse * ct->rotation();
        // The world offset is turned into the body's frame, then the shape's own offset is added.
        // With the body at (10, 0, 0) turned 90 degrees about Y, a collider at (10, 0, -2) lands
        // at (2, 0, 0). Scale goes to LocalShape only, as the world positions already include it.
        s.center = inverse * (ct->position() - t->position()) + relative * s.center;
        s.rotation = relative * s.rotation;
        shapes.push_back(std::move(s));
        found.push_back(c);
    }
    for (Collider* old : _colliders)
        if (std::find(found.begin(), found.end(), old) == found.end()) old->_rigidbody = nullptr;
    _colliders = std::move(found);
    return _centerOfMassSet ? _centerOfMass : ShapeBuilder::centroid(shapes);
}

}  // namespace engine
