/*
 * Runs tables of markup through RichText::Parse and compares the plain text, the style spans and
 * the sprite list that come back. Spans and sprites refer to the plain text by offset, so each
 * loop checks that text first and then what points into it. ParseColor and Literal are also called
 * directly, and no state passes from one case to the next.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace {

using namespace engine;

// Plain text and styles of nested tags; anything that is not a proper pair shows as written.
TEST(RichTextTest, NestedTagsAndStrayTags) {
    // Both "#FF0000" and "red" must parse to this value; a case added here with another colour
    // would fail the comparison in the loop.
    const Color red{1, 0, 0, 1};
    struct Span {
        std::string text;
        bool bold, italic;
        // 0 where no size tag applies.
        float size;
        bool coloured;
    };
    struct Case {
        const char* source;
        const char* plain;
        std::vector<Span> spans;
    } cases[] = {
        {"plain", "plain", {{"plain", false, false, 0, false}}},
        {"a<b>b<i>c</i></b>d", "abcd",
         {{"a", false, false, 0, false}, {"b", true, false, 0, false}, {"c", true, true, 0, false}, {"d", false, false, 0, false}}},
        {"<color=#FF0000>x<size=40>y</size></color>", "xy", {{"x", false, false, 0, true}, {"y", false, false, 40, true}}},
        {"<color=\"red\">r</color>", "r", {{"r", false, false, 0, true}}},
        {"1 < 2 > 0", "1 < 2 > 0", {{"1 < 2 > 0", false, false, 0, false}}},
        {"</b>stray", "</b>stray", {{"</b>stray", false, false, 0, false}}},
        {"<b>never closed", "<b>never closed", {{"<b>never closed", false, false, 0, false}}},
        // Closed out of order: the italic pair holds, the bold tags show.
        {"<b><i>x</b></i>", "<b>x</b>", {{"<b>", false, false, 0, false}, {"x</b>", false, true, 0, false}}},
        {"<u>unknown</u>", "<u>unknown</u>", {{"<u>unknown</u>", false, false, 0, false}}},
        {"<size=99999>big</size>", "<size=99999>big</size>", {{"<size=99999>big</size>", false, false, 0, false}}},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", false, false, 0, false}}},
        {"<B>caps</B>", "caps", {{"caps", true, false, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const RichTextResult r = RichText::Parse(c.source);
        EXPECT_EQ(r.plain, c.plain);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(r.spans.size(), c.spans.size());
        for (std::size_t i = 0; i < c.spans.size(); ++i) {
            const RichTextSpan& s = r.spans[i];
            // begin and end form a half-open range: in "abcd" the span for "c" has begin 2 and end
            // 3.
            EXPECT_EQ(r.plain.substr(s.begin, s.end - s.begin), c.spans[i].text);
            EXPECT_EQ(s.bold, c.spans[i].bold);
            EXPECT_EQ(s.italic, c.spans[i].italic);
            EXPECT_EQ(s.size, c.spans[i].size);
            EXPECT_EQ(s.color.has_value(), c.spans[i].coloured);
            // The check above reports a missing colour but lets the test go on, so an empty
            // optional must not be dereferenced here.
            if (s.color) {
                EXPECT_EQ(*s.color, red);
            }
        }
    }
}

// <sprite=N> stands alone for one U+FFFC; anything that is not a plain index stays text, and a
// U+FFFC written in the text itself cannot pass for a picture.
TEST(RichTextTest, SpriteTagsBecomeOneObjectCharacter) {
    struct Case {
        const char* source;
        // The last case splits its literals before "b" because a hex escape would otherwise take
        // that letter in as another digit.
        const char* plain;
        // Offsets count bytes: in the second case "+" takes one and U+FFFC three, so the pictures
        // sit at 1 and 4.
        std::vector<std::pair<std::size_t, int>> sprites;  // offset in the plain text, picture
    } cases[] = {
        {"<sprite=0> 25,000", "\xEF\xBF\xBC 25,000", {{0, 0}}},
        {"+<sprite=1><sprite=0>", "+\xEF\xBF\xBC\xEF\xBF\xBC", {{1, 1}, {4, 0}}},
        {"<b>x<sprite=\"2\"></b>", "x\xEF\xBF\xBC", {{1, 2}}},
        {"<sprite=-1>", "<sprite=-1>", {}},
        {"<sprite=a>", "<sprite=a>", {}},
        {"<sprite=99999>", "<sprite=99999>", {}},
        {"<sprite>x</sprite>", "<sprite>x</sprite>", {}},
        {"a\xEF\xBF\xBC" "b", "a\xEF\xBF\xBD" "b", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const RichTextResult r = RichText::Parse(c.source);
        EXPECT_EQ(r.plain, c.plain);
        ASSERT_EQ(r.sprites.size(), c.sprites.size());
        for (std::size_t i = 0; i < c.sprites.size(); ++i) {
            EXPECT_EQ(r.sprites[i].offset, c.sprites[i].first);
            EXPECT_EQ(r.sprites[i].index, c.sprites[i].second);
        }
        // back() needs at least one span, even when the source holds nothing but a sprite tag.
        ASSERT_FALSE(r.spans.empty());
        EXPECT_EQ(r.spans.back().end, r.plain.size()) << "the spans still cover the plain text";
    }
    // The picture's character takes the style of the tags around it.
    EXPECT_TRUE(RichText::Parse("<b><sprite=0></b>").spans[0].bold);
    // Literal keeps the tag as text but still replaces a written U+FFFC with U+FFFD.
    EXPECT_EQ(RichText::Literal("<sprite=0>\xEF\xBF\xBC").plain, "<sprite=0>\xEF\xBF\xBD");
}

// Six digits give an opaque colour and eight end with the alpha, so 80 becomes 128 / 255. A wrong
// digit count or an unknown name gives nullopt rather than a default colour.
TEST(RichTextTest, ColourForms) {
    struct Case {
        const char* value;
        std::optional<Color> want;
    } cases[] = {
        {"#ff8000", Color{1, 128 / 255.0f, 0, 1}}, {"#FF000080", Color{1, 0, 0, 128 / 255.0f}}, {"#f00", Color{1, 0, 0, 1}},
        {"yellow", Color{1, 1, 0, 1}},              {"#12345", std::nullopt},                   {"nocolour", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::ParseColor(c.value), c.want) << c.value;
}

}  // namespace
