#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

/// How a sprite turns.
enum class BillboardMode {
    None,     ///< a flat quad in the object's XY plane
    Facing,   ///< always faces the main camera (particles, glows)
    Upright,  ///< turns about the vertical only (signs, trees)
};

/// A picture on a quad, unlit and blended, `size` metres across (times the object's scale).
class SpriteRenderer : public Component, public RenderSource {
public:
    SpriteRenderer();

    const std::shared_ptr<Texture>& sprite() const { return _material.mainTexture; }
    void SetSprite(std::shared_ptr<Texture> texture) { _material.mainTexture = std::move(texture); }
    const glm::vec4& color() const { return _material.color; }
    void SetColor(const glm::vec4& c) { _material.color = c; }
    glm::vec2 size{1.0f, 1.0f};
    BillboardMode billboard = BillboardMode::None;
    /// Draw order among blended things (higher draws later, on top).
    void SetSortingOrder(int order) { _material.renderQueue = RenderQueue::Transparent + order; }
    Material& material() { return _material; }

    bool isVisible() const { return WasVisibleLastFrame(); }
    void CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) override;

protected:
    void OnEnable() override { RenderRegistry::Add(static_cast<RenderSource*>(this)); }
    void OnDisable() override { RenderRegistry::Remove(static_cast<RenderSource*>(this)); }

private:
    Material _material;
    Mesh _mesh;
};

}  // namespace engine
