#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/menu/CarInformationSource.h"
#include "garage/menu/GuiCarSelection.h"
#include "garage/menu/GuiRefundUser.h"
#include "garage/menu/UserRefound.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/GameWindowFixture.h"
#include "ui/LanguageManager.h"

namespace {

using engine::Image;

// The menu scene in a real window: the starter car, then the next car of the carousel. Each view
// is saved as a PNG beside the test binary (menu_car_<n>.png) for a person to look at, and checked:
// the car on show changes the middle of the picture, the carousel's highlight marks the chosen
// car, and the car's name is written at the top.
class MenuScreenshot : public testsupport::GameWindowFixture {};

TEST_F(MenuScreenshot, TwoCarsOnThePlatform) {
    ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
    const glm::vec3 highlight(0.94f, 0.69f, 0.125f);  // the carousel's highlight and the class text
    const glm::vec4 middle(0.3f, 0.7f, 0.35f, 0.8f), strip(0.4f, 0.6f, 0.78f, 0.98f), title(0.35f, 0.65f, 0.02f, 0.1f);
    Image shots[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        if (i == 1) {
            auto* next = engine::GameObject::Find("GuiCarSelection/BtnRight")->GetComponent<engine::Button>();
            next->Press();
        }
        for (int f = 0; f < 150; ++f) shots[i] = Frame();
        ASSERT_GT(shots[i].width, 0);
        EXPECT_TRUE(engine::Screenshot::SavePng(shots[i], std::filesystem::current_path() / ("menu_car_" + std::to_string(i) + ".png")));
        EXPECT_GT(Share(shots[i], highlight, strip), 0.02f) << "the highlight frames the chosen car";
        EXPECT_GT(1.0f - Share(shots[i], glm::vec3(0.078f, 0.102f, 0.133f), title, 0.05f), 0.03f) << "the car's name is written";
    }
    auto* menu = engine::GameObject::FindObjectOfType<GuiCarSelection>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ShownCar(), eCar::carBeetle);
    EXPECT_GT(Difference(shots[0], shots[1], middle), 0.02f) << "another car stands on the platform";
}

// The menu with a car for sale in five scripts: the buy button's price is drawn behind the coin
// picture (a picture glyph in its text, light and dark pixels where it sits) and no text of the
// menu shows a raw <sprite> tag. Saved as menu_<language>.png.
TEST_F(MenuScreenshot, PriceWithTheCoinPictureInFiveLanguages) {
    // The languages live for the whole process, as the launcher leaves them to the menu; the menu
    // is opened anew in each language, as after a change in the settings.
    engine::GameObject* languagesObject = engine::GameObject::Create("Languages");
    auto* languages = languagesObject->AddComponent<LanguageManager>();
    languages->LoadResources();
    engine::Object::DontDestroyOnLoad(languagesObject);
    const std::pair<GameLanguages, const char*> cases[] = {{GameLanguages::english, "en"}, {GameLanguages::arabic, "ar"},
                                                           {GameLanguages::hindi, "hi"}, {GameLanguages::japanese, "ja"},
                                                           {GameLanguages::thai, "th"}};
    for (const auto& [language, code] : cases) {
        SCOPED_TRACE(code);
        languages->SetCurrentLanguage(language);
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
        for (int f = 0; f < 30; ++f) Frame();
        auto* menu = engine::GameObject::FindObjectOfType<GuiCarSelection>();
        ASSERT_NE(menu, nullptr);
        menu->setCar(eCar::carTeslaRoadster);
        Image img;
        for (int f = 0; f < 20; ++f) img = Frame();
        EXPECT_TRUE(engine::Screenshot::SavePng(img, std::filesystem::current_path() / (std::string("menu_") + code + ".png")));
        for (const engine::Text* t : menu->gameObject()->GetComponentsInChildren<engine::Text>(true))
            EXPECT_EQ(t->plainText().find("<sprite"), std::string::npos) << t->gameObject()->name() << ": " << t->plainText();
        engine::GameObject* price = engine::GameObject::Find("GuiCarSelection/BtnBuyCar/Price");
        ASSERT_NE(price, nullptr);
        const engine::Text* text = price->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        const auto& glyphs = text->placedGlyphs();
        const auto coin = std::find_if(glyphs.begin(), glyphs.end(), [](const auto& g) { return g.sprite == 0; });
        ASSERT_NE(coin, glyphs.end()) << "the price has its coin: " << text->plainText();
        // Where the coin is drawn: its pale face and its darker star.
        const engine::RectTransform* rt = engine::RectTransform::Of(price);
        const glm::vec2 centre = rt->LocalToCanvas(coin->pen + glm::vec2(coin->advance * 0.5f, coin->size * 0.36f));
        const glm::vec2 scale = rt->canvasScale() * (static_cast<float>(img.width) / rt->canvas()->GetComponent<engine::RectTransform>()->rect().width);
        int lo = 765, hi = 0;
        const int reach = std::max(2, static_cast<int>(coin->size * scale.x * 0.35f));
        const int cx = static_cast<int>(centre.x * static_cast<float>(img.width) / rt->canvas()->GetComponent<engine::RectTransform>()->rect().width);
        const int cy = static_cast<int>(centre.y * static_cast<float>(img.height) / rt->canvas()->GetComponent<engine::RectTransform>()->rect().height);
        for (int y = cy - reach; y <= cy + reach; ++y)
            for (int x = cx - reach; x <= cx + reach; ++x) {
                const glm::u8vec4 p = img.PixelFromTop(x, img.height - 1 - y);
                lo = std::min(lo, p.r + p.g + p.b);
                hi = std::max(hi, p.r + p.g + p.b);
            }
        EXPECT_GT(hi - lo, 120) << "the coin picture at " << cx << "," << cy;
    }
}

