#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiDrawList.h"

namespace engine {

struct CameraView;
class GlyphAtlas;
class Texture;

/// Draws canvas draw lists with OpenGL 3.3 into the current context, blended over what the 3D
/// passes drew: screen canvases in pixels with their clip rectangles as scissors, world-space
/// canvases through their camera with the depth test (so walls hide a world label).
/// Made by the UiSystem only when the render backend is OpenGL.
class UiGlRenderer {
public:
    UiGlRenderer();
    ~UiGlRenderer();
    UiGlRenderer(const UiGlRenderer&) = delete;
    UiGlRenderer& operator=(const UiGlRenderer&) = delete;

    /// False when the shaders did not build (logged); Draw then does nothing.
    bool Ok() const { return _program != 0; }
    /// Draws the lists that belong after `camera`'s pass (null: after every pass).
    void Draw(const std::vector<UiDrawList>& lists, GlyphAtlas& atlas, glm::ivec2 screen, const CameraView* camera);

private:
    struct GpuTexture {
        unsigned id = 0;
        std::uint64_t version = 0;
        long lastUsed = 0;
    };
    unsigned TextureFor(const UiDrawCommand& command, GlyphAtlas& atlas);
    void DrawList(const UiDrawList& list, GlyphAtlas& atlas, const glm::mat4& mvp, bool scissor, glm::ivec2 screen);

    unsigned _program = 0;
    unsigned _vao = 0, _vbo = 0, _ebo = 0;
    unsigned _white = 0;
    unsigned _atlasTexture = 0;
    std::uint64_t _atlasVersion = ~0ull;
    int _atlasWidth = 0, _atlasHeight = 0;
    int _mvp = -1, _mode = -1, _sampler = -1;
    long _frame = 0;
    std::unordered_map<std::uint64_t, GpuTexture> _textures;
};

}  // namespace engine
