#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "garage/menu/AccesoryItemBase.h"
#include "garage/menu/GarageScrollItems.h"
#include "garage/menu/GuiGarage.h"
#include "tests/support/GameWindowFixture.h"
#include "ui/LanguageManager.h"

namespace {

using engine::Image;

// The garage drawn in a real window, in English and in Arabic: the category row, then the paint
// list (then the kit and wheel lists, saved only). Each view is saved beside the test binary (garage_<view>_<language>.png) for a person to
// look at, and checked: every item of the list shows its picture, no text is a raw key or tag, and
// the paint list changes the lower part of the picture.
class GarageScreenshot : public testsupport::GameWindowFixture {};

// No text written on the garage is a language key or a rich-text tag.
void ExpectNoRawTexts(const engine::GameObject& garage) {
    for (const engine::Text* t : garage.GetComponentsInChildren<engine::Text>(false)) {
        const std::string shown = t->plainText();
        EXPECT_EQ(shown.find("lbl_"), std::string::npos) << t->gameObject()->name() << ": " << shown;
        EXPECT_EQ(shown.find("<sprite"), std::string::npos) << t->gameObject()->name() << ": " << shown;
    }
}

TEST_F(GarageScreenshot, CategoryRowAndPaintListInEnglishAndArabic) {
    engine::GameObject* languagesObject = engine::GameObject::Create("Languages");
    auto* languages = languagesObject->AddComponent<LanguageManager>();
    languages->LoadResources();
    engine::Object::DontDestroyOnLoad(languagesObject);
    const glm::vec4 lower(0.0f, 1.0f, 0.6f, 0.85f);
    for (const auto& [language, code] : {std::pair{GameLanguages::english, "en"}, std::pair{GameLanguages::arabic, "ar"}}) {
        SCOPED_TRACE(code);
        languages->SetCurrentLanguage(language);
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
        for (int f = 0; f < 30; ++f) Frame();
        engine::GameObject* open = engine::GameObject::Find("GuiCarSelection/BtnGarage");
        ASSERT_NE(open, nullptr);
        open->GetComponent<engine::Button>()->Press();
        Image row;
        for (int f = 0; f < 90; ++f) row = Frame();
        auto* garage = engine::GameObject::FindObjectOfType<GuiGarage>();
        ASSERT_NE(garage, nullptr);
        GarageScrollItems* lists = garage->_scrollController.Get();
        ASSERT_NE(lists, nullptr);
        EXPECT_TRUE(engine::Screenshot::SavePng(row, std::filesystem::current_path() / (std::string("garage_categories_") + code + ".png")));
        const auto& categories = lists->Items(ecustomizationType::Categories);
        EXPECT_GE(categories.size(), 4u) << "the starter car has paints, wheels and kits at least";
        for (const auto& item : categories) {
            const engine::UiImage* picture = item.Get() ? item.Get()->_itemImage.Get() : nullptr;
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(picture->sprite) << item.Get()->gameObject()->name() << " has its picture";
        }
        ExpectNoRawTexts(*garage->gameObject());

        lists->showPaintItems();
        Image paints;
        for (int f = 0; f < 90; ++f) paints = Frame();
        EXPECT_TRUE(engine::Screenshot::SavePng(paints, std::filesystem::current_path() / (std::string("garage_paints_") + code + ".png")));
        const auto& swatches = lists->Items(ecustomizationType::Paints);
        EXPECT_GE(swatches.size(), 2u);
        for (const auto& item : swatches) {
            const engine::UiImage* picture = item.Get() ? item.Get()->_itemImage.Get() : nullptr;
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(picture->sprite) << "each swatch has its picture";
        }
        ExpectNoRawTexts(*garage->gameObject());
        EXPECT_GT(Difference(row, paints, lower), 0.01f) << "the paint strip shows above the category row";

        // The other lists, saved to be looked at: the kits with the stat bars, and the wheels.
        for (const auto& [view, open] : {std::pair{"upgrades", &GarageScrollItems::showUpgradeItems},
                                         std::pair{"wheels", &GarageScrollItems::showWheelsItems}}) {
            (lists->*open)();
            Image shot;
            for (int f = 0; f < 90; ++f) shot = Frame();
            EXPECT_TRUE(engine::Screenshot::SavePng(shot, std::filesystem::current_path() /
                                                              (std::string("garage_") + view + "_" + code + ".png")));
            ExpectNoRawTexts(*garage->gameObject());
        }
    }
}

}  // namespace
