#pragma once

namespace engine {

class Collider;
class Rigidbody;

/// What a body in the physics world belongs to: a `Rigidbody` (with its colliders as the body's
/// shapes) or a lone `Collider`. Its address travels in the body's user data, so contacts and
/// queries find the components again.
class BodyOwner {
public:
    virtual ~BodyOwner() = default;
    /// The collider of the body's shape `index`, or null when there is none (any more).
    virtual Collider* ColliderAt(int index) const = 0;
    /// The rigidbody, or null for a static or trigger collider's own body.
    virtual Rigidbody* OwnerRigidbody() const = 0;
};

}  // namespace engine
