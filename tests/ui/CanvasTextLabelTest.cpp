/*
 * Checks that a LanguageText beside a canvas Text fills in that label's text, font, size and line
 * spacing for the current language. The fixture registers its own Source as the language source
 * before the test and unregisters it afterwards; the test fills the source, lets a frame apply it,
 * then changes the language and asks the label to update.
 */
#include <map>

#include <gtest/gtest.h>

#include "core/ILanguageSource.h"
#include "engine/ui/Text.h"
#include "tests/support/GameWorldFixture.h"
#include "ui/LanguageText.h"

namespace {

struct Source : ILanguageSource {
    eLanguage language = eLanguage::En;
    // std::less<> lets find take the string_view key directly, without building a std::string.
    std::map<std::string, std::string, std::less<>> texts;
    eLanguage CurrentLanguage() const override { return language; }
    void SetCurrentLanguage(eLanguage value) override { language = value; }
    std::string Text(std::string_view key) const override {
        const auto it = texts.find(key);
        return it != texts.end() ? it->second : std::string();
    }
};

struct CanvasTextLabelTest : testsupport::GameWorldFixture {
    Source source;
    // What is registered is a pointer to a fixture member, so TearDown has to withdraw it before
    // the fixture goes away.
    void SetUp() override { ILanguageSource::Register(&source); }
    void TearDown() override { ILanguageSource::Unregister(&source); }
};

}  // namespace

// A canvas label found on its object: text, shared font, whole-pixel sizes per language, spacing,
// and Arabic left in reading order for the canvas to shape.
TEST_F(CanvasTextLabelTest, CanvasTextTakesTheLanguage) {
    source.texts = {{"lbl_current_language", "اللغة الحالية"}};
    source.language = eLanguage::Ar;
    engine::GameObject* object = engine::GameObject::Create("Label");
    auto* canvasText = object->AddComponent<engine::Text>();
    canvasText->fontSize = 30;
    canvasText->color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto* text = object->AddComponent<LanguageText>();
    text->_id = "lbl_current_language";
    text->_languageSetting = {{eLanguage::Ar, 26.6f}};
    text->_LanguageLineSpacing = {{eLanguage::Ar, 1.2f}};
    Step();

    ASSERT_NE(text->Text3D(), nullptr);
    EXPECT_EQ(text->Text3D()->LabelKind(), ILanguageLabel::Kind::Canvas);
    EXPECT_EQ(canvasText->text, "اللغة الحالية");
    EXPECT_EQ(canvasText->font, "RobotoFont");
    // 26.6 is rounded to the nearest whole pixel; cutting off the fraction would give 26.
    EXPECT_EQ(canvasText->fontSize, 27);
    EXPECT_FLOAT_EQ(canvasText->lineSpacing, 1.2f);
    EXPECT_FLOAT_EQ(canvasText->color.b, 0.6f) << "canvas colours are the label's own";
    EXPECT_GT(text->Text3D()->MeasureLineWidth(canvasText->text), 0.0f);

    source.language = eLanguage::En;
    // English has no entry in _languageSetting, so the size falls back to the 30 set on the Text
    // before LanguageText was added.
    text->ChangeLanguage(false);
    EXPECT_EQ(canvasText->fontSize, 30) << "back to the size it was made with";
}
