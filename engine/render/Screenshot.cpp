/*
 * Writes a picture whose first row is the bottom one as a PNG. The buffer is checked, copied
 * upside down into an SDL surface, encoded under a temporary name and then renamed to the target,
 * and each failure on the way is logged and returns false.
 */
#include "engine/render/Screenshot.h"

#include <cstring>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

bool Screenshot::SavePng(const Image& image, const std::filesystem::path& path) {
    const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        Log::Error(fmt::format("Screenshot: nothing to save to {}", path.string()));
        return false;
    }
    // ABGR8888 names the channels from the high bits down, so on a little-endian machine the bytes
    // lie as R, G, B, A and rows can be copied unchanged.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        Log::Error(fmt::format("Screenshot: {}", SDL_GetError()));
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    SDL_LockSurface(s);
    for (int y = 0; y < image.height; ++y) {
        // SDL may pad its rows, so the target steps by pitch while the source steps by rowBytes.
        // With height 3, y = 0 takes source row 2.
        auto* dst = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch);
        std::memcpy(dst, image.rgba.data() + static_cast<std::size_t>(image.height - 1 - y) * rowBytes, rowBytes);
    }
    SDL_UnlockSurface(s);
    std::filesystem::path tmp = path;
    tmp += ".part";
    const bool ok = IMG_SavePNG(s, tmp.string().c_str()) == 0;
    SDL_FreeSurface(s);
    std::error_code ec;
    if (!ok) {
        Log::Error(fmt::format("Screenshot: cannot write {}: {}", path.string(), IMG_GetError()));
        std::filesystem::remove(tmp, ec);
        return false;
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        Log::Error(fmt::format("Screenshot: cannot rename to {}: {}", path.string(), ec.message()));
        // This reuses `ec`, so the rename's message has to be logged first.
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
