#pragma once
#include <cstdint>
#include "engine/core/TypeRegistry.h"
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyOwner.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class PhysicsBody;
class PhysicsSystem;

/// A simulated body on a game object. Its shapes are the enabled, non-trigger colliders on its
/// object and children (down to the next rigidbody). The physics step writes the body's pose into
/// the transform; moving the transform from code teleports the body. Settings made before the body
/// exists (while disabled) are kept and applied when it is created.
///
/// A kinematic rigidbody without solid colliders (a ragdoll's limb while it is animated) has no
/// physics body: it would touch nothing and only cost a body in the broadphase, and a city switches
/// on hundreds of them. It gets one as soon as a collider joins it, it stops being kinematic or a
/// joint needs it.
class Rigidbody : public Component, public BodyOwner {
public:
    /// Fields that templates and scenes may set.
    static void Reflect(TypeBuilder<Rigidbody>& type);

    float mass() const { return _mass; }
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    /// Draws the body between its last two physics steps, so it moves smoothly at any frame rate.
    RigidbodyConstraints constraints() const { return _constraints; }
    /// Replaces the whole set of held axes: a flagged axis no longer moves in the simulation.
    void SetConstraints(RigidbodyConstraints constraints);

    bool interpolation() const { return _interpolation; }
    void SetInterpolation(bool interpolate) { _interpolation = interpolate; }
    /// Keeps the body awake (cars).
    void SetNeverSleep(bool neverSleep);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    Vector3 centerOfMass() const { return _centerOfMass; }
    void SetCenterOfMass(const Vector3& local);
    Vector3 worldCenterOfMass() const;
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    Vector3 position() const;
    Quaternion rotation() const;
    /// Kinematic bodies: move there in the next step, pushing what they meet. Others teleport.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

    /// The colliders that are this body's shapes, in shape order.
    const std::vector<Collider*>& colliders() const { return _colliders; }
    /// The physics body; null while disabled, without a physics system, or kinematic without
    /// solid colliders.
    PhysicsBody* body() const { return _body; }
    /// The physics body, made now if it was held back for want of colliders (a joint needs one);
    /// null while disabled or without a physics system.
    PhysicsBody* RequireBody();

    Collider* ColliderAt(int index) const override;
    Rigidbody* OwnerRigidbody() const override { return const_cast<Rigidbody*>(this); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsSystem;

    void RebuildShapes();
    // The shapes of the colliders this body carries, in its own frame, claiming those colliders;
    // answers the centre of mass to use.
    glm::vec3 GatherShapes(std::vector<ShapeDesc>& shapes);
    // Makes the body, unless it is kinematic without shapes and `evenWithoutShapes` is false.
    void CreateBody(bool evenWithoutShapes = false);
    void DestroyBody();
    // Enabled in a physics system yet without a body: CreateBody held it back (kinematic without
    // shapes), the only way an enabled rigidbody in a system has none.
    bool HeldBack() const { return !_body && _system && isActiveAndEnabled(); }

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _interpolation = false;
    bool _neverSleep = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    bool _centerOfMassSet = false;
    Vector3 _centerOfMass{0.0f};
    std::vector<Collider*> _colliders;
    PhysicsBody* _body = nullptr;
    PhysicsSystem* _system = nullptr;
    Vector3 _syncedPosition{0.0f};
    Quaternion _syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t _syncedVersion = 0;  // the transform's worldVersion when the body last matched it
    bool _movedByCode = false;         // MovePosition or MoveRotation since the last step
};

}  // namespace engine
