/*
 * Mirrors a camera component into the view that the renderer draws from. Enabling registers the
 * address of that view and disabling takes it out again, so the renderer holds it only in between.
 * The component's fields are the source: the view is refilled from them whenever it is asked for,
 * and the size, projection and visibility queries all go through that refill. Their answers
 * therefore follow the current fields and transform, even between frames. A shared list of enabled
 * cameras serves the static lookups.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<Camera*>& Live() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Live()) {
        // The lowest depth wins among tagged cameras; the strict comparison lets the one enabled
        // first win a tie.
        if (c->CompareTag("MainCamera") && (!best || c->depth() < best->depth())) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    // Sorting a copy leaves the shared list in enabling order, and the stable sort keeps that
    // order for cameras of equal depth.
    std::vector<Camera*> out = Live();
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void Camera::OnEnable() {
    Live().push_back(this);
    RenderRegistry::Add(&_view);
    // The cast selects the listener base, whose address may differ from `this`. OnDisable must use
    // the same cast to remove the same pointer.
    RenderRegistry::Add(static_cast<PreRenderListener*>(this));
    if (CompareTag("MainCamera")) {
        if (RenderSystem* rs = RenderSystem::Current()) rs->SetMainCamera(&_view);
    }
}

void Camera::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    RenderRegistry::Remove(&_view);
    RenderRegistry::Remove(static_cast<PreRenderListener*>(this));
    // Compare with the camera that was set, not the one MainCamera() falls back to: once this view
    // has left the registry the fallback is another camera, and the stale pointer would stay behind.
    if (RenderSystem* rs = RenderSystem::Current()) rs->ForgetMainCamera(&_view);
}

void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::_fieldOfView)
        .Field("orthographic", &Camera::_orthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("nearClipPlane", &Camera::_nearClipPlane)
        .Field("farClipPlane", &Camera::_farClipPlane)
        .Field("depth", &Camera::_depth)
        .Field("clearFlags", &Camera::_clearFlags)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("cullingMask", &Camera::_cullingMask)
        .Field("drawOverOverlays", &Camera::_drawOverOverlays)
        .Field("grayscale", &Camera::_grayscale)
        .Field("rect", &Camera::_rect);
}

const CameraView& Camera::view() const {
    // A const method may write here because the view is only a cache of the fields. Code that
    // keeps the reference sees it change at the next call.
    CameraProjection& p = _view.projection;
    p.fieldOfView = _fieldOfView;
    p.orthographic = _orthographic;
    p.orthographicSize = _orthographicSize;
    p.nearClip = _nearClipPlane;
    p.farClip = _farClipPlane;
    p.viewport = rect();
    _view.depth = _depth;
    _view.clearFlags = _clearFlags;
    _view.drawOverOverlays = _drawOverOverlays;
    _view.grayscale = _grayscale;
    _view.backgroundColor = ToVec4(_backgroundColor);
    _view.cullingMask = cullingMask();
    _view.projection.SetPose(transform()->position(), transform()->rotation());
    // A camera drawing into a texture takes its pixel size from that texture, not from the screen.
    // With neither a texture nor a render system, the projection keeps the size it had.
    if (_view.targetTexture) {
        _view.projection.SetScreenSize(_view.targetTexture->Width(), _view.targetTexture->Height());
    } else if (RenderSystem* rs = RenderSystem::Current()) {
        const glm::ivec2 s = rs->Backend().ScreenSize();
        _view.projection.SetScreenSize(s.x, s.y);
    }
    _view.enabled = isActiveAndEnabled();
    return _view;
}

// The cast drops the fraction, so a rectangle 480.6 pixels wide reports 480.
int Camera::pixelWidth() const { return static_cast<int>(view().projection.PixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(view().projection.PixelRect().height); }
float Camera::aspect() const { return view().projection.Aspect(); }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return view().projection.WorldToScreenPoint(world); }
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return view().projection.ScreenToWorldPoint(screen); }
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const { return view().projection.WorldToViewportPoint(world); }
// Only x and y choose the ray; the depth in `screen` is dropped.
Ray Camera::ScreenPointToRay(const Vector3& screen) const { return view().projection.ScreenPointToRay(glm::vec2(screen)); }
bool Camera::CanSee(const Bounds& bounds, int layer) const { return RenderSystem::IsVisible(view(), bounds, layer); }

}  // namespace engine
