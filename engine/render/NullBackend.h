#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

/// Draws nothing. Everything the game reads back (bounds, visibility, screen points) is computed by
/// the shared code above the backend, so headless runs answer the same as windowed ones.
class NullBackend : public RenderBackend {
public:
    explicit NullBackend(int width = 1280, int height = 720) : _size(width, height) {}

    const char* Name() const override { return "null"; }
    glm::ivec2 ScreenSize() const override { return _size; }
    void SetScreenSize(int width, int height) { _size = glm::ivec2(width, height); }
    void BeginFrame() override { ++_frames; }
    /// Counts one call per run of equal mesh and material, as the GL backend would batch them.
    int DrawPass(const CameraPass& pass, const SceneLighting& lighting) override;
    bool ReadPixels(Image&) override { return false; }
    void Present() override {}

    long Frames() const { return _frames; }
    /// Copies of the items of the last pass, in the order they would have been drawn.
    const std::vector<DrawItem>& LastPass() const { return _lastPass; }

private:
    std::vector<DrawItem> _lastPass;
    glm::ivec2 _size;
    long _frames = 0;
};

}  // namespace engine
