#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere collider; the object's largest scale axis scales the radius.
class SphereCollider : public Collider {
public:
    /// Fields that templates and scenes may set.
    static void Reflect(TypeBuilder<SphereCollider>& type);

    float radius() const { return _radius; }
    void SetRadius(float radius);
    ShapeDesc LocalShape(const Vector3& scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
