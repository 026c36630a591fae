/*
 * Checks that the localisation components can be built from template JSON with their fields
 * intact, and that a bad value is refused. The types are registered first, then the JSON is parsed
 * into a template; the first test also instantiates it and reads the fields of the copy.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "tests/support/GameWorldFixture.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageText.h"
#include "ui/LocalisationTypes.h"
#include "ui/TranslatePopUp.h"

namespace {

// Registration has to come before any FromJson call, since the templates name their components by
// type string.
struct LocalisationTemplateTest : testsupport::GameWorldFixture {
    void SetUp() override { LocalisationTypes::Register(); }
};

// The text mixes the accepted forms on purpose: languages by name or number, whole and fractional
// sizes, a rectangle as an array, and a reference to a child by its name.
const char* kPopup = R"({
  "name": "GuiPopup",
  "components": [{"type": "LanguageManager", "fields": {"defaultLanguage": "german", "currentLanguageKey": "lang"}},
                 {"type": "TranslatePopUp", "fields": {"textToTranslate": {"ref": "Title"}}}],
  "children": [{"name": "Title", "components": [{"type": "LanguageText", "fields": {
      "_id": "lbl_mission", "_setTextOnStart": false, "_twoLines": true, "_isDefaultSetFont": true,
      "_charDivision": 12, "_charDivisionTh": 8, "_notoTextSizeFactor": 1.5,
      "_languageSetting": [["De", 18], ["Th", 20.5]], "_LanguageLineSpacing": [[3, 0.9]],
      "enableRect3D": true, "_rectMesh3D": [-1, 0.5, 2, 1]}}]}]
})";

}  // namespace

// Screens are templates: every field a designer sets on the localisation components must arrive.
TEST_F(LocalisationTemplateTest, ComponentsAndTheirFieldsReadFromATemplate) {
    std::string error;
    // A failed parse must stop the test here, because the next line uses the result.
    const auto popup = engine::Template::FromJson("GuiPopup.json", nlohmann::json::parse(kPopup), &error);
    ASSERT_TRUE(popup) << error;
    engine::GameObject* copy = popup->Instantiate();

    auto* manager = copy->GetComponent<LanguageManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetDefaultLanguage(), GameLanguages::german);

    // The root has no LanguageText of its own, so this finds the one on the child "Title".
    auto* text = copy->GetComponentInChildren<LanguageText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->_id, "lbl_mission");
    EXPECT_FALSE(text->_setTextOnStart);
    EXPECT_TRUE(text->_twoLines && text->_isDefaultSetFont && text->enableRect3D);
    EXPECT_EQ(text->_charDivision, 12);
    EXPECT_EQ(text->_charDivisionTh, 8);
    EXPECT_FLOAT_EQ(text->_notoTextSizeFactor, 1.5f);
    ASSERT_EQ(text->_languageSetting.size(), 2u);
    EXPECT_EQ(text->_languageSetting[1]._lang, eLanguage::Th);
    EXPECT_FLOAT_EQ(text->_languageSetting[1]._characterSize, 20.5f);
    ASSERT_EQ(text->_LanguageLineSpacing.size(), 1u);
    EXPECT_EQ(text->_LanguageLineSpacing[0]._lang, eLanguage::Ru) << "numbers name languages too";
    // The array [-1, 0.5, 2, 1] is read as x, y, width, height, so the third number is the width
    // and the second is y.
    EXPECT_FLOAT_EQ(text->_rectMesh3D.width, 2.0f);
    EXPECT_FLOAT_EQ(text->_rectMesh3D.y, 0.5f);

    // The reference must lead to the component inside this copy, the same one found by the search
    // above.
    EXPECT_EQ(copy->GetComponent<TranslatePopUp>()->textToTranslate.Get(), text);
}

// "Deutsch" is not an accepted name, though "De" is. The whole template is refused instead of the
// entry being dropped, and the error has to name the field so that its author can find it.
TEST_F(LocalisationTemplateTest, AMisspelledLanguageRefusesTheTemplate) {
    const char* bad = R"({"name": "Label", "components": [{"type": "LanguageText", "fields": {
        "_languageSetting": [["Deutsch", 18]]}}]})";
    std::string error;
    EXPECT_FALSE(engine::Template::FromJson("Label.json", nlohmann::json::parse(bad), &error));
    EXPECT_NE(error.find("_languageSetting"), std::string::npos) << error;
}
