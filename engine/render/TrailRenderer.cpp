/*
 * Records where an object has been as timestamped points and turns them into a ribbon mesh for the
 * renderer. LateUpdate maintains the queue, oldest point first, and CollectDraws reads it to
 * rebuild the mesh and emit at most one draw item.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Billboard.h"

namespace engine {

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::_startColor)
        .Field("endColor", &TrailRenderer::_endColor)
        .Field("emitting", &TrailRenderer::emitting);
}

// Replaces the whole gradient with one built from the two reflected colours, so a gradient
// assigned before Awake is lost.
void TrailRenderer::Awake() { colorGradient = ColorGradient(ToVec4(_startColor), ToVec4(_endColor)); }

TrailRenderer::TrailRenderer() : _material("Trail") {
    _material.lit = false;
    _material.transparent = true;
    _material.doubleSided = true;
}

// Points are appended in time order, so expiry only has to look at the front. It runs before the
// emitting check, letting an existing trail die out after emission stops.
void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    while (!_points.empty() && now - _points.front().born > time) _points.pop_front();
    if (!emitting) return;
    const glm::vec3 p = transform()->position();
    if (_points.empty() || glm::length(p - _points.back().position) >= minVertexDistance) _points.push_back({p, now});
}

void TrailRenderer::CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) {
    if (_points.empty()) return;
    const float now = Time::time();
    std::vector<glm::vec3> pts;
    std::vector<float> widths;
    std::vector<glm::vec4> colors;
    // With time 2 and a point born 0.5 s ago, age is 0.25, so widths 0.3 to 0 give 0.225.
    auto add = [&](const glm::vec3& p, float born) {
        // 0 at the object, 1 at a point about to expire.
        const float age = time > 0.0f ? glm::clamp((now - born) / time, 0.0f, 1.0f) : 1.0f;
        pts.push_back(p);
        widths.push_back(glm::mix(startWidth, endWidth, age));
        colors.push_back(colorGradient.Evaluate(age));
    };
    for (const Point& p : _points) add(p.position, p.born);
    // Joins the ribbon to the object even when it has moved less than minVertexDistance since the
    // last point.
    if (emitting) add(transform()->position(), now);
    if (pts.size() < 2) return;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    Billboard::AddRibbon(v, idx, eye.projection, pts, widths, colors);
    _mesh.Set(std::move(v), std::move(idx));
    DrawItem d;
    d.mesh = &_mesh;
    d.material = &_material;
    d.worldBounds = _mesh.LocalBounds();
    d.layer = gameObject()->layer();
    out.push_back(d);
}

}  // namespace engine
