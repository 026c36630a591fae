/*
 * Appends quads and ribbons to vertex and index buffers that the caller owns. Both builders derive
 * their side directions from the camera's pose, so the result fits only that view and has to be
 * rebuilt when the camera moves. Existing contents are kept, which lets many shapes share one pair
 * of buffers.
 */
#include "engine/render/Billboard.h"

#include <algorithm>

namespace engine {

void Billboard::AddQuad(std::vector<Vertex>& v, std::vector<std::uint32_t>& idx, const CameraProjection& eye,
                        const glm::vec3& centre, const glm::vec2& size, const glm::vec4& color, const glm::vec4& uv,
                        bool upright) {
    glm::vec3 right = eye.Rotation() * glm::vec3(1, 0, 0);
    glm::vec3 up = eye.Rotation() * glm::vec3(0, 1, 0);
    if (upright) {
        up = glm::vec3(0, 1, 0);
        right = glm::cross(up, eye.Forward());  // left-handed: up x forward points right
        const float len = glm::length(right);
        // Looking straight up or down makes the cross product vanish; the world x axis stands in,
        // as dividing by a zero length would give NaN corners.
        right = len > 1e-5f ? right / len : glm::vec3(1, 0, 0);
    }
    const glm::vec3 n = -eye.Forward();
    const glm::vec3 hx = right * (size.x * 0.5f), hy = up * (size.y * 0.5f);
    // Indices count from here: after one quad the base is 4, and the next quad uses 4 to 7.
    const auto base = static_cast<std::uint32_t>(v.size());
    v.push_back({centre - hx - hy, n, {uv.x, uv.y}, color});
    v.push_back({centre - hx + hy, n, {uv.x, uv.w}, color});
    v.push_back({centre + hx + hy, n, {uv.z, uv.w}, color});
    v.push_back({centre + hx - hy, n, {uv.z, uv.y}, color});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Billboard::AddRibbon(std::vector<Vertex>& v, std::vector<std::uint32_t>& idx, const CameraProjection& eye,
                          const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                          const std::vector<glm::vec4>& colors) {
    if (points.size() < 2) return;
    const auto base = static_cast<std::uint32_t>(v.size());
    float length = 0.0f, total = 0.0f;
    // The full length is needed before the first vertex so that u can run from 0 to 1. Segments of
    // 1 m and 3 m give u = 0, 0.25 and 1.
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Inner points take their direction from both neighbours, which bends the ribbon smoothly;
        // the end points use their single segment.
        const glm::vec3 prev = points[i == 0 ? 0 : i - 1];
        const glm::vec3 next = points[std::min(i + 1, points.size() - 1)];
        glm::vec3 along = next - prev;
        if (glm::length(along) < 1e-6f) along = glm::vec3(1, 0, 0);
        const glm::vec3 toEye = eye.Position() - points[i];
        glm::vec3 side = glm::cross(along, toEye);
        // A line pointing at the eye has no sideways direction. World up is tried next, then the x
        // axis for vertical lines, so normalize does not receive a zero vector.
        if (glm::length(side) < 1e-6f) side = glm::cross(along, glm::vec3(0, 1, 0));
        if (glm::length(side) < 1e-6f) side = glm::vec3(1, 0, 0);
        side = glm::normalize(side);
        const float w = widths.empty() ? 0.1f : widths[std::min(i, widths.size() - 1)];
        const glm::vec4 c = colors.empty() ? glm::vec4(1.0f) : colors[std::min(i, colors.size() - 1)];
        if (i > 0) length += glm::length(points[i] - points[i - 1]);
        const float u = total > 0.0f ? length / total : 0.0f;
        const glm::vec3 n = glm::length(toEye) > 1e-6f ? glm::normalize(toEye) : glm::vec3(0, 1, 0);
        v.push_back({points[i] - side * (w * 0.5f), n, {u, 0}, c});
        v.push_back({points[i] + side * (w * 0.5f), n, {u, 1}, c});
    }
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        // Each point made two vertices. With base 0, segment 1 starts at a = 2 and gives triangles
        // 2, 3, 5 and 2, 5, 4.
        const std::uint32_t a = base + i * 2;
        idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

}  // namespace engine
