#include "engine/text/TextShaper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::FontFamily;
using engine::FontRegistry;
using engine::ShapedLine;
using engine::TextDirection;
using engine::TextShaper;
using engine::TextStyle;

class TextShaperTest : public ::testing::Test {
protected:
    static FontRegistry& Fonts() {
        static FontRegistry fonts;  // opening the CJK collection once keeps the suite quick
        return fonts;
    }
    ShapedLine Shape(const std::string& text, TextStyle style = {}) { return shaper.ShapeLine(text, 32.0f, style); }
    TextShaper shaper{Fonts()};
};

// Clusters of the glyphs left to right on screen.
std::vector<std::uint32_t> Clusters(const ShapedLine& line) {
    std::vector<std::uint32_t> out;
    for (const auto& g : line.glyphs) out.push_back(g.cluster);
    return out;
}

TEST_F(TextShaperTest, EachGameLanguageIsDrawnByItsScriptFontWithoutMissingGlyphs) {
    struct Case {
        const char* language;
        std::string text;
        FontFamily family;
        bool rightToLeft;
    };
    const Case cases[] = {
        {"en", "Free ride", FontFamily::Latin, false},
        {"ru", "Свободная езда", FontFamily::Latin, false},
        {"ar", "القيادة الحرة", FontFamily::Arabic, true},
        {"hi", "नमस्ते दुनिया", FontFamily::Devanagari, false},
        {"th", "ขับรถอิสระ", FontFamily::Thai, false},
        {"zh", "自由驾驶", FontFamily::Chinese, false},
        {"ja", "フリー走行", FontFamily::Japanese, false},
        {"ko", "자유 주행", FontFamily::Korean, false},
    };
    for (const Case& c : cases) {
        const ShapedLine line = Shape(c.text);
        ASSERT_FALSE(line.glyphs.empty()) << c.language;
        EXPECT_EQ(line.rightToLeft, c.rightToLeft) << c.language;
        EXPECT_GT(line.width, 0.0f) << c.language;
        for (const auto& g : line.glyphs) {
            EXPECT_NE(g.glyph, 0u) << c.language << ": missing glyph at byte " << g.cluster;
            EXPECT_EQ(g.font, Fonts().FamilyFont(c.family)) << c.language << ": byte " << g.cluster;
        }
    }
}

TEST_F(TextShaperTest, ArabicLettersJoinIntoContextualForms) {
    // Lam followed by alef is one ligature glyph, not two.
    EXPECT_EQ(Shape("لا").glyphs.size(), 1u);
    // A beh inside a word takes its medial form, a different glyph from the one standing alone, and
    // the joined word is narrower than its letters set apart.
    const ShapedLine alone = Shape("ب");
    const ShapedLine word = Shape("ببب");
    ASSERT_EQ(word.glyphs.size(), 3u);
    EXPECT_NE(word.glyphs[1].glyph, alone.glyphs[0].glyph);
    EXPECT_LT(word.width, 3.0f * alone.width - 1.0f);
}

TEST_F(TextShaperTest, ThaiMarksStackWithoutAdvancing) {
    // Ko kai with a vowel and a tone mark above: three characters, one character's width.
    const ShapedLine base = Shape("ก");
    const ShapedLine stacked = Shape("กี่");
    EXPECT_EQ(stacked.glyphs.size(), 3u);
    EXPECT_NEAR(stacked.width, base.width, 0.01f);
    EXPECT_NEAR(stacked.glyphs[1].advance, 0.0f, 0.01f);
}

TEST_F(TextShaperTest, DevanagariConjunctsFormFewerGlyphsThanCharacters) {
    // Ka + virama + ssa is the conjunct "kṣa".
    const ShapedLine line = Shape("क्ष");
    EXPECT_LT(line.glyphs.size(), 3u);
}

