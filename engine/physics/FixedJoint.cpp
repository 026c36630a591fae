#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsBody.h"

namespace engine {

FixedJoint::FixedJoint(PhysicsBody* a, PhysicsBody* b) : _a(a), _b(b) {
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

FixedJoint::~FixedJoint() = default;

}  // namespace engine