// The refund screen over the menu in English and Arabic, with two rows (the starter car's
// customisations in silver and gold, a withdrawn car with a spoiler) and the totals behind their
// coin pictures. Saved as refund_<language>.png.
TEST_F(MenuScreenshot, RefundScreenWithTwoRowsInEnglishAndArabic) {
    engine::GameObject* languagesObject = engine::GameObject::Create("Languages");
    auto* languages = languagesObject->AddComponent<LanguageManager>();
    languages->LoadResources();
    engine::Object::DontDestroyOnLoad(languagesObject);
    CarRefoundData golf;
    golf.carType = eCar::carGolf;
    golf._spoilerData = {{7, StorePrice(eCurrency::coin1, 400)}};
    golf._paintData = {{9, StorePrice(eCurrency::coin2, 15)}};
    CarRefoundData beetle;
    beetle.carType = eCar::carBeetle;
    beetle._carRefound = true;
    beetle._spoilerData = {{8, StorePrice(eCurrency::coin1, 1000)}};
    for (const auto& [language, code] : {std::pair{GameLanguages::english, "en"}, std::pair{GameLanguages::arabic, "ar"}}) {
        SCOPED_TRACE(code);
        languages->SetCurrentLanguage(language);
        for (const char* id : {"carBeetle", "carGolfSP7", "carGolfPA9", "carBeetleSP8"})
            engine::PlayerPrefs::SetString(std::string("prd") + id + "Stock", "1");
        for (eCar car : {eCar::carGolf, eCar::carBeetle}) engine::PlayerPrefs::DeleteKey(UserRefound::MarkKey(car));
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
        Frame();
        ASSERT_NE(UserRefound::Instance(), nullptr);
        UserRefound::Instance()->_refoundData = {golf, beetle};
        Image img;
        for (int f = 0; f < 40; ++f) img = Frame();
        ASSERT_TRUE(GuiRefundUser::IsOpen());
        EXPECT_TRUE(engine::Screenshot::SavePng(img, std::filesystem::current_path() / (std::string("refund_") + code + ".png")));
        engine::GameObject* screen = engine::GameObject::Find("GuiRefundUser");
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(engine::GameObject::Find("GuiRefundUser/Panel/List/Content")->transform()->childCount(), 2u);
        for (const engine::Text* t : screen->GetComponentsInChildren<engine::Text>(false))
            EXPECT_EQ(t->plainText().find("<sprite"), std::string::npos) << t->gameObject()->name() << ": " << t->plainText();
        for (const auto& [path, sprite] : {std::pair{"GuiRefundUser/Panel/Totals/Silver", 0}, std::pair{"GuiRefundUser/Panel/Totals/Gold", 1}}) {
            const engine::Text* total = engine::GameObject::Find(path)->GetComponent<engine::Text>();
            const auto& glyphs = total->placedGlyphs();
            EXPECT_NE(std::find_if(glyphs.begin(), glyphs.end(), [sprite = sprite](const auto& g) { return g.sprite == sprite; }),
                      glyphs.end())
                << path << " has its coin: " << total->plainText();
        }
        screen->GetComponent<GuiRefundUser>()->AcceptButton();
        Frame();
    }
}

}  // namespace
