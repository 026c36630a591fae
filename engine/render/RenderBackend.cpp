/*
 * Reads pixels by top-left coordinates from bottom-up rows: with height 4, y 0 becomes row 3;
 * outside coordinates give transparent black.
 */
#include "engine/render/RenderBackend.h"

namespace engine {

glm::u8vec4 Image::PixelFromTop(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);
    const std::size_t i = (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return glm::u8vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

}  // namespace engine
