#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A box collider; `size` is the full size along each local axis.
class BoxCollider : public Collider {
public:
    /// Fields that templates and scenes may set.
    static void Reflect(TypeBuilder<BoxCollider>& type);

    Vector3 size() const { return _size; }
    void SetSize(const Vector3& size);
    ShapeDesc LocalShape(const Vector3& scale) const override;

private:
    Vector3 _size{1.0f};
};

}  // namespace engine
