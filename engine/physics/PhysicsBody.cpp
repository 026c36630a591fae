/*
 * Wraps one Bullet rigid body and translates between the pose callers see, that of the body's
 * origin, and the one Bullet keeps, that of the centre of mass. Pose and velocity setters drop
 * non-finite input, and changes that touch the world's own records (bounds, layer, type, shape)
 * are passed on to it. Forces and velocities are accepted for dynamic bodies alone. Before a step,
 * beginStep notes the old pose, applies a waiting kinematic target and drag, then notes the
 * velocities; the interpolated getters later blend from that old pose.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

using bullet::toBt;
using bullet::toGlm;

namespace {
constexpr float kMinMass = 1e-4f;

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// A quaternion of almost no length is refused too, since normalising it would divide by nearly
// zero.
bool finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           glm::dot(q, q) > 1e-12f;
}
}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, std::uint32_t id, const BodyDesc& desc)
    : _world(&world),
      _id(id),
      _type(desc.type),
      _trigger(desc.trigger),
      _layer(CollisionMatrix::validLayer(desc.layer) ? desc.layer : 0),
      _userData(desc.userData),
      _mass(std::max(desc.mass, kMinMass)),
      _drag(std::max(desc.drag, 0.0f)),
      _angularDrag(std::max(desc.angularDrag, 0.0f)),
      _useGravity(desc.useGravity),
      _neverSleep(desc.neverSleep),
      _material(desc.material),
      _shapes(desc.shapes) {
    const glm::vec3 pos = finite(desc.position) ? desc.position : glm::vec3(0.0f);
    const glm::quat rot = finite(desc.rotation) ? glm::normalize(desc.rotation) : glm::quat(1, 0, 0, 0);
    if (finite(desc.centerOfMass)) _centerOfMass = desc.centerOfMass;
    _built = ShapeBuilder::build(_shapes, _centerOfMass);
    // Starts with zero mass; applyMassProperties below sets the real mass, inertia, flags and
    // activation for the body's type.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, _built->root);
    // Bullet takes a transform's origin to be the centre of mass. An unrotated body at (0, 1, 0)
    // with its centre at (0, 0.5, 0) is therefore placed at (0, 1.5, 0), and position() subtracts
    // the offset again.
    info.m_startWorldTransform = toBt(pos + rot * _centerOfMass, rot);
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserPointer(this);
    _body->setDamping(0.0f, 0.0f);  // drag is applied by us, the way game engines define it
    applyMassProperties();
    setMaterial(_material);
    _previousPosition = pos;
    _previousRotation = rot;
    _kinematicTargetPosition = pos;
    _kinematicTargetRotation = rot;
}

// Defined here, where the Bullet and shape types held by unique_ptr are complete. Members go in
// reverse order of declaration, so _body is destroyed before the _built shape it points to.
PhysicsBody::~PhysicsBody() = default;

// Brings the Bullet body in line with _type, _trigger, _mass, _useGravity and _neverSleep. It can
// be run again after any of them changes, as it clears its three collision flags before setting
// those that apply.
void PhysicsBody::applyMassProperties() {
    int flags = _body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                               btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (_type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (_type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    _body->setCollisionFlags(flags);
    if (_type == BodyType::Dynamic) {
        btVector3 inertia(0, 0, 0);
        _built->root->calculateLocalInertia(_mass, inertia);
        _body->setMassProps(_mass, inertia);
        // The flag stops Bullet from writing the world's gravity over this body's when it is added
        // to the world.
        _body->setFlags(_useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
        // Must follow setMassProps, because Bullet turns this acceleration into a force with the
        // mass it holds at that moment.
        _body->setGravity(_useGravity ? _world->bulletWorld()->getGravity() : btVector3(0, 0, 0));
        // Forced, because the plain setter does not replace DISABLE_DEACTIVATION once it is set.
        _body->forceActivationState(_neverSleep ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        // Continuous collision for anything that moves more than half its thinnest size in a step:
        // without it a 0.4 m crate dropped from 3 m, or a car at speed, passes through a mesh road
        // or wall (triangles have no inside to push back out of).
        btVector3 lo, hi;
        _built->root->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        // This is a half extent, kept to at least 0.01. A 0.4 m cube, leaving any collision margin
        // aside, gives 0.2, so a threshold of 0.1 and a swept sphere of radius 0.16, which fits
        // inside the cube.
        const float thinnest = std::max(std::min({half.x(), half.y(), half.z()}), 0.01f);
        _body->setCcdMotionThreshold(0.5f * thinnest);
        _body->setCcdSweptSphereRadius(0.8f * thinnest);
    } else {
        // Zero mass makes the body immovable to the solver. The velocities are cleared because a
        // body that was dynamic until now would otherwise keep its last ones.
        _body->setMassProps(0.0f, btVector3(0, 0, 0));
        _body->setLinearVelocity(btVector3(0, 0, 0));
        _body->setAngularVelocity(btVector3(0, 0, 0));
        _body->setGravity(btVector3(0, 0, 0));
        _body->forceActivationState(_type == BodyType::Kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
    // Refreshes the world-space inverse inertia from the values just set; addTorque reads it for
    // the mass-independent modes.
    _body->updateInertiaTensor();
}

void PhysicsBody::setLayer(int layer) {
    // An unchanged layer returns early and spares the world a refilter.
    if (!CollisionMatrix::validLayer(layer) || layer == _layer) return;
    _layer = layer;
    _world->refilter(*this);
}

glm::vec3 PhysicsBody::position() const {
    const btTransform& t = _body->getWorldTransform();
    return toGlm(t.getOrigin()) - toGlm(t.getRotation()) * _centerOfMass;
}

glm::quat PhysicsBody::rotation() const { return toGlm(_body->getWorldTransform().getRotation()); }

void PhysicsBody::setPosition(const glm::vec3& p) {
    if (!finite(p)) return;
    btTransform t = _body->getWorldTransform();
    // The rotation stays as it is, so only the offset to the centre of mass has to be added to the
    // new origin.
    t.setOrigin(toBt(p + rotation() * _centerOfMass));
    _body->setWorldTransform(t);
    _body->setInterpolationWorldTransform(t);
    // The previous pose moves along, or drawing between steps would sweep the body across the gap.
    // The kinematic target moves too, so a later moveRotation alone does not pull the body back to
    // its old place.
    _previousPosition = p;
    _kinematicTargetPosition = p;
    _world->refreshBounds(*this);
    wakeUp();
}

void PhysicsBody::setRotation(const glm::quat& q) {
    if (!finite(q)) return;
    // Read before the transform changes: the body turns about its origin, so the centre of mass
    // swings round to a new place while position() stays the same.
    const glm::vec3 p = position();
    const glm::quat r = glm::normalize(q);
    _body->setWorldTransform(toBt(p + r * _centerOfMass, r));
    _body->setInterpolationWorldTransform(_body->getWorldTransform());
    _previousRotation = r;
    _kinematicTargetRotation = r;
    _world->refreshBounds(*this);
    wakeUp();
}

void PhysicsBody::setPose(const glm::vec3& p, const glm::quat& q) {
    // Each part is checked by itself, so a bad position with a good rotation still turns the body
    // on the spot.
    const bool placed = finite(p), turned = finite(q);
    if (!placed && !turned) return;
    const glm::vec3 at = placed ? p : position();
    const glm::quat r = turned ? glm::normalize(q) : rotation();
    _body->setWorldTransform(toBt(at + r * _centerOfMass, r));
    _body->setInterpolationWorldTransform(_body->getWorldTransform());
    _previousPosition = at;
    _previousRotation = r;
    _kinematicTargetPosition = at;
    _kinematicTargetRotation = r;
    _world->refreshBounds(*this);
    wakeUp();
}

void PhysicsBody::movePosition(const glm::vec3& p) {
    if (!finite(p)) return;
    // Only a kinematic body waits for the next step; any other is teleported at once.
    if (_type != BodyType::Kinematic) {
        setPosition(p);
        return;
    }
    _kinematicTargetPosition = p;
    // One flag serves both targets. The part that was not asked for still holds the pose last set
    // or reached, so moving without turning keeps the rotation.
    _hasKinematicTarget = true;
}

void PhysicsBody::moveRotation(const glm::quat& q) {
    if (!finite(q)) return;
    if (_type != BodyType::Kinematic) {
        setRotation(q);
        return;
    }
    _kinematicTargetRotation = glm::normalize(q);
    _hasKinematicTarget = true;
}

glm::vec3 PhysicsBody::interpolatedPosition(float alpha) const {
    // Alpha is clamped, so 1.3 gives the latest pose rather than a guess beyond it.
    return glm::mix(_previousPosition, position(), std::clamp(alpha, 0.0f, 1.0f));
}

glm::quat PhysicsBody::interpolatedRotation(float alpha) const {
    return glm::slerp(_previousRotation, rotation(), std::clamp(alpha, 0.0f, 1.0f));
}

glm::vec3 PhysicsBody::inverseTransformPoint(const glm::vec3& world) const {
    // Inverse of transformPoint: take off the origin first, then undo the rotation.
    return glm::inverse(rotation()) * (world - position());
}

glm::vec3 PhysicsBody::velocity() const { return toGlm(_body->getLinearVelocity()); }

void PhysicsBody::setVelocity(const glm::vec3& v) {
    if (_type != BodyType::Dynamic || !finite(v)) return;
    _body->setLinearVelocity(toBt(v));
    wakeUp();
}

glm::vec3 PhysicsBody::angularVelocity() const { return toGlm(_body->getAngularVelocity()); }

void PhysicsBody::setAngularVelocity(const glm::vec3& w) {
    if (_type != BodyType::Dynamic || !finite(w)) return;
    _body->setAngularVelocity(toBt(w));
    wakeUp();
}

glm::vec3 PhysicsBody::pointVelocity(const glm::vec3& worldPoint) const {
    // Bullet's linear velocity is that of the centre of mass, so the arm is measured from there
    // and not from position().
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void PhysicsBody::setMass(float mass) {
    if (!std::isfinite(mass)) return;
    _mass = std::max(mass, kMinMass);
    // Inertia depends on the mass, so it is worked out anew. Other types just remember the value
    // for when they become dynamic.
    if (_type == BodyType::Dynamic) applyMassProperties();
}

void PhysicsBody::setCenterOfMass(const glm::vec3& local) {
    if (!finite(local)) return;
    // The origin pose must be read before _centerOfMass changes, since position() subtracts that
    // offset. With the new offset the transform is written again, so the body stays where it was
    // seen to be.
    const glm::vec3 pos = position();
    const glm::quat rot = rotation();
    _centerOfMass = local;
    rebuildShape();
    _body->setWorldTransform(toBt(pos + rot * _centerOfMass, rot));
    _body->setInterpolationWorldTransform(_body->getWorldTransform());
    _world->refreshBounds(*this);
}

void PhysicsBody::setShapes(std::vector<ShapeDesc> shapes, const glm::vec3& centerOfMass) {
    if (!finite(centerOfMass)) {
        // A bad centre of mass is ignored, but the shapes are still replaced, with the old centre
        // kept.
        setShapes(std::move(shapes));
        return;
    }
    // Stored without a rebuild, because setCenterOfMass rebuilds from _shapes.
    _shapes = std::move(shapes);
    setCenterOfMass(centerOfMass);
}

glm::vec3 PhysicsBody::worldCenterOfMass() const { return toGlm(_body->getWorldTransform().getOrigin()); }

void PhysicsBody::setUseGravity(bool use) {
    _useGravity = use;
    if (_type == BodyType::Dynamic) applyMassProperties();
}

void PhysicsBody::setKinematic(bool kinematic) {
    if (_type == BodyType::Static) return;
    const BodyType wanted = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    if (wanted == _type) return;
    _type = wanted;
    // Targets restart from the present pose, so one left over from an earlier kinematic spell
    // cannot make the body jump.
    _kinematicTargetPosition = position();
    _kinematicTargetRotation = rotation();
    _hasKinematicTarget = false;
    _world->refilter(*this);  // Bullet keeps static and moving bodies in different lists
}

void PhysicsBody::setNeverSleep(bool neverSleep) {
    _neverSleep = neverSleep;
    if (_type == BodyType::Dynamic) _body->forceActivationState(neverSleep ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

glm::vec3 PhysicsBody::linearFactor() const { return toGlm(_body->getLinearFactor()); }

void PhysicsBody::setLinearFactor(const glm::vec3& factor) {
    if (!finite(factor)) return;
    _body->setLinearFactor(toBt(factor));
    if (_type != BodyType::Dynamic) return;
    // Bullet's factor scales forces and impulses, not the velocity a body already has, so motion
    // along a locked axis would carry on without this.
    const btVector3 v = _body->getLinearVelocity();
    _body->setLinearVelocity(btVector3(factor.x == 0.0f ? 0.0f : v.x(), factor.y == 0.0f ? 0.0f : v.y(),
                                       factor.z == 0.0f ? 0.0f : v.z()));
}

// Static and kinematic bodies never count as sleeping, whatever activation state Bullet holds for
// them.
bool PhysicsBody::isSleeping() const { return _type == BodyType::Dynamic && !_body->isActive(); }

void PhysicsBody::wakeUp() {
    if (_type == BodyType::Dynamic && !_neverSleep) _body->activate(true);
}

void PhysicsBody::addForce(const glm::vec3& f, ForceMode mode) {
    if (_type != BodyType::Dynamic || !finite(f)) return;
    // The mass-independent modes multiply by the mass that Bullet later divides by: an
    // acceleration of 10 on a 2 kg body is applied as a force of 20. Impulses change the velocity
    // at once, forces during the step.
    switch (mode) {
    case ForceMode::Force: _body->applyCentralForce(toBt(f)); break;
    case ForceMode::Acceleration: _body->applyCentralForce(toBt(f * _mass)); break;
    case ForceMode::Impulse: _body->applyCentralImpulse(toBt(f)); break;
    case ForceMode::VelocityChange: _body->applyCentralImpulse(toBt(f * _mass)); break;
    }
    wakeUp();
}

void PhysicsBody::addRelativeForce(const glm::vec3& f, ForceMode mode) { addForce(rotation() * f, mode); }

void PhysicsBody::addTorque(const glm::vec3& t, ForceMode mode) {
    if (_type != BodyType::Dynamic || !finite(t)) return;
    switch (mode) {
    case ForceMode::Force: _body->applyTorque(toBt(t)); break;
    case ForceMode::Impulse: _body->applyTorqueImpulse(toBt(t)); break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
        // Mass-independent modes scale by the inertia tensor, so every body turns alike.
        const btMatrix3x3 inertia = _body->getInvInertiaTensorWorld().inverse();
        const btVector3 scaled = inertia * toBt(t);
        if (mode == ForceMode::Acceleration) _body->applyTorque(scaled);
        else _body->applyTorqueImpulse(scaled);
        break;
    }
    }
    wakeUp();
}

void PhysicsBody::addRelativeTorque(const glm::vec3& t, ForceMode mode) { addTorque(rotation() * t, mode); }

void PhysicsBody::addForceAtPosition(const glm::vec3& f, const glm::vec3& p, ForceMode mode) {
    if (_type != BodyType::Dynamic || !finite(f) || !finite(p)) return;
    // Bullet wants the arm from the centre of mass, in world axes; a push that does not pass
    // through that centre also turns the body.
    const btVector3 rel = toBt(p - worldCenterOfMass());
    switch (mode) {
    case ForceMode::Force: _body->applyForce(toBt(f), rel); break;
    case ForceMode::Acceleration: _body->applyForce(toBt(f * _mass), rel); break;
    case ForceMode::Impulse: _body->applyImpulse(toBt(f), rel); break;
    case ForceMode::VelocityChange: _body->applyImpulse(toBt(f * _mass), rel); break;
    }
    wakeUp();
}

void PhysicsBody::addExplosionForce(float force, const glm::vec3& center, float radius, float upwardsModifier,
                                    ForceMode mode) {
    if (_type != BodyType::Dynamic || !std::isfinite(force) || !finite(center) || !std::isfinite(radius)) return;
    const glm::vec3 com = worldCenterOfMass();
    // Strength goes by the nearest point of the shapes, direction by the centre of mass, so a
    // large body is hit hard when its near side is close.
    const float distance = glm::length(closestPoint(center) - center);
    float scale = 1.0f;
    if (radius > 0.0f) {
        if (distance >= radius) return;
        // With radius 10, a surface 2.5 away gets 0.75 of the force, and one at 10 or more gets
        // none. A radius of zero or less skips the falloff.
        scale = 1.0f - distance / radius;
    }
    // Lowering the origin tilts the push upwards; the falloff above still uses the true centre.
    const glm::vec3 origin = center - glm::vec3(0.0f, std::isfinite(upwardsModifier) ? upwardsModifier : 0.0f, 0.0f);
    glm::vec3 dir = com - origin;
    const float len = glm::length(dir);
    dir = len > 1e-6f ? dir / len : glm::vec3(0.0f, 1.0f, 0.0f);  // a blast at the centre lifts
    addForce(dir * (force * scale), mode);
}

void PhysicsBody::setShapes(std::vector<ShapeDesc> shapes) {
    _shapes = std::move(shapes);
    rebuildShape();
}

void PhysicsBody::rebuildShape() {
    auto built = ShapeBuilder::build(_shapes, _centerOfMass);
    // The finished shape is handed over with its ownership, and the world carries out the swap.
    _world->replaceShape(*this, std::move(built));
}

void PhysicsBody::setMaterial(const PhysicsMaterial& m) {
    _material = m;
    // Friction has no upper limit here, while bounciness is held to 0..1.
    _body->setFriction(std::max(m.friction, 0.0f));
    _body->setRestitution(std::clamp(m.bounciness, 0.0f, 1.0f));
}

glm::vec3 PhysicsBody::closestPoint(const glm::vec3& worldPoint) const {
    // With no shapes there is no surface to measure, so the body's origin stands in.
    if (_shapes.empty()) return position();
    const glm::vec3 local = inverseTransformPoint(worldPoint);
    glm::vec3 best = local;
    // Negative means nothing found yet; real squared distances are zero or more. Comparing in the
    // local frame is valid because rotating and moving keep distances.
    float bestDistance = -1.0f;
    for (const ShapeDesc& s : _shapes) {
        const glm::vec3 c = ShapeBuilder::closestPoint(s, local);
        const float d = glm::dot(c - local, c - local);
        if (bestDistance < 0.0f || d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return transformPoint(best);
}

void PhysicsBody::beginStep(float dt) {
    // A static body does not move in a step (it is only placed between steps, which keeps its
    // previous pose), and its velocity stays zero: nothing to note. A city has a thousand.
    if (_type == BodyType::Static) return;
    // Noted before the kinematic jump below, so interpolation runs from the old pose to the
    // target.
    _previousPosition = position();
    _previousRotation = rotation();
    if (_type == BodyType::Kinematic && _hasKinematicTarget) {
        // Bullet derives the kinematic velocity from this jump, so pushed bodies move correctly.
        _body->setWorldTransform(toBt(_kinematicTargetPosition + _kinematicTargetRotation * _centerOfMass,
                                      _kinematicTargetRotation));
        // A target is used once; without a new one the body stays there in later steps.
        _hasKinematicTarget = false;
    }
    if (_type == BodyType::Dynamic && _body->isActive()) {
        // Dividing, rather than multiplying by 1 - drag * dt, keeps strong drag from reversing the
        // motion. At drag 1 and dt 0.02 a speed of 10 becomes about 9.8. Sleeping bodies are left
        // alone.
        if (_drag > 0.0f) _body->setLinearVelocity(_body->getLinearVelocity() / (1.0f + _drag * dt));
        if (_angularDrag > 0.0f) _body->setAngularVelocity(_body->getAngularVelocity() / (1.0f + _angularDrag * dt));
    }
    // Taken after drag, so contact reports see the speed with which the body enters the step.
    _stepStartVelocity = velocity();
    _stepStartAngularVelocity = angularVelocity();
}

}  // namespace engine
