#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiTypes.h"

namespace engine {

class Canvas;
class GlyphAtlas;
class Texture;

/// One corner of an interface triangle, in canvas units.
struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color = Color::White();
};

/// A run of triangles drawn with one texture and one clip rectangle.
struct UiDrawCommand {
    /// Null: the glyph atlas when `glyphs` is set, else plain white.
    std::shared_ptr<const Texture> texture;
    bool glyphs = false;
    bool clipped = false;
    UiRect clip;               ///< canvas units; only when `clipped`
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Everything one canvas draws in a frame, back to front, in canvas units. Built by Canvas::BuildDrawList
/// without touching the GPU, so tests read it headless; a render backend consumes it (UiGlRenderer).
class UiDrawList {
public:
    const Canvas* canvas = nullptr;
    /// The glyph atlas text quads refer to (set by whoever builds the list).
    GlyphAtlas* atlas = nullptr;
    /// Canvas units to screen pixels (screen-space canvases).
    float scaleFactor = 1.0f;

    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear();
    /// Sets the texture and clip for the triangles that follow (starts a new command when they differ).
    void SetState(std::shared_ptr<const Texture> texture, bool glyphs, bool clipped, const UiRect& clip);
    /// A quad from `min` to `max` with texture coordinates `uvMin`..`uvMax` (skipped when fully clipped).
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color);
    /// A quad from four corners (lower-left, lower-right, upper-right, upper-left), for slanted shapes.
    void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const Color& color);
    /// A triangle fan around `center` (radial fills).
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    std::size_t QuadCount() const { return indices.size() / 6; }

private:
    void AddIndices(std::uint32_t base, int count);
    bool _clipped = false;
    UiRect _clip;
};

}  // namespace engine
