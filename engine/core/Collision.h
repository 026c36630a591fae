#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point of contact between two colliders, in world space.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;            ///< points from the other collider towards this one
    float separation = 0.0f;   ///< negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// What a component hears about a collision: the other side and the contacts. The physics module
/// fills it; the pointers stay valid for the duration of the callback only (keep a `Ref` to hold on).
struct Collision {
    GameObject* gameObject = nullptr;  ///< the other object
    Transform* transform = nullptr;    ///< the other object's transform
    Collider* collider = nullptr;      ///< the other collider
    Rigidbody* rigidbody = nullptr;    ///< the other body, or null for a static collider
    Vector3 relativeVelocity;
    Vector3 impulse;
    std::vector<ContactPoint> contacts;
};

/// Which of the three contact callbacks is being delivered.
enum class ContactPhase { Enter, Stay, Exit };

}  // namespace engine
