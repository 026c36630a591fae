/*
 * Checks the font, letter joining and line breaks that LanguageText gives a WorldTextLabel, with
 * both built as plain objects and no game world. Each text is bound to its label on construction,
 * gets its key and options, and is applied by a direct call to Start. Language, translations and
 * options must therefore be in place before Start.
 */
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "core/ILanguageSource.h"
#include "ui/LanguageText.h"
#include "ui/WorldTextLabel.h"

namespace {

// Translations held in memory, which the tests change through the fields directly.
struct Source : ILanguageSource {
    eLanguage language = eLanguage::En;
    std::map<std::string, std::string, std::less<>> texts;
    eLanguage CurrentLanguage() const override { return language; }
    void SetCurrentLanguage(eLanguage value) override { language = value; }
    std::string Text(std::string_view key) const override {
        const auto it = texts.find(key);
        // A missing key ends as an empty label text, which the comparisons below would report.
        return it != texts.end() ? it->second : std::string();
    }
};

// 3D labels over the engine's real shaping and the Debian fonts.
struct WorldTextLabelTest : ::testing::Test {
    Source source;
    engine::FontRegistry fonts;
    // Built from fonts, so it has to stay declared after it: members are initialised in
    // declaration order.
    engine::TextMeasurer measurer{fonts};

    void SetUp() override { ILanguageSource::Register(&source); }
    void TearDown() override { ILanguageSource::Unregister(&source); }

    std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        // getline drops the newline itself but keeps spaces, so the Thai check can see the space
        // that ends its first line.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

}  // namespace

TEST_F(WorldTextLabelTest, ArabicAndThaiTextsOnA3DLabel) {
    source.texts = {{"lbl_arabic", "أكمل المهام واجمع العملات"}, {"lbl_thai", "ทำภารกิจ สะสมเหรียญ"}};

    source.language = eLanguage::Ar;
    WorldTextLabel arabic(fonts, measurer);
    // Declared after its label, so it is destroyed before the label it refers to.
    LanguageText arabicText(arabic);
    arabicText._id = "lbl_arabic";
    arabicText._isDefaultSetFont = true;
    arabicText.Start();
    EXPECT_EQ(arabic.Text(), "أكمل المهام واجمع العملات") << "the engine orders right-to-left itself";
    EXPECT_EQ(arabic.Font(), fonts.Find("_NotoFontDefaultSet"));
    // Joined Arabic letters are narrower than the same letters standing alone.
    EXPECT_LT(arabic.MeasureLineWidth("سلام"), arabic.MeasureLineWidth("س ل ا م") - 3 * arabic.MeasureLineWidth(" "));

    // The Arabic checks are finished by now, so changing the shared source's language cannot
    // affect them.
    source.language = eLanguage::Th;
    WorldTextLabel thai(fonts, measurer);
    LanguageText thaiText(thai);
    thaiText._id = "lbl_thai";
    // A limit of 8 gives pieces of 9: the first is eight characters plus the space, the second
    // nine, and the last letter is left alone.
    thaiText._charDivisionTh = 8;
    thaiText.Start();
    EXPECT_EQ(thai.Font(), fonts.Find("_ThainFontDefaultSet"));
    // Thai is cut every 9 characters (the wrap width plus one), spaces or not.
    EXPECT_EQ(Lines(thai.Text()), (std::vector<std::string>{"ทำภารกิจ ", "สะสมเหรีย", "ญ"}));
    EXPECT_GT(thai.MeasureLineWidth("สะสม"), 0.0f);
}

TEST_F(WorldTextLabelTest, LinesFitTheBoxByShapedWidth) {
    const std::pair<eLanguage, const char*> cases[] = {
        {eLanguage::En, "Complete missions, earn coins and buy new cars."},
        {eLanguage::Ar, "أكمل المهام واجمع العملات واشترِ سيارات جديدة."},
        {eLanguage::Ru, "Выполняй миссии, зарабатывай монеты и покупай новые машины."},
        {eLanguage::Hi, "मिशन पूरे करें, सिक्के कमाएँ और नई कारें खरीदें।"},
    };
    for (const auto& [language, sentence] : cases) {
        source.language = language;
        source.texts = {{"k", sentence}};
        WorldTextLabel label(fonts, measurer);
        label.settings.characterSize = 0.1f;
        label.scale = {2.0f, 2.0f, 1.0f};
        LanguageText text(label);
        text._id = "k";
        text._isDefaultSetFont = true;
        text.enableRect3D = true;
        // The width must be set before Start, the only call here that lays out the text. For a
        // sentence 10 units wide the box is 4, so two lines hold at most 8 and a third is needed.
        text._rectMesh3D.width = label.MeasureLineWidth(sentence) * 0.4f;  // about three lines
        text.Start();

        const auto lines = Lines(label.Text());
        EXPECT_GE(lines.size(), 3u) << sentence;
        std::string joined;
        for (const auto& line : lines) {
            // Strictly less: a line exactly as wide as the box fails too.
            EXPECT_LT(label.MeasureLineWidth(line), text._rectMesh3D.width) << line;
            // The first line gets no space before it, so the joined text can equal the sentence
            // exactly.
            joined += (joined.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(joined, sentence) << "no word lost or cut";
    }
}
