#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

/// Draws a mesh at its object's transform with one material (or one per sub-mesh in time; today one).
/// Renderers sharing a mesh and material draw as one instanced batch.
class MeshRenderer : public Component, public RenderSource {
public:
    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    /// The shared material (changing it changes every renderer that shares it).
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); _ownCopy = false; }
    /// This renderer's own material: copied from the shared one on first use, so changes stay here.
    Material& material();

    /// World-space box around the mesh as the object stands now.
    Bounds bounds() const;
    /// True when some camera drew it in the last frame.
    bool isVisible() const { return WasVisibleLastFrame(); }

    void CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) override;

protected:
    void OnEnable() override { RenderRegistry::Add(static_cast<RenderSource*>(this)); }
    void OnDisable() override { RenderRegistry::Remove(static_cast<RenderSource*>(this)); }

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    bool _ownCopy = false;
};

}  // namespace engine
