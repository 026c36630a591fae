#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderTypes.h"

namespace engine {

/// A picture read back from the screen: rows bottom-up, RGBA8.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at (x, y) counted from the top-left, as image viewers show it.
    glm::u8vec4 PixelFromTop(int x, int y) const;
};

/// Where passes end up. The OpenGL backend draws into the window; the null backend draws nothing
/// so headless runs cost only the shared culling and sorting.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// "opengl" or "null".
    virtual const char* Name() const = 0;
    /// Pixel size of the screen being drawn to.
    virtual glm::ivec2 ScreenSize() const = 0;
    /// Starts a frame.
    virtual void BeginFrame() = 0;
    /// Draws one camera's pass; returns the number of draw calls made.
    virtual int DrawPass(const CameraPass& pass, const SceneLighting& lighting) = 0;
    /// Reads the frame drawn so far (call before Present). False when there is nothing to read.
    virtual bool ReadPixels(Image& out) = 0;
    /// Shows the frame (swaps buffers, waits for the frame cap).
    virtual void Present() = 0;
};

}  // namespace engine
