/*
 * Turns a list of points into a ribbon mesh and hands it out as one draw item. The mesh is rebuilt
 * on each collection, so changes to the public fields show without any notification.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Billboard.h"

namespace engine {

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& type) {
    type.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}

LineRenderer::LineRenderer() : _material("Line") {
    _material.lit = false;
    _material.doubleSided = true;
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    // An index outside the list is ignored; the list never grows here.
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = p;
}

void LineRenderer::CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) {
    if (positions.size() < 2) return;
    std::vector<glm::vec3> pts;
    pts.reserve(positions.size() + 1);
    for (const Vector3& p : positions) pts.push_back(useWorldSpace ? p : transform()->TransformPoint(p));
    // The closing point repeats the first position but takes the end width and colour.
    if (loop) pts.push_back(pts.front());
    std::vector<float> widths;
    std::vector<glm::vec4> colors;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Blends by point index, not by distance: five points give 0, 0.25, 0.5, 0.75 and 1. The
        // size check above keeps the divisor at least 1.
        const float t = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
        widths.push_back(glm::mix(startWidth, endWidth, t));
        colors.push_back(glm::mix(ToVec4(startColor), ToVec4(endColor), t));
    }
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    Billboard::AddRibbon(v, idx, eye.projection, pts, widths, colors);
    _mesh.Set(std::move(v), std::move(idx));
    DrawItem d;
    d.mesh = &_mesh;
    d.material = &_material;
    // The points are already in world space, so the mesh's local bounds serve as world bounds.
    d.worldBounds = _mesh.LocalBounds();
    d.layer = gameObject()->layer();
    out.push_back(d);
}

}  // namespace engine
