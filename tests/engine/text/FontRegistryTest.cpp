/*
 * Runs the font registry against the fonts installed on the machine, and against paths that do not
 * exist. A family is first turned into an id, and the id is then turned into a font, so a valid id
 * may still yield a null font. The per-character lookup builds on both steps and is compared with
 * the ids of the families themselves.
 */
#include "engine/text/FontRegistry.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using engine::FontFamily;
using engine::FontRegistry;
using engine::kNoFont;

TEST(FontRegistry, FindsEveryScriptFamilyOnDebianPaths) {
    FontRegistry fonts;
    for (auto family : {FontFamily::Latin, FontFamily::Arabic, FontFamily::Devanagari, FontFamily::Thai,
                        FontFamily::Japanese, FontFamily::Korean, FontFamily::Chinese, FontFamily::Symbols}) {
        const auto id = fonts.FamilyFont(family);
        // Stops the test at once, since the lookups by id below mean nothing for kNoFont.
        ASSERT_NE(id, kNoFont) << "family " << static_cast<int>(family);
        EXPECT_NE(fonts.Get(id), nullptr) << fonts.Name(id);
    }
    // The three CJK families share one collection but must land on their own regional faces.
    EXPECT_EQ(fonts.Get(fonts.FamilyFont(FontFamily::Japanese))->FamilyName(), "Noto Sans CJK JP");
    EXPECT_EQ(fonts.Get(fonts.FamilyFont(FontFamily::Korean))->FamilyName(), "Noto Sans CJK KR");
    EXPECT_EQ(fonts.Get(fonts.FamilyFont(FontFamily::Chinese))->FamilyName(), "Noto Sans CJK SC");
}

TEST(FontRegistry, FallsBackPerCodePointWhenThePreferredFontLacksTheGlyph) {
    FontRegistry fonts;
    const auto latin = fonts.FamilyFont(FontFamily::Latin);
    struct Case {
        char32_t codePoint;
        FontFamily family;  // script family the caller asks for
        FontFamily expected;
    };
    // The Latin font is the preferred one in each row. Thai ก asked for as Latin is in neither the
    // preferred font nor the family named, so the search goes on to Thai. For 한 asked for as
    // Arabic the answer is Japanese rather than Korean: both faces come from the shared CJK
    // collection, and the Japanese one is reached first.
    const Case cases[] = {
        {U'A', FontFamily::Latin, FontFamily::Latin},
        {U'Ж', FontFamily::Latin, FontFamily::Latin},
        {U'ب', FontFamily::Arabic, FontFamily::Arabic},
        {U'क', FontFamily::Devanagari, FontFamily::Devanagari},
        {U'ก', FontFamily::Thai, FontFamily::Thai},
        {U'あ', FontFamily::Japanese, FontFamily::Japanese},
        {U'한', FontFamily::Korean, FontFamily::Korean},
        // Asked for with the wrong family: the first family font that has it draws it.
        {U'ก', FontFamily::Latin, FontFamily::Thai},
        {U'한', FontFamily::Arabic, FontFamily::Japanese},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fonts.FontFor(c.codePoint, c.family, latin), fonts.FamilyFont(c.expected))
            << "U+" << std::hex << static_cast<unsigned>(c.codePoint);
    }
}

TEST(FontRegistry, BrokenFontFileIsLoggedOnceAndSkipped) {
    testsupport::LogCapture log;
    FontRegistry fonts;
    const auto broken = fonts.RegisterFile("Broken", "/nonexistent/font.ttf");
    // A name that is already registered keeps its id, even when the second call brings another
    // path.
    EXPECT_EQ(fonts.RegisterFile("Broken", "/other/path.ttf"), broken);
    EXPECT_EQ(fonts.Find("Broken"), broken);
    EXPECT_EQ(fonts.Get(broken), nullptr);
    EXPECT_EQ(fonts.Get(broken), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Broken"));
    // Get has failed twice by now, so a single line shows that the second failure stayed silent.
    // The total also counts messages about anything else.
    EXPECT_EQ(log.Lines().size(), 1u);
    // Text asked for in the broken font is still drawn by a family font.
    EXPECT_EQ(fonts.FontFor(U'A', FontFamily::Latin, broken), fonts.FamilyFont(FontFamily::Latin));
}

TEST(FontRegistry, NoFontsAtAllGivesNoFontRatherThanACrash) {
    testsupport::LogCapture log;
    // The only path given does not exist, so no family can be found.
    FontRegistry fonts(std::vector<std::string>{"/nonexistent"});
    EXPECT_EQ(fonts.FamilyFont(FontFamily::Latin), kNoFont);
    EXPECT_EQ(fonts.FontFor(U'A', FontFamily::Latin, kNoFont), kNoFont);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no Latin font"));
}

}  // namespace
