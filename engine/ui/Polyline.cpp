/*
 * Draws a line as one quad per segment and tests pointer hits against the same segments. Drawing
 * first computes an offset for each point, then builds the quads from those offsets, so
 * neighbouring quads share an edge and leave no gap at a corner. Hit testing ignores the mitres
 * and measures the distance to the bare segments in the element's own units.
 */
#include "engine/ui/Polyline.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

glm::vec2 Normal(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    // Points that coincide have no direction; a zero normal avoids dividing by zero.
    return len > 1e-6f ? glm::vec2(-d.y, d.x) / len : glm::vec2(0.0f);
}

}  // namespace

void Polyline::Populate(GraphicContext& ctx) const {
    const RectTransform* rt = rectTransform();
    const std::size_t n = points.size();
    if (!rt || n < 2 || thickness <= 0.0f) return;
    ctx.list->SetState(nullptr, false, ctx.clipped, ctx.clip);
    const Color c = Tinted(color, ctx.tint);
    const float half = thickness * 0.5f;
    // Offset of each point: the mitre of its two segments, capped so sharp turns do not spike.
    std::vector<glm::vec2> offset(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasPrev = i > 0 || closed;
        const bool hasNext = i + 1 < n || closed;
        const glm::vec2 nIn = hasPrev ? Normal(points[(i + n - 1) % n], points[i]) : glm::vec2(0.0f);
        const glm::vec2 nOut = hasNext ? Normal(points[i], points[(i + 1) % n]) : glm::vec2(0.0f);
        glm::vec2 m = nIn + nOut;
        // When the line doubles straight back, the two normals cancel out and one segment's normal
        // is used alone.
        if (glm::length(m) < 1e-6f) m = hasNext ? nOut : nIn;
        m = glm::length(m) > 1e-6f ? glm::normalize(m) : glm::vec2(0.0f);
        // A right-angle turn gives about 0.71, so the offset is 1.41 times half the thickness; the
        // floor of 0.25 limits it to 4 times.
        const float cosHalf = std::max(glm::dot(m, hasNext ? nOut : nIn), 0.25f);
        offset[i] = m * (half / cosHalf);
    }
    const std::size_t segments = closed ? n : n - 1;
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (std::size_t s = 0; s < segments; ++s) {
        const std::size_t a = s, b = (s + 1) % n;
        const glm::vec2 corners[4] = {rt->LocalToCanvas(points[a] - offset[a]), rt->LocalToCanvas(points[b] - offset[b]),
                                      rt->LocalToCanvas(points[b] + offset[b]), rt->LocalToCanvas(points[a] + offset[a])};
        ctx.list->AddQuad(corners, uvs, c);
    }
}

bool Polyline::Raycast(glm::vec2 canvasPoint) const {
    const RectTransform* rt = rectTransform();
    if (!rt || points.size() < 2) return false;
    const glm::vec2 p = rt->CanvasToLocal(canvasPoint);
    const std::size_t n = points.size();
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        const glm::vec2 a = points[s], b = points[(s + 1) % n];
        const glm::vec2 d = b - a;
        const float len2 = glm::dot(d, d);
        // Clamping keeps the nearest point between the segment's ends, which rounds the hit area
        // there; a segment without length is tested as a dot.
        const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
        if (glm::length(p - (a + d * t)) <= thickness * 0.5f) return true;
    }
    return false;
}

}  // namespace engine
