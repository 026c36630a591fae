#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderSystem.h"

namespace engine {

/// A camera on a game object: it looks along the object's forward (+Z) and draws what its culling
/// mask lets through, in depth order with the other cameras. The conversions between world and
/// screen points read the transform as it is now, so they are right even between frames.
class Camera : public Component, public PreRenderListener {
public:
    /// Fields a scene document may set: "fieldOfView", "orthographic", "orthographicSize",
    /// "nearClipPlane", "farClipPlane", "depth", "clearFlags", "backgroundColor", "cullingMask"
    /// (-1 for every layer), "rect" ([x, y, width, height], 0..1).
    static void Reflect(TypeBuilder<Camera>& type);

    /// The first enabled camera tagged "MainCamera" (the player's view), or null.
    static Camera* main();
    /// Every enabled camera, by depth.
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool on) { _orthographic = on; }
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float metres) { _nearClipPlane = metres; }
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float metres) { _farClipPlane = metres; }
    /// Normalised viewport rectangle (0..1, origin bottom left).
    Rect rect() const { return Rect{_rect.x, _rect.y, _rect.z, _rect.w}; }
    void SetRect(const Rect& r) { _rect = Vector4(r.x, r.y, r.width, r.height); }
    float depth() const { return _depth; }
    void SetDepth(float d) { _depth = d; }
    ClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(ClearFlags f) { _clearFlags = f; }
    /// Draws after the overlay canvases instead of before them (see CameraView).
    bool drawOverOverlays() const { return _drawOverOverlays; }
    void SetDrawOverOverlays(bool over) { _drawOverOverlays = over; }
    /// Draws the 3D pass in shades of grey (backdrop included).
    bool grayscale() const { return _grayscale; }
    void SetGrayscale(bool on) { _grayscale = on; }
    const Color& backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& c) { _backgroundColor = c; }
    std::uint32_t cullingMask() const { return static_cast<std::uint32_t>(_cullingMask); }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = static_cast<std::int32_t>(mask); }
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

    /// The renderer's view of this camera, brought up to date with the settings and the transform.
    const CameraView& view() const;

    void OnPreRender() override { view(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    float _depth = 0.0f;
    ClearFlags _clearFlags = ClearFlags::Skybox;
    bool _drawOverOverlays = false;
    bool _grayscale = false;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::int32_t _cullingMask = -1;
    Vector4 _rect{0.0f, 0.0f, 1.0f, 1.0f};
    mutable CameraView _view;
};

}  // namespace engine
