#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/CameraProjection.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Builds camera-facing geometry: sprites that turn to the eye, ribbons for lines and trails.
/// The geometry is in world space (draw it with an identity model matrix).
class Billboard {
public:
    /// Appends a quad of `size` metres centred at `centre` facing the camera, with uv rect
    /// (u0, v0)-(u1, v1) and `color`. `upright` keeps it vertical (trees, signs) instead of facing fully.
    static void AddQuad(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const CameraProjection& eye,
                        const glm::vec3& centre, const glm::vec2& size, const glm::vec4& color,
                        const glm::vec4& uvRect = {0, 0, 1, 1}, bool upright = false);
    /// Appends a ribbon through `points` of the given widths and colours (one per point; missing
    /// entries repeat the last), turned so its flat side faces the camera.
    static void AddRibbon(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const CameraProjection& eye,
                          const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                          const std::vector<glm::vec4>& colors);
};

}  // namespace engine
