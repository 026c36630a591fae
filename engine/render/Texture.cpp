/*
 * Holds a picture in memory as four bytes per pixel, bottom row first, made blank, in one colour
 * or from an image file. Pixel changes go through SetPixels, which raises a version number by
 * which a holder of a copy can tell that it is out of date.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::uint64_t NextTextureId() {
    // The counter is atomic, so textures made on different threads still get different ids;
    // counting starts at 1.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

// Sizes below 1 are raised to 1, so Texture(0, 5) becomes 1 by 5 with 20 bytes of opaque white. A
// render target gets no pixels in memory.
Texture::Texture(int width, int height, bool renderTarget)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _renderTarget(renderTarget), _id(NextTextureId()) {
    if (!renderTarget) _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 255);
}

bool Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    // The buffer must match exactly, 16 bytes for 2 by 2; otherwise the old pixels and version
    // stay.
    if (rgba.size() != static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4) return false;
    _pixels = std::move(rgba);
    ++_version;
    return true;
}

std::shared_ptr<Texture> Texture::Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    auto t = std::make_shared<Texture>(1, 1);
    t->SetPixels({r, g, b, a});
    t->name = "solid";
    return t;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path) {
    SDL_Surface* raw = IMG_Load(path.string().c_str());
    if (!raw) {
        Log::Error(fmt::format("Texture: cannot load {}: {}", path.string(), IMG_GetError()));
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    // The source is freed before the result is checked, so a failed conversion does not leak it.
    SDL_FreeSurface(raw);
    if (!rgba) {
        Log::Error(fmt::format("Texture: cannot convert {}: {}", path.string(), SDL_GetError()));
        return nullptr;
    }
    auto t = std::make_shared<Texture>(rgba->w, rgba->h);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Flip: images are stored top-down, textures here bottom-up.
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch);
        // In an image 4 rows high, file row 0 goes to row 3. The surface's pitch may include
        // padding, which the packed buffer leaves out.
        std::memcpy(px.data() + static_cast<std::size_t>(rgba->h - 1 - y) * rowBytes, src, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    t->SetPixels(std::move(px));
    t->name = path.stem().string();
    return t;
}

}  // namespace engine
