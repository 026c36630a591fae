#pragma once
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/RenderSystem.h"

namespace engine {

/// A ribbon left behind a moving object (skid streaks, light trails). Points older than `time`
/// seconds of game time fade out and are dropped.
class TrailRenderer : public Component, public RenderSource {
public:
    /// Fields: "time", "minVertexDistance", "startWidth", "endWidth", "startColor", "endColor", "emitting".
    static void Reflect(TypeBuilder<TrailRenderer>& type);
    TrailRenderer();

    float time = 1.0f;               ///< seconds a point lives
    float minVertexDistance = 0.1f;  ///< metres moved before a new point is laid
    float startWidth = 0.3f;         ///< at the object
    float endWidth = 0.0f;           ///< at the oldest point
    ColorGradient colorGradient{glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)};
    bool emitting = true;

    /// Forgets every point.
    void Clear() { _points.clear(); }
    int positionCount() const { return static_cast<int>(_points.size()); }
    Material& material() { return _material; }

    void CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) override;

protected:
    void Awake() override;
    void OnEnable() override { RenderRegistry::Add(static_cast<RenderSource*>(this)); }
    void OnDisable() override { RenderRegistry::Remove(static_cast<RenderSource*>(this)); }
    void LateUpdate() override;

private:
    struct Point {
        glm::vec3 position;
        float born;
    };
    Material _material;
    Mesh _mesh;
    std::deque<Point> _points;
    Color _startColor = Color::White();
    Color _endColor{1.0f, 1.0f, 1.0f, 0.0f};
};

}  // namespace engine
