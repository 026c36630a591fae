/*
 * Checks that a LanguageText puts its translation on a TextMesh with the expected font, letter
 * joining and line breaks. A test fills the fixture's source, picks the language, builds a sign
 * with Make3D and sets its options, and the next Step applies them. The signs of a test share one
 * source, so the language has to be set before the Step that applies a sign.
 */
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "core/ILanguageSource.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/text/FontRegistry.h"
#include "tests/support/GameWorldFixture.h"
#include "ui/LanguageText.h"
#include "ui/TextMeshLabel.h"

namespace {

struct Source : ILanguageSource {
    eLanguage language = eLanguage::En;
    // The transparent comparator lets find take a string_view without building a std::string key.
    std::map<std::string, std::string, std::less<>> texts;
    eLanguage CurrentLanguage() const override { return language; }
    void SetCurrentLanguage(eLanguage value) override { language = value; }
    // An unknown key gives an empty string, so a mistyped key fails as a text mismatch, not as an
    // exception.
    std::string Text(std::string_view key) const override {
        const auto it = texts.find(key);
        return it != texts.end() ? it->second : std::string();
    }
};

// 3D labels: a TextMesh with its LanguageText, over the engine's real shaping and Debian's fonts.
struct TextMeshLabelTest : testsupport::GameWorldFixture {
    Source source;
    void SetUp() override { ILanguageSource::Register(&source); }
    // The source was registered by address and is a fixture member, so it is withdrawn here,
    // before the fixture is destroyed.
    void TearDown() override { ILanguageSource::Unregister(&source); }

    struct Label {
        engine::TextMesh* mesh;
        LanguageText* text;
    };
    // Stores the key without applying it, which leaves the caller free to set options on the
    // result before calling Step.
    Label Make3D(const char* key, float characterSize = 0.1f) {
        engine::GameObject* object = engine::GameObject::Create("Sign");
        auto* mesh = object->AddComponent<engine::TextMesh>();
        mesh->SetCharacterSize(characterSize);
        auto* text = object->AddComponent<LanguageText>();
        text->_id = key;
        return {mesh, text};
    }
    // A final newline adds no empty line and an empty text gives no lines, while empty lines in
    // the middle are kept.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

}  // namespace

TEST_F(TextMeshLabelTest, ArabicAndThaiTextsOnA3DLabel) {
    source.texts = {{"lbl_arabic", "أكمل المهام واجمع العملات"}, {"lbl_thai", "ทำภารกิจ สะสมเหรียญ"}};

    source.language = eLanguage::Ar;
    const Label arabic = Make3D("lbl_arabic");
    arabic.text->_isDefaultSetFont = true;
    Step();
    ASSERT_NE(arabic.text->Text3D(), nullptr) << "the object's 3D text is found";
    EXPECT_EQ(arabic.mesh->text(), "أكمل المهام واجمع العملات") << "the engine orders right-to-left itself";
    EXPECT_EQ(arabic.mesh->font(), "_NotoFontDefaultSet");
    // The mesh holds only a name, so this also checks that the registry knows a font under it.
    EXPECT_NE(engine::FontRegistry::Shared().Find("_NotoFontDefaultSet"), engine::kNoFont);
    // Joined Arabic letters are narrower than the same letters standing apart.
    ILanguageLabel& label = *arabic.text->Text3D();
    EXPECT_LT(label.MeasureLineWidth("سلام"), label.MeasureLineWidth("س ل ا م") - 3 * label.MeasureLineWidth(" "));

    source.language = eLanguage::Th;
    const Label thai = Make3D("lbl_thai");
    // The text has 19 characters, vowel signs and the space included, so it is cut into 9, 9 and
    // 1.
    thai.text->_charDivisionTh = 8;
    Step();
    EXPECT_EQ(thai.mesh->font(), "_ThainFontDefaultSet");
    // Thai is cut every 9 characters (the wrap width plus one), spaces or not.
    EXPECT_EQ(Lines(thai.mesh->text()), (std::vector<std::string>{"ทำภารกิจ ", "สะสมเหรีย", "ญ"}));
    EXPECT_GT(thai.text->Text3D()->MeasureLineWidth("สะสม"), 0.0f);
}

TEST_F(TextMeshLabelTest, LinesFitTheBoxByShapedWidth) {
    const std::pair<eLanguage, const char*> cases[] = {
        {eLanguage::En, "Complete missions, earn coins and buy new cars."},
        {eLanguage::Ar, "أكمل المهام واجمع العملات واشترِ سيارات جديدة."},
        {eLanguage::Ru, "Выполняй миссии, зарабатывай монеты и покупай новые машины."},
        {eLanguage::Hi, "मिशन पूरे करें, सिक्के कमाएँ और नई कारें खरीदें।"},
    };
    for (const auto& [language, sentence] : cases) {
        source.language = language;
        source.texts = {{"k", sentence}};
        const Label sign = Make3D("k");
        sign.mesh->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
        sign.text->_isDefaultSetFont = true;
        sign.text->enableRect3D = true;
        Step();  // applies once without a box, so the font is set before the box is measured
        ILanguageLabel& label = *sign.text->Text3D();
        // The sentence is 1 / 0.4 = 2.5 box widths long, so two lines cannot hold it.
        sign.text->_rectMesh3D.width = label.MeasureLineWidth(sentence) * 0.4f;  // about three lines
        // The box was sized after the first pass, so the text has to be laid out again to use it.
        sign.text->ChangeLanguage(true);

        const auto lines = Lines(sign.mesh->text());
        EXPECT_GE(lines.size(), 3u) << sentence;
        std::string joined;
        for (const auto& line : lines) {
            EXPECT_LT(label.MeasureLineWidth(line), sign.text->_rectMesh3D.width) << line;
            // One space stands for each break, so a break must replace exactly one space: a lost
            // word, a split word or a space left at a line end would all make the result differ.
            joined += (joined.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(joined, sentence) << "no word lost or cut";
    }
}
