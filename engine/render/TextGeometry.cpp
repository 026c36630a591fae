/*
 * Lays out a text, fetches each glyph's rectangle from the atlas and writes one quad per visible
 * glyph into a mesh, scaled from pixels to metres. The atlas is shared by the texts built here, so
 * a mesh holds good only for the atlas generation it was built in. Build may add glyphs, so
 * AtlasTexture should be fetched after it.
 */
#include "engine/render/TextGeometry.h"

#include <algorithm>

namespace engine {

TextGeometry::TextGeometry(FontRegistry& fonts, GlyphAtlas& atlas) : _fonts(fonts), _atlas(atlas), _layout(fonts) {}

TextGeometry& TextGeometry::Shared() {
    // The atlas is declared first because the shared instance keeps a reference to it; statics are
    // destroyed in reverse order, so it also outlives that instance.
    static GlyphAtlas atlas(FontRegistry::Shared());
    static TextGeometry shared(FontRegistry::Shared(), atlas);
    return shared;
}

glm::vec2 TextGeometry::Build(const TextGeometrySettings& s, Mesh& mesh) {
    const int px = std::clamp(s.fontSize, 4, 256);
    const ShapedText shaped = _layout.Layout(s.text, static_cast<float>(px), s.style);
    // The clamped size serves both the layout and this division, so clamping alters sharpness but
    // not world size. With characterSize 0.5 and 50 pixels, one pixel is 0.01 metres.
    const float scale = s.characterSize / static_cast<float>(px);  // metres per pixel
    const float w = shaped.width, h = shaped.height;

    // This relies on the enum running row by row, three to a row: value 5 gives ax = 1 and ay =
    // 0.5, the middle of the right edge.
    const int anchor = static_cast<int>(s.anchor);
    const float ax = (anchor % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float ay = (anchor / 3) * 0.5f;  // 0 upper, 0.5 middle, 1 lower
    const float alignF = s.alignment == TextAlignment::Left ? 0.0f : s.alignment == TextAlignment::Center ? 0.5f : 1.0f;

    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    // The atlas may empty itself when full; then every rectangle fetched so far is void: go again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        v.clear();
        idx.clear();
        const std::uint64_t generation = _atlas.Generation();
        for (const ShapedLine& line : shaped.lines) {
            // In a box 100 wide, a centred line of 60 starts at 20.
            const float lineX = (w - line.width) * alignF;
            const float baseY = -line.baseline;
            for (const ShapedGlyph& g : line.glyphs) {
                const auto ag = _atlas.Glyph(g.font, g.glyph, px);
                // Glyphs without a picture, such as spaces, add no quad; the gap remains because
                // positions come from the layout.
                if (!ag || ag->width <= 0 || ag->height <= 0) continue;
                const float x0 = lineX + g.x + static_cast<float>(ag->left);
                const float y1 = baseY + g.y + static_cast<float>(ag->top);
                const float x1 = x0 + static_cast<float>(ag->width);
                const float y0 = y1 - static_cast<float>(ag->height);
                // The box runs from y = 0 down to -h. Centred in a box of 200 by 100, its upper
                // left corner moves to (-100, 50) before scaling.
                auto place = [&](float x, float y) { return glm::vec3((x - w * ax) * scale, (y + h * ay) * scale, 0.0f); };
                const auto base = static_cast<std::uint32_t>(v.size());
                const glm::vec3 n(0, 0, -1);
                v.push_back({place(x0, y0), n, {ag->u0, ag->v1}, s.color});
                v.push_back({place(x0, y1), n, {ag->u0, ag->v0}, s.color});
                v.push_back({place(x1, y1), n, {ag->u1, ag->v0}, s.color});
                v.push_back({place(x1, y0), n, {ag->u1, ag->v1}, s.color});
                idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
        }
        if (_atlas.Generation() == generation) break;
    }
    mesh.Set(std::move(v), std::move(idx));
    return glm::vec2(w, h) * scale;
}

const std::shared_ptr<Texture>& TextGeometry::AtlasTexture() {
    if (!_texture || _texture->Width() != _atlas.Width() || _texture->Height() != _atlas.Height()) {
        _texture = std::make_shared<Texture>(_atlas.Width(), _atlas.Height());
        _texture->name = "glyph atlas";
        _texture->repeat = false;
        // A new texture holds none of the atlas's pixels, so this forces the copy below.
        _textureVersion = ~0ull;
    }
    if (_textureVersion != _atlas.Version()) {
        // Rows are copied as they are: the atlas's v (row 0 = v 0) is then the texture's v.
        const auto& a = _atlas.Pixels();
        std::vector<std::uint8_t> rgba(a.size() * 4, 255);
        // Only every fourth byte is replaced: coverage i = 2 lands in byte 11, while the colour
        // bytes stay 255.
        for (std::size_t i = 0; i < a.size(); ++i) rgba[i * 4 + 3] = a[i];
        _texture->SetPixels(std::move(rgba));
        _textureVersion = _atlas.Version();
    }
    return _texture;
}

}  // namespace engine
