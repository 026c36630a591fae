#include "engine/physics/BodyJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsBody.h"

namespace engine {

BodyJoint::BodyJoint(PhysicsBody* a, PhysicsBody* b, std::uint64_t id) : _id(id), _a(a), _b(b) {
    btRigidBody& ra = *a->bulletBody();
    if (b) {
        btRigidBody& rb = *b->bulletBody();
        // Frames chosen so that the joint's rest pose is the current one.
        const btTransform frameA = btTransform::getIdentity();
        const btTransform frameB = rb.getWorldTransform().inverse() * ra.getWorldTransform();
        _constraint = std::make_unique<btFixedConstraint>(ra, rb, frameA, frameB);
    } else {
        // Against the world, Bullet's fixed body; frame B is then the world pose of A.
        _constraint = std::make_unique<btFixedConstraint>(ra, btTypedConstraint::getFixedBody(), btTransform::getIdentity(),
                                                          ra.getWorldTransform());
    }
}

BodyJoint::~BodyJoint() = default;

}  // namespace engine
