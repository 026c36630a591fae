#include <algorithm>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiReflection.h"

namespace uitest {
namespace {

class TextTest : public UiFixture {
protected:
    Text* Label(const std::string& s, glm::vec2 size, TextAnchor alignment = TextAnchor::UpperLeft) {
        RectTransform* rt = Element("Label", nullptr, {0, 0}, {0, 0}, {100, 100}, size, {0, 0});
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->text = s;
        t->fontSize = 20;
        t->alignment = alignment;
        ui.LayoutAll();
        return t;
    }
    static float MinX(const Text* t) {
        float x = 1e9f;
        for (const auto& g : t->placedGlyphs()) x = std::min(x, g.pen.x);
        return x;
    }
    static float MaxX(const Text* t) {
        float x = -1e9f;
        for (const auto& g : t->placedGlyphs()) x = std::max(x, g.pen.x + g.advance);
        return x;
    }
};

// Left, centre and right alignment put the line at the matching edge, for Latin and for Arabic
// (shaped right to left); upper and lower put it at the top or bottom.
TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
    const char* texts[] = {"Garage", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"};  // "Garage", "Hello" in Arabic
    for (const char* s : texts) {
        SCOPED_TRACE(s);
        Text* t = Label(s, {400, 100}, TextAnchor::UpperLeft);  // local rect: x -0..400 from the pivot at 0
        ASSERT_FALSE(t->placedGlyphs().empty());
        const float width = MaxX(t) - MinX(t);
        EXPECT_NEAR(MinX(t), 0.0f, 1.0f);
        t->alignment = TextAnchor::MiddleCenter;
        ui.LayoutAll();
        EXPECT_NEAR(MinX(t), (400 - width) / 2, 1.0f);
        t->alignment = TextAnchor::LowerRight;
        ui.LayoutAll();
        EXPECT_NEAR(MaxX(t), 400.0f, 1.0f);
        EXPECT_LT(t->placedGlyphs()[0].pen.y, 50.0f);  // baseline in the lower half
        Object::DestroyImmediate(t->gameObject());
    }
    // Arabic glyphs come out in visual order, right to left: the first character is drawn rightmost.
    Text* ar = Label("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", {400, 100});
    const auto& glyphs = ar->placedGlyphs();
    const auto first = std::find_if(glyphs.begin(), glyphs.end(), [](const auto& g) { return g.cluster == 0; });
    ASSERT_NE(first, glyphs.end());
    EXPECT_NEAR(first->pen.x + first->advance, MaxX(ar), 0.5f);
}

// Wrapping breaks lines to the width, truncation drops what falls off the bottom, best fit picks
// the largest size that fits, rich colours reach the glyphs of their span.
TEST_F(TextTest, WrapTruncateBestFitAndRichColour) {
    Text* t = Label("the quick brown fox jumps over the lazy dog", {120, 1000});
    EXPECT_GE(t->lineCount(), 3);
    EXPECT_LE(MaxX(t), 120.5f);
    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    ui.LayoutAll();
    EXPECT_EQ(t->lineCount(), 1);
    t->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    t->GetComponent<RectTransform>()->sizeDelta = {120, 50};
    ui.LayoutAll();
    EXPECT_LT(t->lineCount(), 3);  // only what fits in 50 units shows

    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 8;
    t->resizeTextMaxSize = 60;
    t->GetComponent<RectTransform>()->sizeDelta = {1000, 30};
    ui.LayoutAll();
    const int wide = t->shownFontSize();
    t->GetComponent<RectTransform>()->sizeDelta = {200, 30};
    ui.LayoutAll();
    EXPECT_LT(t->shownFontSize(), wide);
    EXPECT_GE(t->shownFontSize(), 8);

    Text* rich = Label("a<color=#00FF00>bc</color>d", {400, 100});
    EXPECT_EQ(rich->plainText(), "abcd");
    int green = 0;
    for (const auto& g : rich->placedGlyphs()) green += g.color == Color{0, 1, 0, 1} ? 1 : 0;
    EXPECT_EQ(green, 2);
    rich->supportRichText = false;
    ui.LayoutAll();
    EXPECT_EQ(rich->plainText(), "a<color=#00FF00>bc</color>d");
}

// A <sprite=N> is one picture the size of the line's em, placed by BiDi like one character: after
// the number in reading order in left-to-right text, at the reading end (the left) of Arabic, and it
// is drawn from the sheet's texture without overlapping a glyph.
TEST_F(TextTest, SpritesSitInTheLineInBothDirections) {
    RegisterUiTypes();
    const std::shared_ptr<const SpriteSheet> sheet = SpriteSheet::Default();
    ASSERT_TRUE(sheet && sheet->At(1)) << "the default sheet holds the coins";
    const std::string coin = "\xD8\xB9\xD9\x85\xD9\x84\xD8\xA9";  // Arabic "coin"
    struct Case {
        std::string text;
        int picture;
        bool leftmost;  // else rightmost
    } cases[] = {
        {"<sprite=1> 25,000", 1, true},
        {coin + " <sprite=0>", 0, true},
        {"<sprite=0> " + coin, 0, false},
        {"<sprite=1>", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = Label(c.text, {400, 100});
        const auto& glyphs = t->placedGlyphs();
        const auto picture = std::find_if(glyphs.begin(), glyphs.end(), [](const auto& g) { return g.sprite >= 0; });
        ASSERT_NE(picture, glyphs.end());
        EXPECT_EQ(picture->sprite, c.picture);
        EXPECT_EQ(std::count_if(glyphs.begin(), glyphs.end(), [](const auto& g) { return g.sprite >= 0; }), 1);
        EXPECT_NEAR(picture->advance, 20.0f, 0.01f) << "a square picture is one em wide";
        EXPECT_NEAR(c.leftmost ? picture->pen.x : picture->pen.x + picture->advance, c.leftmost ? MinX(t) : MaxX(t), 0.01f);
        for (const auto& g : glyphs) {
            if (&g == &*picture || g.advance <= 0.0f) continue;
            const bool apart = g.pen.x + g.advance <= picture->pen.x + 0.01f || g.pen.x >= picture->pen.x + picture->advance - 0.01f;
            EXPECT_TRUE(apart) << "glyph " << g.glyph << " overlaps the picture";
        }
        UiDrawList list;
        GlyphAtlas atlas(FontRegistry::Shared());
        canvas->BuildDrawList(list, &atlas);
        const bool drawn = std::any_of(list.commands.begin(), list.commands.end(), [&](const UiDrawCommand& d) {
            return d.texture == sheet->At(c.picture)->texture && d.indexCount == 6;
        });
        EXPECT_TRUE(drawn);
        Object::DestroyImmediate(t->gameObject());
    }
}

// Japanese wraps between characters even without spaces.
TEST_F(TextTest, JapaneseWrapsBetweenCharacters) {
    Text* t = Label("\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF\xE4\xB8\x96\xE7\x95\x8C\xE3\x81\xB8\xE3\x82\x88\xE3\x81\x86\xE3\x81\x93\xE3\x81\x9D",
                    {70, 1000});
    EXPECT_GE(t->lineCount(), 3);
    EXPECT_LE(MaxX(t), 70.5f);
}

}  // namespace
}  // namespace uitest
