#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere collider; the object's largest scale axis scales the radius.
class SphereCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    ShapeDesc LocalShape(const Vector3& scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
