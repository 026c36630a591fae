#pragma once
#include <memory>

class btFixedConstraint;

namespace engine {

class PhysicsBody;

/// Holds two bodies (or a body and the world) in the relative pose they had when joined.
/// Created and destroyed through `PhysicsWorld`.
class FixedJoint {
public:
    ~FixedJoint();
    PhysicsBody* bodyA() const { return _a; }
    PhysicsBody* bodyB() const { return _b; }  ///< null: joined to the world
    btFixedConstraint* bulletConstraint() const { return _constraint.get(); }

private:
    friend class PhysicsWorld;
    FixedJoint(PhysicsBody* a, PhysicsBody* b);
    PhysicsBody* _a;
    PhysicsBody* _b;
    std::unique_ptr<btFixedConstraint> _constraint;
};

}  // namespace engine
