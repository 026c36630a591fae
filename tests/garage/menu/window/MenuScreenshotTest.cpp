#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/Backends.h"
#include "app/GameTypes.h"
#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/menu/CarInformationSource.h"
#include "garage/menu/GuiCarSelection.h"
#include "tests/engine/render/window/XvfbSession.h"
#include "ui/LanguageManager.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Image;

// The menu scene in a real window: the starter car, then the next car of the carousel. Each view
// is saved as a PNG beside the test binary (menu_car_<n>.png) for a person to look at, and checked:
// the car on show changes the middle of the picture, the carousel's highlight marks the chosen
// car, and the car's name is written at the top.
class MenuScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed test: " << xvfb.Error();
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(data.Path());
        engine::PlayerPrefs::DeleteAll();
        // A returning player: the first-run tutorial is over (it is tested on its own).
        engine::PlayerPrefs::SetInt("tutorialState", 12);
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        Configuration::Instance().CarSelectionShowed = false;
        CarInformationSource::Reset();
        AppOptions options;
        options.windowWidth = 1280;
        options.windowHeight = 720;
        world = std::make_unique<engine::World>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        ASSERT_TRUE(Backends::Install(*world, options));
        RegisterGameTypes();
        display = world->GetSystem<engine::RenderModule>()->display();
        ASSERT_TRUE(display && display->Windowed());
    }
    void TearDown() override {
        world.reset();
        engine::PlayerPrefs::Close();
        engine::Resources::SetRoot({});
    }
    Image Frame() {
        world->Frame();
        display->Renderer().Render();
        Image img;
        display->Renderer().Backend().ReadPixels(img);
        display->Renderer().Present();
        return img;
    }
    // Share of a box (fractions of width and height, from the top) whose colour is near `rgb`.
    static float Share(const Image& img, glm::vec3 rgb, glm::vec4 box, float reach = 0.12f) {
        int near = 0, all = 0;
        for (int y = static_cast<int>(img.height * box.z); y < static_cast<int>(img.height * box.w); ++y)
            for (int x = static_cast<int>(img.width * box.x); x < static_cast<int>(img.width * box.y); ++x) {
                ++all;
                if (glm::length(glm::vec3(img.PixelFromTop(x, y)) / 255.0f - rgb) < reach) ++near;
            }
        return all ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
    }
    // Mean colour difference of two pictures inside a box.
    static float Difference(const Image& a, const Image& b, glm::vec4 box) {
        double sum = 0.0;
        int all = 0;
        for (int y = static_cast<int>(a.height * box.z); y < static_cast<int>(a.height * box.w); ++y)
            for (int x = static_cast<int>(a.width * box.x); x < static_cast<int>(a.width * box.y); ++x) {
                sum += glm::length(glm::vec3(a.PixelFromTop(x, y)) - glm::vec3(b.PixelFromTop(x, y))) / 255.0f;
                ++all;
            }
        return all ? static_cast<float>(sum / all) : 0.0f;
    }

    rendertest::XvfbSession xvfb{1280, 720};
    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    engine::Display* display = nullptr;
};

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

}  // namespace
