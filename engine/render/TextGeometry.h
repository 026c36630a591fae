#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextAnchor.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// How lines of different widths line up.
enum class TextAlignment { Left, Center, Right };

/// Settings of a world-space text.
struct TextGeometrySettings {
    std::string text;
    TextStyle style;               ///< font, weight, direction, language, line spacing
    int fontSize = 48;             ///< pixels per em the glyphs are rasterised at (sharpness)
    float characterSize = 1.0f;    ///< metres per em in the world
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Left;
    glm::vec4 color{1.0f};
};

/// Turns shaped text into glyph quads in the object's local XY plane, readable from -Z (a camera
/// looking along +Z sees it the right way round), and keeps the atlas texture up to date.
class TextGeometry {
public:
    TextGeometry(FontRegistry& fonts, GlyphAtlas& atlas);

    /// Rebuilds `mesh` for `settings`. Returns the size of the text box in metres.
    glm::vec2 Build(const TextGeometrySettings& settings, Mesh& mesh);
    /// The atlas as an RGBA texture (white, coverage in alpha), refreshed when the atlas changed.
    const std::shared_ptr<Texture>& AtlasTexture();
    /// Changes whenever the atlas was emptied; meshes built before must be built again.
    std::uint64_t AtlasGeneration() const { return _atlas.Generation(); }

    /// The shared instance over FontRegistry::Shared() and one atlas (main thread).
    static TextGeometry& Shared();

private:
    FontRegistry& _fonts;
    GlyphAtlas& _atlas;
    TextLayout _layout;
    std::shared_ptr<Texture> _texture;
    std::uint64_t _textureVersion = ~0ull;
};

}  // namespace engine
