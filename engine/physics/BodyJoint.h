#pragma once
#include <cstdint>
#include <memory>

class btFixedConstraint;

namespace engine {

class PhysicsBody;

/// Holds two bodies (or a body and the world) in the relative pose they had when joined.
/// Created and destroyed through `PhysicsWorld`.
class BodyJoint {
public:
    ~BodyJoint();
    /// Creation number in its world (never reused), to find the joint again safely.
    std::uint64_t id() const { return _id; }
    PhysicsBody* bodyA() const { return _a; }
    PhysicsBody* bodyB() const { return _b; }  ///< null: joined to the world
    btFixedConstraint* bulletConstraint() const { return _constraint.get(); }

private:
    friend class PhysicsWorld;
    BodyJoint(PhysicsBody* a, PhysicsBody* b, std::uint64_t id);
    std::uint64_t _id;
    PhysicsBody* _a;
    PhysicsBody* _b;
    std::unique_ptr<btFixedConstraint> _constraint;
};

}  // namespace engine
