#pragma once
#include <memory>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TransformWatcher.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderSystem.h"

namespace engine {

/// Draws a mesh at its object's transform with one material. Renderers sharing a mesh and material
/// draw as one instanced batch, so a street of equal boxes costs one draw call.
/// A renderer that has stood still for `kStillFrames` collected frames rests in the render
/// registry's grid and watches its transform for the next move instead of checking it each frame.
class MeshRenderer : public Component, public RenderSource, public TransformWatcher {
public:
    /// Fields a document may set: "mesh" (a built-in name such as "Box", or an OBJ path), "material"
    /// (a material asset path), or, without one, the inline "color", "texture", "textureOffset",
    /// "textureScale", "emission", "transparent", "lit" and "renderQueue" (renderers with equal inline
    /// settings share one material), and "cullDistance" (metres; 0 draws it as far as the camera sees).
    static void Reflect(TypeBuilder<MeshRenderer>& type);

    const std::shared_ptr<const Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    /// The shared material (changing the material asset changes every renderer that shares it).
    const std::shared_ptr<const Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    /// This renderer's own material: copied from the shared one on first use, so changes stay here.
    Material& material();

    /// World-space box around the mesh as the object stands now.
    Bounds bounds() const;
    /// True when some camera drew it in the last frame.
    bool isVisible() const { return WasVisibleLastFrame(); }
    /// Cameras farther than this from it (metres) leave it out; 0 leaves it to the far plane.
    float cullDistance() const { return _cullDistance; }
    void SetCullDistance(float metres);

    void CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) override;

protected:
    void Awake() override;
    void OnEnable() override { RenderRegistry::Add(static_cast<RenderSource*>(this)); }
    void OnDisable() override;
    bool Rest(Bounds& bounds, float& cullDistance) override;
    void OnTransformMoved(Transform& transform) override;

private:
    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<const Material> _material;
    std::shared_ptr<Material> _own;

    // As authored in documents; resolved in Awake.
    AssetRef<Mesh> _meshPath;
    AssetRef<Material> _materialPath;
    Color _color{0.8f, 0.8f, 0.8f, 1.0f};
    AssetRef<Texture> _texture;
    Vector2 _textureOffset{0.0f, 0.0f};
    Vector2 _textureScale{1.0f, 1.0f};
    Color _emission{0.0f, 0.0f, 0.0f, 1.0f};
    bool _transparent = false;
    bool _lit = true;
    int _renderQueue = -1;
    float _cullDistance = 0.0f;

    // The world matrix and box as of the transform's and mesh's last change: most of a city never
    // moves, and walking the parent chain for each renderer each frame was most of the collect.
    std::uint64_t _placedVersion = 0;
    const Mesh* _placedMesh = nullptr;
    std::uint64_t _placedMeshVersion = 0;
    glm::mat4 _placedModel{1.0f};
    Bounds _placedBounds;
    void Place();
};

}  // namespace engine
