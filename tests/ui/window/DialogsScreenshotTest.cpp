#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "garage/menu/CarInformationSource.h"
#include "garage/menu/GuiCarSelection.h"
#include "tests/support/GameWindowFixture.h"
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
class DialogsScreenshot : public testsupport::GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
        for (int f = 0; f < 90; ++f) Frame();
        ASSERT_NE(GuiManager::Instance(), nullptr);
        // The launcher's localisation, which the menu scene alone does not carry.
        engine::GameObject::Create("Languages")->AddComponent<LanguageManager>()->LoadResources();
    }
    static void SetLanguage(GameLanguages language) {
        if (LanguageManager* languages = LanguageManager::Instance()) languages->SetCurrentLanguage(language);
        for (LanguageText* text : engine::GameObject::FindObjectsOfType<LanguageText>(true)) text->ChangeLanguage(true);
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
            EXPECT_GT(Share(shot, panel, middle, 0.1f), 0.3f) << "the panel covers the middle";
            EXPECT_GT(Share(shot, glm::vec3(1.0f), glm::vec4(0.3f, 0.7f, 0.25f, 0.5f), 0.25f), 0.002f) << "its text is drawn";
            // The 3D dialogs lie over the menu's canvas too: its stat bars do not show through.
            if (is3D) {
                EXPECT_GT(Share(shot, panel, glm::vec4(0.21f, 0.27f, 0.34f, 0.52f), 0.1f), 0.9f) << "over the menu";
            }
            GuiManager::Instance()->DestroyGui(dialog);
            Frame();
        }
    }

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

namespace {

// The older 3D pause menu, which nothing in the game opens, drawn over the menu all the same: its
// panel fills most of the picture (its buttons cover the middle) and its texts are drawn.
TEST_F(DialogsScreenshot, OlderPauseMenu) {
    for (const auto& [language, code] : {std::pair{GameLanguages::english, "en"}, std::pair{GameLanguages::arabic, "ar"}}) {
        SCOPED_TRACE(code);
        SetLanguage(language);
        engine::GameObject* pause = GuiManager::Instance()->AddGui("GuiPause");
        ASSERT_NE(pause, nullptr);
        Image shot;
        for (int f = 0; f < 30; ++f) shot = Frame();
        EXPECT_TRUE(engine::Screenshot::SavePng(shot, std::filesystem::current_path() / (std::string("pause_GuiPause_") + code + ".png")));
        const glm::vec3 panel(0.106f, 0.165f, 0.227f);  // #1B2A3A
        EXPECT_GT(Share(shot, panel, glm::vec4(0.1f, 0.9f, 0.1f, 0.9f), 0.1f), 0.3f) << "the panel covers the picture";
        EXPECT_GT(Share(shot, glm::vec3(1.0f), glm::vec4(0.1f, 0.9f, 0.1f, 0.9f), 0.25f), 0.002f) << "its texts are drawn";
        GuiManager::Instance()->DestroyGui(pause);
        Frame();
    }
}

}  // namespace
