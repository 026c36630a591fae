#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An RGBA8 picture kept on the CPU (rows bottom-up, as OpenGL reads them); backends upload it by id.
/// A render target is a texture a camera draws into instead of the screen.
class Texture {
public:
    Texture(int width, int height, bool renderTarget = false);

    /// Loads a PNG/JPEG through SDL2_image. Null with a logged error when the file is missing or bad.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path);
    /// A one-colour 1x1 texture (the default white texture of materials).
    static std::shared_ptr<Texture> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsRenderTarget() const { return _renderTarget; }
    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }

    /// Bottom-up rows of width * 4 bytes.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    /// Replaces the pixels; false (nothing changed) when `rgba` is not width * height * 4 bytes.
    bool SetPixels(std::vector<std::uint8_t> rgba);

    std::string name;
    bool filterLinear = true;
    bool repeat = true;
    bool mipmaps = false;  ///< smaller copies for far, slanted surfaces (repeating patterns would shimmer)

private:
    int _width;
    int _height;
    bool _renderTarget;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _id;
    std::uint64_t _version = 1;
};

}  // namespace engine