TEST_F(TextShaperTest, RightToLeftRunsAreLaidOutInVisualOrder) {
    const std::string arabic = "مرحبا";
    // Left-to-right paragraph: the Latin word first, then the Arabic word read from its end.
    const ShapedLine mixed = Shape("GO " + arabic);
    EXPECT_FALSE(mixed.rightToLeft);
    auto clusters = Clusters(mixed);
    ASSERT_GE(clusters.size(), 4u);
    EXPECT_EQ(clusters[0], 0u);
    EXPECT_EQ(clusters[1], 1u);
    EXPECT_GT(clusters[3], clusters.back()) << "the Arabic run must run from right to left";

    // Right-to-left paragraph: an embedded Latin word keeps its own order at the left end.
    const ShapedLine rtl = Shape(arabic + " GPS");
    EXPECT_TRUE(rtl.rightToLeft);
    clusters = Clusters(rtl);
    const auto gps = static_cast<std::uint32_t>(arabic.size() + 1);
    ASSERT_GE(clusters.size(), 3u);
    EXPECT_EQ((std::vector<std::uint32_t>{clusters[0], clusters[1], clusters[2]}),
              (std::vector<std::uint32_t>{gps, gps + 1, gps + 2}));
    EXPECT_EQ(clusters.back(), 0u) << "the first Arabic letter sits at the right end";

    // Forcing a left-to-right paragraph moves the Latin word to the right end.
    TextStyle ltr;
    ltr.direction = TextDirection::LeftToRight;
    clusters = Clusters(Shape(arabic + " GPS", ltr));
    EXPECT_EQ(clusters.back(), gps + 2);
}

TEST_F(TextShaperTest, GlyphsFollowOneAnotherWithoutGapsOrOverlap) {
    const ShapedLine line = Shape("Hola مرحبا 123 世界");
    float pen = 0.0f;
    for (const auto& g : line.glyphs) {
        EXPECT_NEAR(g.x - pen, 0.0f, 4.0f);  // only mark offsets move a glyph off its pen position
        pen += g.advance;
    }
    EXPECT_NEAR(line.width, pen, 0.001f);
    // A CJK word inside a Latin text still gets the CJK font.
    EXPECT_EQ(line.glyphs.back().font, Fonts().FamilyFont(FontFamily::Chinese));
}

TEST_F(TextShaperTest, HanIdeographsTakeTheFaceOfTheLanguage) {
    struct Case {
        std::string text;
        std::string language;
        FontFamily expected;
    };
    const Case cases[] = {
        {"東京", "", FontFamily::Chinese},
        {"東京", "ja", FontFamily::Japanese},
        {"東京", "ko-KR", FontFamily::Korean},
        {"東京へ行く", "", FontFamily::Japanese},  // kana in the text reveal Japanese
        {"韓國語 한국어", "", FontFamily::Korean},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.language = c.language;
        EXPECT_EQ(Shape(c.text, style).glyphs.front().font, Fonts().FamilyFont(c.expected))
            << c.text << " [" << c.language << "]";
    }
}

TEST_F(TextShaperTest, MalformedUtf8IsShapedSafely) {
    const std::string texts[] = {std::string("ab\xff\xfe", 4), std::string("\xe4\xb8", 2), std::string("\xf0\x9f\x98", 3),
                                 std::string("x\0y", 3)};
    for (const std::string& text : texts) {
        const ShapedLine line = Shape(text);
        EXPECT_FALSE(line.glyphs.empty());
        for (const auto& g : line.glyphs) EXPECT_LT(g.cluster, text.size());
        EXPECT_EQ(line.textEnd, text.size());
    }
}

TEST_F(TextShaperTest, EmptyTextHasTheHeightOfAnEmptyLine) {
    const ShapedLine line = Shape("");
    EXPECT_TRUE(line.glyphs.empty());
    EXPECT_EQ(line.width, 0.0f);
    EXPECT_GT(line.lineHeight, 0.0f);
}

}  // namespace
