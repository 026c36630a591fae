/*
 * Keeps the box size finite and non-negative, and scales it into a shape.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(size.z)) return;
    _size = glm::abs(size);
    ShapeChanged();
}

ShapeDesc BoxCollider::LocalShape(const Vector3& scale) const {
    // Half extents: size 2 under scale -3 gives 3, while the centre keeps the sign and is
    // mirrored.
    return ShapeDesc::Box(glm::abs(_size * scale) * 0.5f, center() * scale);
}

}  // namespace engine
