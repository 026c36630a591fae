/*
 * Ties a rigidbody to another, or to the world, through a joint that the physics world owns and
 * this component knows only by its id. Join notes the two bodies it used; FixedUpdate compares
 * them with the current ones and, if either differs or the joint is gone, releases and tries to
 * join again.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void FixedJoint::SetConnectedBody(Rigidbody* body) {
    Release();
    _connected = body;
    // Kept apart from _connected because a destroyed body also reads null there, and that must not
    // turn into a join to the world.
    _toWorld = body == nullptr;
    if (isActiveAndEnabled()) Join();
}

bool FixedJoint::isJoined() const {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system && _jointId != 0 && system->world().findJoint(_jointId) != nullptr;
}

void FixedJoint::OnEnable() { Join(); }

void FixedJoint::OnDisable() { Release(); }

void FixedJoint::FixedUpdate() {
    // Follow bodies that were re-created, and let go of a connected body that is gone (the world
    // already removed the joint with it).
    Rigidbody* own = GetComponent<Rigidbody>();
    Rigidbody* other = _connected.Get();
    PhysicsBody* a = own ? own->body() : nullptr;
    PhysicsBody* b = other ? other->body() : nullptr;
    const bool stale = !isJoined() || a != _bodyA || b != _bodyB;
    if (!stale) return;
    Release();
    if (_toWorld || other) Join();
}

void FixedJoint::Join() {
    PhysicsSystem* system = PhysicsSystem::Current();
    Rigidbody* own = GetComponent<Rigidbody>();
    if (!system || !own || !own->RequireBody()) return;
    Rigidbody* other = _toWorld ? nullptr : _connected.Get();
    if (!_toWorld && (!other || !other->RequireBody())) return;
    BodyJoint* joint = system->world().createFixedJoint(own->body(), other ? other->body() : nullptr);
    if (!joint) return;
    _jointId = joint->id();
    _bodyA = own->body();
    _bodyB = other ? other->body() : nullptr;
}

void FixedJoint::Release() {
    // Looked up by id rather than held as a pointer, since the world may already have removed the
    // joint.
    if (PhysicsSystem* system = PhysicsSystem::Current(); system && _jointId != 0)
        if (BodyJoint* joint = system->world().findJoint(_jointId)) system->world().destroyJoint(joint);
    _jointId = 0;
    _bodyA = nullptr;
    _bodyB = nullptr;
}

}  // namespace engine
