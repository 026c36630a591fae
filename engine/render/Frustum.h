#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

/// The six planes of a camera's view volume, used to skip what cannot be seen.
class Frustum {
public:
    /// Planes taken from a view-projection matrix whose clip space has -w <= x, y, z <= w.
    static Frustum FromMatrix(const glm::mat4& viewProjection);

    /// True when some part of `bounds` may be inside (conservative: a box near a corner may pass).
    bool Intersects(const Bounds& bounds) const {
        // Inline: the renderer asks it for every item of every camera each frame.
        for (const glm::vec4& p : _planes) {
            const glm::vec3 n(p);
            const float r = glm::dot(glm::abs(n), bounds.Extents());
            if (glm::dot(n, bounds.Center()) + p.w < -r) return false;
        }
        return true;
    }
    /// True when `point` is inside or on the volume.
    bool Contains(const glm::vec3& point) const;

private:
    std::array<glm::vec4, 6> _planes{};  // inward normals: dot(n, p) + d >= 0 inside
};

}  // namespace engine
