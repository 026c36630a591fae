#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule collider: `height` end to end including the caps, along local `direction`
/// (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
public:
    /// Fields that templates and scenes may set.
    static void Reflect(TypeBuilder<CapsuleCollider>& type);

    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    void SetDirection(int direction);
    ShapeDesc LocalShape(const Vector3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
