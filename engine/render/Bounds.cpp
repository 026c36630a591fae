/*
 * Grows, tests and transforms boxes held as centre and half sizes, going through corners only to
 * rebuild them.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace engine {

Bounds Bounds::FromMinMax(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 lo = glm::min(a, b);
    const glm::vec3 hi = glm::max(a, b);
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

// A default box is a point at the origin, not an empty box, so growing one keeps the origin
// inside.
void Bounds::Encapsulate(const glm::vec3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const glm::vec3& point) const {
    const glm::vec3 d = glm::abs(point - _center);
    return d.x <= _extents.x && d.y <= _extents.y && d.z <= _extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const glm::vec3 d = glm::abs(other._center - _center);
    // Boxes meet when, on all three axes, their centres are no further apart than their half sizes
    // together.
    const glm::vec3 r = _extents + other._extents;
    return d.x <= r.x && d.y <= r.y && d.z <= r.z;
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    // Arvo's method: the new half size is |M3x3| times the old one, so rotated boxes stay tight.
    const glm::vec3 c = glm::vec3(m * glm::vec4(_center, 1.0f));
    glm::vec3 e(0.0f);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // glm indexes the column first. A quarter turn about y makes extents (1, 2, 3) into
            // (3, 2, 1).
            e[row] += std::fabs(m[col][row]) * _extents[col];
        }
    }
    Bounds b;
    b._center = c;
    b._extents = e;
    return b;
}

}  // namespace engine
