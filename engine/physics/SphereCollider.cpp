/*
 * Keeps a radius that is finite and not negative, and scales it into a ball.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) return;
    _radius = std::abs(radius);
    ShapeChanged();
}

ShapeDesc SphereCollider::LocalShape(const Vector3& scale) const {
    const Vector3 s = glm::abs(scale);
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; the centre keeps the sign.
    return ShapeDesc::Sphere(_radius * std::max({s.x, s.y, s.z}), center() * scale);
}

}  // namespace engine
