/*
 * Keeps the capsule's radius, height and axis in range and scales them into a shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) return;
    _radius = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height)) return;
    _height = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    _direction = std::clamp(direction, 0, 2);
    ShapeChanged();
}

ShapeDesc CapsuleCollider::LocalShape(const Vector3& scale) const {
    const Vector3 s = glm::abs(scale);
    const float along = s[_direction];
    // The cross-section stays round, so the larger cross scale sets the radius: direction 1 with
    // scale (2, 3, -4) turns radius 0.5 into 2 and height 2 into 6.
    const float across = _direction == 0 ? std::max(s.y, s.z) : _direction == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    return ShapeDesc::Capsule(_radius * across, _height * along, _direction, center() * scale);
}

}  // namespace engine
