#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/text/FontRegistry.h"

namespace engine {

/// Where one rasterised glyph sits in the atlas.
struct AtlasGlyph {
    /// Pixel rectangle in the atlas (empty for glyphs that draw nothing, such as spaces).
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// From the pen position: pixels right to the bitmap's left edge, pixels up to its top edge.
    int left = 0;
    int top = 0;
    /// Texture coordinates of the rectangle (v grows downwards, row 0 is the first row of Pixels()).
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
};

/// A CPU-side glyph atlas: one byte of coverage per pixel, glyphs packed on shelves as they are first
/// asked for. The renderer uploads Pixels() whenever Version() changes; when a page is full it grows
/// (up to the maximum height) and otherwise starts empty again, bumping Generation(), after which
/// glyph rectangles obtained before must be asked for again.
class GlyphAtlas {
public:
    explicit GlyphAtlas(FontRegistry& fonts, int width = 1024, int height = 512, int maxHeight = 4096);

    /// The glyph at `pixelSize`, rasterised and packed on first use; nullopt when the font cannot draw it.
    std::optional<AtlasGlyph> Glyph(FontId font, std::uint32_t glyph, int pixelSize);

    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Changes whenever pixels change.
    std::uint64_t Version() const { return _version; }
    /// Changes whenever the atlas was emptied (every earlier rectangle is void).
    std::uint64_t Generation() const { return _generation; }
    std::size_t GlyphCount() const { return _glyphs.size(); }

    /// Drops every glyph.
    void Clear();

private:
    struct Key {
        FontId font;
        std::uint32_t glyph;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return (static_cast<std::size_t>(k.glyph) * 1000003u) ^ (static_cast<std::size_t>(k.font) << 20) ^
                   static_cast<std::size_t>(k.size);
        }
    };
    bool Place(int w, int h, int& x, int& y);
    void Grow(int newHeight);
    void UpdateUv(AtlasGlyph& g) const;

    FontRegistry& _fonts;
    int _width;
    int _height;
    int _initialHeight;
    int _maxHeight;
    std::vector<std::uint8_t> _pixels;
    std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    std::uint64_t _version = 0;
    std::uint64_t _generation = 0;
};

}  // namespace engine
