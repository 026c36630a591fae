/*
 * Lays out text in several scripts and checks where lines break, how they stack and how large the
 * result is. Each line carries byte offsets into the source text, so a test can recover its words
 * and see that none were lost between lines. The measurer is held against the layout it exposes,
 * and then against known proportions: double size, joined letters and square ideographs.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/TextMeasurer.h"

namespace {

using engine::FontRegistry;
using engine::ShapedText;
using engine::TextLayout;
using engine::TextMeasurer;
using engine::TextStyle;

FontRegistry& Fonts() {
    static FontRegistry fonts;
    return fonts;
}

// The offsets count UTF-8 bytes and the end is exclusive: 2 to 5 gives three bytes, which may be a
// single Thai character.
std::string LineText(const std::string& text, const engine::ShapedLine& line) {
    return text.substr(line.textBegin, line.textEnd - line.textBegin);
}

TEST(TextLayout, WrapsEveryScriptAtItsBreakOpportunitiesWithinTheWidth) {
    struct Case {
        const char* name;
        std::string text;
        std::string language;
    };
    const Case cases[] = {
        {"latin", "Drive through the city and collect every coin before the time runs out", "en"},
        {"russian", "Проедьте через город и соберите все монеты до конца времени", "ru"},
        {"arabic", "قد السيارة عبر المدينة واجمع كل العملات قبل انتهاء الوقت", "ar"},
        // Thai and Chinese have no spaces: breaks come from ICU's dictionaries and the ideographs.
        {"thai", "ขับรถผ่านเมืองและเก็บเหรียญทั้งหมดก่อนหมดเวลา", "th"},
        {"chinese", "在时间结束之前驾车穿过城市并收集所有金币", "zh"},
        {"hindi", "समय समाप्त होने से पहले शहर से गुजरें और सभी सिक्के इकट्ठा करें", "hi"},
    };
    TextLayout layout(Fonts());
    const float maxWidth = 200.0f;
    for (const Case& c : cases) {
        TextStyle style;
        style.language = c.language;
        const ShapedText shaped = layout.Layout(c.text, 24.0f, style, maxWidth);
        // At least two lines prove that the text really wrapped.
        EXPECT_GE(shaped.lines.size(), 2u) << c.name;
        std::size_t expectedBegin = 0;
        for (const auto& line : shaped.lines) {
            EXPECT_LE(line.width, maxWidth) << c.name << ": " << LineText(c.text, line);
            EXPECT_FALSE(line.glyphs.empty()) << c.name;
            // Lines follow one another through the text; only spaces fall between them.
            EXPECT_GE(line.textBegin, expectedBegin) << c.name;
            // One byte is the space dropped at a break: if a line ends at 5, the next may begin at
            // 5 or 6. The offsets are unsigned, so a line beginning too early would wrap round to
            // a huge number and fail here too.
            EXPECT_LE(line.textBegin - expectedBegin, 1u) << c.name;
            expectedBegin = line.textEnd;
        }
        EXPECT_EQ(shaped.lines.back().textEnd, c.text.size()) << c.name;
    }
}

TEST(TextLayout, AWordWiderThanTheBoxKeepsALineOfItsOwn) {
    TextLayout layout(Fonts());
    // The long word does not fit after "a" and is too wide for a line by itself, so it overflows
    // whole instead of being split. Wrapping then resumes as usual, with "b c" sharing the last
    // line.
    const std::string text = "a Supercalifragilistic b c";
    const ShapedText shaped = layout.Layout(text, 24.0f, {}, 60.0f);
    ASSERT_EQ(shaped.lines.size(), 3u);
    EXPECT_EQ(LineText(text, shaped.lines[0]), "a");
    EXPECT_EQ(LineText(text, shaped.lines[1]), "Supercalifragilistic");
    EXPECT_GT(shaped.lines[1].width, 60.0f);
    EXPECT_EQ(LineText(text, shaped.lines[2]), "b c");
}

TEST(TextLayout, LineBreaksStartNewLinesAndStackBaselines) {
    TextLayout layout(Fonts());
    struct Case {
        std::string text;
        std::size_t lines;
    };
    // A carriage return with its line feed is one break, and a break at the very end still opens
    // an empty last line. The escaped bytes are U+2028, the Unicode line separator. A hex escape
    // runs on through any hex digits, so the text after it must not begin with one; the t of "two"
    // ends it.
    const Case cases[] = {{"one", 1}, {"one\ntwo", 2}, {"one\r\ntwo", 2}, {"one\n\nthree", 3}, {"one\n", 2},
                          {"one\xe2\x80\xa8two", 2}};
    for (const Case& c : cases) {
        const ShapedText shaped = layout.Layout(c.text, 20.0f);
        ASSERT_EQ(shaped.lines.size(), c.lines) << c.text;
        float height = 0.0f;
        for (std::size_t i = 0; i < shaped.lines.size(); ++i) {
            if (i > 0) {
                // The step down to a baseline is the height of the line above it, not of the line
                // itself.
                EXPECT_NEAR(shaped.lines[i].baseline - shaped.lines[i - 1].baseline, shaped.lines[i - 1].lineHeight, 0.01f);
            }
            height += shaped.lines[i].lineHeight;
        }
        EXPECT_NEAR(shaped.height, height, 0.01f) << c.text;
    }

    TextStyle spaced;
    spaced.lineSpacing = 1.5f;
    const ShapedText one = layout.Layout("a\nb", 20.0f);
    const ShapedText wide = layout.Layout("a\nb", 20.0f, spaced);
    EXPECT_NEAR(wide.height - one.height, 0.5f * one.lines[0].lineHeight, 0.01f);
}

TEST(TextMeasurer, MeasureMatchesLayoutAndScalesWithSize) {
    TextMeasurer measurer(Fonts());
    const std::string texts[] = {"Speed 120 km/h", "القيادة الحرة", "ขับรถอิสระ", "自由驾驶", "नमस्ते"};
    for (const std::string& text : texts) {
        const auto small = measurer.Measure(text, 20.0f);
        const auto large = measurer.Measure(text, 40.0f);
        EXPECT_GT(small.width, 0.0f) << text;
        EXPECT_NEAR(large.width, 2.0f * small.width, 0.01f * large.width) << text;
        EXPECT_NEAR(large.height, 2.0f * small.height, 0.01f * large.height) << text;
        const ShapedText shaped = measurer.Layout().Layout(text, 20.0f);
        // Compared exactly, with no tolerance: measuring has to give the very width that layout
        // gives for the same text and size.
        EXPECT_EQ(small.width, shaped.width) << text;
    }
    // Empty text measures zero in both directions, although shaping an empty line reports a
    // positive line height.
    EXPECT_EQ(measurer.Measure("", 20.0f).width, 0.0f);
    EXPECT_EQ(measurer.Measure("", 20.0f).height, 0.0f);
    // A width of 1 is too narrow for two letters together, so each of the six gets its own line.
    EXPECT_EQ(measurer.LineCount("a b c d e f", 20.0f, 1.0f), 6);
}

TEST(TextMeasurer, ShapedWidthIsNotTheCharacterCountTimesAnAdvance) {
    TextMeasurer measurer(Fonts());
    // Thai marks and Arabic joining change widths that a per-character sum would get wrong.
    EXPECT_NEAR(measurer.Measure("กี่", 30.0f).width, measurer.Measure("ก", 30.0f).width, 0.01f);
    const float joined = measurer.Measure("سلام", 30.0f).width;
    // Measured one at a time, the letters take their isolated forms. In the word they join, and
    // lam with alef becomes a single glyph, so the word must come out narrower by more than one
    // unit.
    const float apart = measurer.Measure("س", 30.0f).width + measurer.Measure("ل", 30.0f).width +
                        measurer.Measure("ا", 30.0f).width + measurer.Measure("م", 30.0f).width;
    EXPECT_LT(joined, apart - 1.0f);
}

}  // namespace

namespace {

TEST(TextMeasurer, ACjkStringMeasuresWithTheCjkFont) {
    TextMeasurer measurer(Fonts());
    const float size = 40.0f;
    // Ideographs are one em wide each in the CJK face; a Latin fallback would give other widths.
    const auto size4 = measurer.Measure("自由驾驶", size);
    // Four ideographs at size 40 must come to 160.
    EXPECT_NEAR(size4.width, 4.0f * size, 0.01f);
    // No language was passed to the measurer, and ideographs without one are expected to take the
    // Chinese face, so its line height is the reference.
    const engine::Font* cjk = Fonts().Get(Fonts().FamilyFont(engine::FontFamily::Chinese));
    ASSERT_NE(cjk, nullptr);
    EXPECT_NEAR(size4.height, cjk->LineHeight(size), 0.01f) << "the line is as tall as the CJK face";
}

}  // namespace
