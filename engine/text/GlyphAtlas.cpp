/*
 * Packs glyph bitmaps into one byte-per-pixel page and remembers where each landed. A request is
 * answered from the map when it can be; otherwise the glyph is rasterised, given a spot on the
 * current shelf and copied in. Finding that spot may grow the page or empty it, so pixel addresses
 * and texture coordinates are worked out only afterwards.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// Empty pixels between glyphs so linear filtering never bleeds a neighbour in.
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(FontRegistry& fonts, int width, int height, int maxHeight)
    : _fonts(fonts),
      _width(std::max(16, width)),
      _height(std::max(16, height)),
      _initialHeight(_height),
      _maxHeight(std::max(_height, maxHeight)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0) {}

void GlyphAtlas::Clear() {
    _glyphs.clear();
    _height = _initialHeight;
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0);
    _shelfX = _shelfY = _shelfHeight = 0;
    ++_generation;
    ++_version;
}

void GlyphAtlas::UpdateUv(AtlasGlyph& g) const {
    g.u0 = static_cast<float>(g.x) / static_cast<float>(_width);
    g.v0 = static_cast<float>(g.y) / static_cast<float>(_height);
    g.u1 = static_cast<float>(g.x + g.width) / static_cast<float>(_width);
    g.v1 = static_cast<float>(g.y + g.height) / static_cast<float>(_height);
}

// The width stays fixed, so each pixel keeps its offset in the row-major buffer and resizing only
// appends zeroed rows. A glyph at y = 128 goes from v0 = 0.25 to 0.125 when the height doubles
// from 512 to 1024.
void GlyphAtlas::Grow(int newHeight) {
    _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(newHeight), 0);
    _height = newHeight;
    // Pixel rectangles stay where they are; only the v coordinates scale.
    for (auto& [key, glyph] : _glyphs) UpdateUv(glyph);
    ++_version;
}

// At width 1024 with _shelfX at 1000, a glyph 30 wide needs 1031, so it opens a new shelf below
// the tallest glyph of the old one. Space left on a closed shelf stays unused until Clear. A false
// return may leave the shelf moved or the page grown.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + kPadding > _width) return false;
    if (_shelfX + w + kPadding > _width) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    while (_shelfY + h + kPadding > _height) {
        if (_height >= _maxHeight) return false;
        Grow(std::min(_maxHeight, _height * 2));
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += w + kPadding;
    _shelfHeight = std::max(_shelfHeight, h + kPadding);
    return true;
}

std::optional<AtlasGlyph> GlyphAtlas::Glyph(FontId font, std::uint32_t glyph, int pixelSize) {
    const Key key{font, glyph, pixelSize};
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    const Font* face = _fonts.Get(font);
    if (face == nullptr) return std::nullopt;
    GlyphBitmap bitmap;
    if (!face->Rasterize(glyph, pixelSize, bitmap)) return std::nullopt;

    AtlasGlyph placed;
    placed.left = bitmap.left;
    placed.top = bitmap.top;
    placed.width = bitmap.width;
    placed.height = bitmap.height;
    if (bitmap.width > 0 && bitmap.height > 0) {
        int x = 0;
        int y = 0;
        if (!Place(bitmap.width, bitmap.height, x, y)) {
            // Full at its largest: start over rather than fail every later glyph.
            Clear();
            if (!Place(bitmap.width, bitmap.height, x, y)) return std::nullopt;  // larger than an empty page
        }
        placed.x = x;
        placed.y = y;
        for (int row = 0; row < bitmap.height; ++row) {
            std::memcpy(&_pixels[static_cast<std::size_t>(y + row) * static_cast<std::size_t>(_width) +
                                 static_cast<std::size_t>(x)],
                        &bitmap.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width)],
                        static_cast<std::size_t>(bitmap.width));
        }
        ++_version;
    }
    // Must follow Place, which can change _height; this glyph is not in the map yet, so Grow has
    // not updated it.
    UpdateUv(placed);
    _glyphs.emplace(key, placed);
    return placed;
}

}  // namespace engine
