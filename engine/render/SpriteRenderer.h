#pragma once
#include <memory>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TransformWatcher.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderSystem.h"

namespace engine {

/// How a sprite turns.
enum class BillboardMode {
    None,     ///< a flat quad in the object's XY plane
    Facing,   ///< always faces the main camera (glows, markers)
    Upright,  ///< turns about the vertical only (signs, trees)
};

/// A picture on a quad, unlit and blended, `size` metres across (times the object's scale). A flat
/// sprite (no billboard) that stands still rests in the render registry's grid, as mesh renderers do.
class SpriteRenderer : public Component, public RenderSource, public TransformWatcher {
public:
    /// Fields: "sprite" (a picture path), "color", "size" ([w, h] metres), "billboard" (None, Facing,
    /// Upright), "sortingOrder" (higher draws later, on top), "cullDistance" (metres; 0 draws it as
    /// far as the camera sees).
    static void Reflect(TypeBuilder<SpriteRenderer>& type);
    SpriteRenderer();

    const std::shared_ptr<const Texture>& sprite() const { return _material.mainTexture; }
    void SetSprite(std::shared_ptr<const Texture> texture) { _material.mainTexture = std::move(texture); }
    /// The colour drawn; before the sprite's Awake, the authored one (a parent's Awake or OnEnable,
    /// which run first, reads what the template says).
    Color color() const { return _colorSet ? ToColor(_material.color) : _authoredColor; }
    void SetColor(const Color& c) {
        _material.color = ToVec4(c);
        _colorSet = true;
    }
    /// Metres across, times the object's scale.
    Vector2 size() const { return _size; }
    void SetSize(const Vector2& size);
    BillboardMode billboard() const { return _billboard; }
    void SetBillboard(BillboardMode mode);
    void SetSortingOrder(int order) { _sortingOrder = order; _material.renderQueue = RenderQueue::Transparent + order; }
    Material& material() { return _material; }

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
    Material _material;
    Mesh _mesh;
    AssetRef<Texture> _spritePath;
    Color _authoredColor = Color::White();
    bool _colorSet = false;  // the material holds the colour: authored (at Awake) or set since
    int _sortingOrder = 0;
    Vector2 _size{1.0f, 1.0f};
    BillboardMode _billboard = BillboardMode::None;
    float _cullDistance = 0.0f;

    // A flat sprite's world matrix and box as of its transform's last change (lamps never move).
    std::uint64_t _placedVersion = 0;
    glm::vec2 _placedSize{0.0f};
    glm::mat4 _placedModel{1.0f};
    Bounds _placedBounds;
};

}  // namespace engine
