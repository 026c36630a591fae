/*
 * Draws glyphs into a small atlas and inspects the resulting pixels and rectangles. Text is shaped
 * first, because the atlas is asked by font id, glyph number and pixel size rather than by
 * character. Version and glyph count show whether a request drew something new, while the
 * generation shows that the atlas was emptied and started over.
 */
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/text/TextShaper.h"

namespace {

using engine::AtlasGlyph;
using engine::FontRegistry;
using engine::GlyphAtlas;

// Built on first use and shared by the tests here, so ids from it match the registry each atlas
// was given.
FontRegistry& Fonts() {
    static FontRegistry fonts;
    return fonts;
}

// Pixels are stored row by row: in an atlas 256 wide, x 3 and y 2 is element 515. A sum of zero
// means nothing was drawn in the rectangle.
int Coverage(const GlyphAtlas& atlas, const AtlasGlyph& g) {
    int sum = 0;
    for (int y = g.y; y < g.y + g.height; ++y)
        for (int x = g.x; x < g.x + g.width; ++x) sum += atlas.Pixels()[static_cast<std::size_t>(y * atlas.Width() + x)];
    return sum;
}

// Right and bottom edges are exclusive, so a glyph at x 0 with width 10 does not overlap one
// starting at x 10.
bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(GlyphAtlas, PacksShapedGlyphsOnceEachWithoutOverlap) {
    engine::TextShaper shaper(Fonts());
    GlyphAtlas atlas(Fonts(), 256, 64, 1024);
    const auto line = shaper.ShapeLine("Hi مرحبا กี่ 你好 ab", 24.0f);
    std::vector<AtlasGlyph> placed;
    for (const auto& g : line.glyphs) {
        const auto glyph = atlas.Glyph(g.font, g.glyph, 24);
        ASSERT_TRUE(glyph.has_value());
        if (glyph->width == 0) continue;  // spaces
        EXPECT_GT(Coverage(atlas, *glyph), 0);
        EXPECT_LE(glyph->x + glyph->width, atlas.Width());
        EXPECT_LE(glyph->y + glyph->height, atlas.Height());
        placed.push_back(*glyph);
    }
    // A repeated glyph comes back at the same place from the cache, so pairs with the same corner
    // are not compared.
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i].x != placed[j].x || placed[i].y != placed[j].y) {
                EXPECT_FALSE(Overlap(placed[i], placed[j]));
            }

    // Asking again reads the cache: nothing new is drawn.
    const auto version = atlas.Version();
    const auto count = atlas.GlyphCount();
    for (const auto& g : line.glyphs) atlas.Glyph(g.font, g.glyph, 24);
    EXPECT_EQ(atlas.Version(), version);
    EXPECT_EQ(atlas.GlyphCount(), count);
}

TEST(GlyphAtlas, GrowsThenStartsOverWhenFull) {
    const auto font = Fonts().FamilyFont(engine::FontFamily::Latin);
    GlyphAtlas atlas(Fonts(), 128, 32, 64);
    const auto first = atlas.Glyph(font, 36, 30);  // some letter's glyph
    ASSERT_TRUE(first.has_value());
    const auto generation = atlas.Generation();
    bool grew = false;
    // Stops at the first change of generation; the bound of 300 ends the loop if none comes.
    // Growth is remembered along the way, because it has to happen before the atlas starts over.
    for (std::uint32_t glyph = 37; glyph < 300 && atlas.Generation() == generation; ++glyph) {
        atlas.Glyph(font, glyph, 30);
        grew = grew || atlas.Height() > 32;
    }
    EXPECT_TRUE(grew);
    EXPECT_NE(atlas.Generation(), generation) << "a full atlas at its largest must start over";
    // After starting over, every glyph is still available.
    const auto again = atlas.Glyph(font, 36, 30);
    ASSERT_TRUE(again.has_value());
    EXPECT_GT(Coverage(atlas, *again), 0);
}

TEST(GlyphAtlas, UnknownFontOrSizeGivesNothing) {
    GlyphAtlas atlas(Fonts());
    EXPECT_FALSE(atlas.Glyph(engine::kNoFont, 1, 20).has_value());
    EXPECT_FALSE(atlas.Glyph(12345, 1, 20).has_value());
    // Glyph 36 can be drawn at size 30, as the test above shows, so here the zero size alone is
    // the reason for refusal.
    EXPECT_FALSE(atlas.Glyph(Fonts().FamilyFont(engine::FontFamily::Latin), 36, 0).has_value());
}

}  // namespace
