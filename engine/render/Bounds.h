#pragma once
#include <glm/glm.hpp>

namespace engine {

/// An axis-aligned box given by its centre and half sizes, in the game's frame.
class Bounds {
public:
    Bounds() = default;
    Bounds(const glm::vec3& center, const glm::vec3& size) : _center(center), _extents(size * 0.5f) {}

    /// The box spanning two corners (in any order).
    static Bounds FromMinMax(const glm::vec3& a, const glm::vec3& b);

    const glm::vec3& Center() const { return _center; }
    const glm::vec3& Extents() const { return _extents; }
    glm::vec3 Size() const { return _extents * 2.0f; }
    glm::vec3 Min() const { return _center - _extents; }
    glm::vec3 Max() const { return _center + _extents; }

    /// Grows the box to hold `point`.
    void Encapsulate(const glm::vec3& point);
    /// Grows the box to hold `other`.
    void Encapsulate(const Bounds& other);
    /// True when `point` lies inside or on the box.
    bool Contains(const glm::vec3& point) const;
    /// True when the two boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    /// Squared distance from `point` to the nearest point of the box (0 inside).
    float SqrDistance(const glm::vec3& point) const {
        // Inline: the renderer asks it for every item of every camera each frame.
        const glm::vec3 d = glm::max(glm::abs(point - _center) - _extents, glm::vec3(0.0f));
        return glm::dot(d, d);
    }
    /// The axis-aligned box around this box moved by `m` (tight for rotations: uses |m| on the extents).
    Bounds Transformed(const glm::mat4& m) const;

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _extents{0.0f};
};

}  // namespace engine
