#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "rewards/screens/CelebrationPopUp.h"
#include "rewards/screens/GuiDoubleCoins.h"
#include "tests/support/GameWindowFixture.h"
#include "ui/GuiManager.h"
#include "ui/LanguageManager.h"

namespace {

using engine::Image;

// The reward screens over the menu scene in a real window, in English and in Arabic: the car award,
// the silver award and the not-enough-coins popup. Each picture is saved beside the test binary
// (reward_<name>_<language>.png) for a person to look at, and checked: the popup's panel covers the
// middle of the picture and its texts are drawn on it.
class RewardScreensScreenshot : public testsupport::GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
        for (int f = 0; f < 90; ++f) Frame();
        ASSERT_NE(GuiManager::Instance(), nullptr);
        // The launcher's localisation, which the menu scene alone does not carry.
        engine::GameObject::Create("Languages")->AddComponent<LanguageManager>()->LoadResources();
        Frame();
    }
    /// Opens `screen`, lets `setUp` tell it what to show, draws it in both languages and checks it.
    void Shoot(const char* name, const char* screen, const std::function<void(engine::GameObject&)>& setUp) {
        InEnglishAndArabic([&](const std::string& code) {
            engine::GameObject* popup = GuiManager::Instance()->AddGui(screen);
            ASSERT_NE(popup, nullptr);
            setUp(*popup);
            Image shot;
            for (int f = 0; f < 40; ++f) shot = Frame();
            ASSERT_GT(shot.width, 0);
            EXPECT_TRUE(engine::Screenshot::SavePng(
                shot, std::filesystem::current_path() / (std::string("reward_") + name + "_" + code + ".png")));
            const glm::vec3 panel(0.125f, 0.204f, 0.290f);  // #20344A
            const glm::vec3 dialog(0.106f, 0.165f, 0.227f);  // #1B2A3A
            const glm::vec4 edge(0.3f, 0.7f, 0.3f, 0.34f);
            EXPECT_GT(Share(shot, panel, edge, 0.1f) + Share(shot, dialog, edge, 0.1f), 0.3f) << "the panel is drawn";
            EXPECT_GT(Share(shot, glm::vec3(1.0f, 0.835f, 0.31f), glm::vec4(0.3f, 0.7f, 0.2f, 0.8f), 0.2f), 0.0012f)
                << "its title or amount is drawn";
            GuiManager::Instance()->DestroyGui(popup);
            Frame();
        });
    }
};

TEST_F(RewardScreensScreenshot, CarAward) {
    Shoot("car_award", CelebrationPopUp::kScreen,
          [](engine::GameObject& popup) { popup.SendMessage("ShowCarAward", std::any(9)); });
}

TEST_F(RewardScreensScreenshot, SilverAward) {
    Shoot("silver_award", CelebrationPopUp::kScreen,
          [](engine::GameObject& popup) { popup.SendMessage("ShowSilver", std::any(12500)); });
}

TEST_F(RewardScreensScreenshot, NotEnoughCoinsOverTheMenu) {
    Shoot("insufficient_coins", "GuiInsufficientCoins",
          [](engine::GameObject& popup) { popup.SendMessage("SetCoinType", std::any(std::string("coin1"))); });
}

// The other notices and offers, each in its first look.
TEST_F(RewardScreensScreenshot, NoticesAndDoubleCoins) {
    Shoot("no_video", "GuiNoVideo", [](engine::GameObject&) {});
    Shoot("finish_video", "GuiFinishVideo", [](engine::GameObject&) {});
    Shoot("double_coins", GuiDoubleCoins::kScreen, [](engine::GameObject& popup) {
        popup.GetComponent<GuiDoubleCoins>()->SetValues(GuiDoubleCoins::DoubleCoinsPopUp::Video, 1250, 5.0f, {});
    });
}

}  // namespace
