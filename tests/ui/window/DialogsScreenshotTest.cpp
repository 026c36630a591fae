#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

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
#include "garage/menu/CarInformationSource.h"
#include "garage/menu/GuiCarSelection.h"
#include "tests/engine/render/window/XvfbSession.h"
#include "tests/support/TempDir.h"
#include "ui/GuiBuyConfirm.h"
#include "ui/GuiConfirm.h"
#include "ui/GuiConfirmGeneric.h"
#include "ui/GuiExit.h"
#include "ui/GuiManager.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageText.h"

namespace {

using engine::Image;

// The dialogs over the menu scene in a real window, in English and in Arabic: the exit popup over
// the menu, a waiting message dialog, the coin-price confirmation and the 3D price dialog. Each picture is saved beside the test
// binary (dialog_<name>_<language>.png) for a person to look at, and checked: the dialog's panel
// covers the middle of the picture and its texts are drawn on it.
class DialogsScreenshot : public ::testing::Test {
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
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
        for (int f = 0; f < 90; ++f) Frame();
        ASSERT_NE(GuiManager::Instance(), nullptr);
        // The launcher's localisation, which the menu scene alone does not carry.
        engine::GameObject::Create("Languages")->AddComponent<LanguageManager>()->LoadResources();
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
    static void SetLanguage(GameLanguages language) {
        if (LanguageManager* languages = LanguageManager::Instance()) languages->SetCurrentLanguage(language);
        for (LanguageText* text : engine::GameObject::FindObjectsOfType<LanguageText>(true)) text->ChangeLanguage(true);
    }
    // Share of a box (fractions of width and height, from the top) whose colour is near `rgb`.
    static float Share(const Image& img, glm::vec3 rgb, glm::vec4 box, float reach = 0.1f) {
        int near = 0, all = 0;
        for (int y = static_cast<int>(img.height * box.z); y < static_cast<int>(img.height * box.w); ++y)
            for (int x = static_cast<int>(img.width * box.x); x < static_cast<int>(img.width * box.y); ++x) {
                ++all;
                if (glm::length(glm::vec3(img.PixelFromTop(x, y)) / 255.0f - rgb) < reach) ++near;
            }
        return all ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
    }

    /// Opens `name`, lets `setUp` configure it, draws it in both languages and checks each picture.
    void Shoot(const char* name, const std::function<void(engine::GameObject&)>& setUp, bool is3D = false) {
        for (const auto& [language, code] : {std::pair{GameLanguages::english, "en"}, std::pair{GameLanguages::arabic, "ar"}}) {
            SCOPED_TRACE(code);
            SetLanguage(language);
            engine::GameObject* dialog = GuiManager::Instance()->AddGui(name);
            ASSERT_NE(dialog, nullptr);
            setUp(*dialog);
            Image shot;
            for (int f = 0; f < 30; ++f) shot = Frame();
            ASSERT_GT(shot.width, 0);
            EXPECT_TRUE(engine::Screenshot::SavePng(
                shot, std::filesystem::current_path() / (std::string("dialog_") + name + "_" + code + ".png")));
            const glm::vec3 panel(0.106f, 0.165f, 0.227f);  // #1B2A3A
            const glm::vec4 middle(0.42f, 0.58f, 0.42f, 0.5f);
            EXPECT_GT(Share(shot, panel, middle), 0.3f) << "the panel covers the middle";
            EXPECT_GT(Share(shot, glm::vec3(1.0f), glm::vec4(0.3f, 0.7f, 0.25f, 0.5f), 0.25f), 0.002f) << "its text is drawn";
            // The 3D dialogs lie over the menu's canvas too: its stat bars do not show through.
            if (is3D) {
                EXPECT_GT(Share(shot, panel, glm::vec4(0.21f, 0.27f, 0.34f, 0.52f)), 0.9f) << "over the menu";
            }
            GuiManager::Instance()->DestroyGui(dialog);
            Frame();
        }
    }

    rendertest::XvfbSession xvfb{1280, 720};
    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    engine::Display* display = nullptr;
};

TEST_F(DialogsScreenshot, ExitPopupOverTheMenu) {
    Shoot("GUIExit", [](engine::GameObject& dialog) { ASSERT_NE(dialog.GetComponent<GuiExit>(), nullptr); });
}

TEST_F(DialogsScreenshot, WaitingMessageDialog) {
    Shoot("GuiConfirm", [](engine::GameObject& dialog) {
        auto* confirm = dialog.GetComponent<GuiConfirm>();
        ASSERT_NE(confirm, nullptr);
        confirm->SetNoButtons(Configuration::GetLanguageValue("lbl_please_wait"), true);
    }, true);
}

TEST_F(DialogsScreenshot, CoinPriceConfirmationBeforeABuy) {
    Shoot("GuiConfirmGeneric", [](engine::GameObject& dialog) {
        auto* confirm = dialog.GetComponent<GuiConfirmGeneric>();
        ASSERT_NE(confirm, nullptr);
        confirm->SetValues([] {}, eCurrency::coin2, 120, "text_buy_confirm");
    });
}

TEST_F(DialogsScreenshot, NoConnectionAndWhatsNewPopups) {
    Shoot("GuiNoInternet", [](engine::GameObject&) {});
    Shoot("GuiNewContent", [](engine::GameObject&) {});
}

TEST_F(DialogsScreenshot, OlderLanguagePicker) {
    Shoot("GuiSelectLanguague", [](engine::GameObject&) {});
}

TEST_F(DialogsScreenshot, CoinPriceDialog) {
    Shoot("GuiBuyConfirm", [](engine::GameObject& dialog) {
        auto* confirm = dialog.GetComponent<GuiBuyConfirm>();
        ASSERT_NE(confirm, nullptr);
        confirm->SetValues(25000, eCurrency::coin1, [] {});
    }, true);
}

}  // namespace
