#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

/// A camera on a game object: it looks along the object's forward (+Z) and draws what its culling
/// mask lets through, in depth order with the other cameras. The conversions between world and
/// screen points read the transform as it is now, so they are right even between frames.
class Camera : public Component, public PreRenderListener {
public:
    /// The first enabled camera tagged "MainCamera" (the player's view), or null.
    static Camera* main();
    /// Every enabled camera, by depth.
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return _view.projection.fieldOfView; }
    void SetFieldOfView(float degrees) { _view.projection.fieldOfView = degrees; }
    bool orthographic() const { return _view.projection.orthographic; }
    void SetOrthographic(bool on) { _view.projection.orthographic = on; }
    float orthographicSize() const { return _view.projection.orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _view.projection.orthographicSize = halfHeight; }
    float nearClipPlane() const { return _view.projection.nearClip; }
    void SetNearClipPlane(float metres) { _view.projection.nearClip = metres; }
    float farClipPlane() const { return _view.projection.farClip; }
    void SetFarClipPlane(float metres) { _view.projection.farClip = metres; }
    /// Normalised viewport rectangle (0..1, origin bottom left).
    const Rect& rect() const { return _view.projection.viewport; }
    void SetRect(const Rect& r) { _view.projection.viewport = r; }
    float depth() const { return _view.depth; }
    void SetDepth(float d) { _view.depth = d; }
    ClearFlags clearFlags() const { return _view.clearFlags; }
    void SetClearFlags(ClearFlags f) { _view.clearFlags = f; }
    const glm::vec4& backgroundColor() const { return _view.backgroundColor; }
    void SetBackgroundColor(const glm::vec4& c) { _view.backgroundColor = c; }
    std::uint32_t cullingMask() const { return _view.cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _view.cullingMask = mask; }
    const std::shared_ptr<Texture>& targetTexture() const { return _view.targetTexture; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { _view.targetTexture = std::move(target); }

    /// Pixel size of what it draws into.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    /// True when `bounds` on `layer` is inside this camera's view and mask.
    bool CanSee(const Bounds& bounds, int layer = 0) const;

    /// The renderer's view of this camera, brought up to date with the transform.
    const CameraView& view() const;

    void OnPreRender() override { view(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable CameraView _view;
};

}  // namespace engine
