#pragma once

namespace engine {

class RenderBackend;
struct CameraView;

/// Draws on top of the 3D passes (the interface canvases). The render system calls it right after
/// each camera's pass with that camera, and once more after every pass with null.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual void DrawOverlay(RenderBackend& backend, const CameraView* camera) = 0;
};

}  // namespace engine
