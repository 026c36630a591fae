#pragma once
#include <cstdint>
#include "engine/core/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyOwner.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsBody;
class PhysicsSystem;
class Rigidbody;

/// Base of the collider components. A collider under a `Rigidbody` (on its object or a child)
/// becomes one shape of that body; any other collider is static, with a body of its own that
/// follows its transform. A trigger always has its own body: it reports overlaps, never pushes.
class Collider : public Component, public BodyOwner {
public:
    /// Fields that templates and scenes may set.
    static void Reflect(TypeBuilder<Collider>& type);

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    const PhysicsMaterial& material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);
    /// Centre of the shape in the object's local frame.
    Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center);
    /// The rigidbody this collider is a shape of, or null.
    Rigidbody* attachedRigidbody() const { return _rigidbody; }
    /// The point of this collider nearest to `point` (itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    /// The physics body holding this collider (its own, or its rigidbody's); null while disabled.
    PhysicsBody* body() const;

    /// The shape in this object's frame, with the object's scale applied.
    virtual ShapeDesc LocalShape(const Vector3& scale) const = 0;

    Collider* ColliderAt(int index) const override;
    Rigidbody* OwnerRigidbody() const override { return nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Subclasses call this when their size changes.
    void ShapeChanged();

private:
    friend class Rigidbody;
    friend class PhysicsSystem;

    void CreateOwnBody();
    void DestroyOwnBody();
    void Attach();  // to a rigidbody, or a body of its own
    bool Live() const { return isActiveAndEnabled(); }

    bool _isTrigger = false;
    PhysicsMaterial _material;
    Vector3 _center{0.0f};
    Rigidbody* _rigidbody = nullptr;
    PhysicsBody* _body = nullptr;  // own body only
    PhysicsSystem* _system = nullptr;
    Vector3 _syncedPosition{0.0f};
    Quaternion _syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t _syncedVersion = 0;  // the transform's worldVersion when the body last matched it
};

}  // namespace engine
