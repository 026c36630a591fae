#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderSystem.h"

namespace engine {

/// A polyline drawn as a flat ribbon turned towards the main camera: GPS routes, guide lines.
class LineRenderer : public Component, public RenderSource {
public:
    /// Fields: "positions", "useWorldSpace", "loop", "startWidth", "endWidth", "startColor", "endColor".
    static void Reflect(TypeBuilder<LineRenderer>& type);
    LineRenderer();

    /// Points in world space (useWorldSpace) or in the object's local space.
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPosition(int index, const Vector3& p);
    Material& material() { return _material; }

    void CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) override;

protected:
    void OnEnable() override { RenderRegistry::Add(static_cast<RenderSource*>(this)); }
    void OnDisable() override { RenderRegistry::Remove(static_cast<RenderSource*>(this)); }

private:
    Material _material;
    Mesh _mesh;
};

}  // namespace engine
