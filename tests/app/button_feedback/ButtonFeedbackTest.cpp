// The menu's canvas buttons answer a press as the player sees and hears it, in the shipped program
// started from the launcher and driven only through the input layer (a finger at the widget's
// screen position): the Play button bounces to 1.1 and back over 0.1 s each way and clicks once; a
// finger that starts on it and slides off makes no sound and opens nothing; a player's name too long
// for its label scrolls in it; and the level selector then opens as before.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/menu/GuiCarSelection.h"
#include "platform/LocalGameServices.h"
#include "platform/SocialPlatformHandler.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "ui/UITextCarrousel.h"

namespace {

constexpr const char* kLongName = "Alexandria Konstantinopoulou-Vasquez the Third";
constexpr const char* kClick = "ui_click";

class ButtonFeedback : public ::testing::Test {
protected:
    ButtonFeedback() {
        // A returning player: the first-run tutorial is over.
        apptest::SeedReturningPlayer(data.Path());
        world = apptest::StartProgramWorld(data.Path());
        EXPECT_TRUE(world);
        driver = std::make_unique<testsupport::InputDriver>(*world);
    }
    ~ButtonFeedback() override {
        driver.reset();
        apptest::StopProgramWorld(world);
    }

    bool Until(const std::function<bool()>& done, int maxFrames) { return driver->Until(done, maxFrames); }
    static std::string ActiveScene() { return apptest::ActiveScene(); }
    int Clicks() const {
        auto* module = world->GetSystem<engine::AudioModule>();
        auto* silent = module ? dynamic_cast<engine::SilentAudioBackend*>(&module->Audio().Backend()) : nullptr;
        return silent ? silent->StartCount(kClick) : -1;
    }
    static float ScaleOf(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object ? object->transform()->localScale().x : -1.0f;
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> driver;
};

TEST_F(ButtonFeedback, PlayBouncesAndClicksOnceASlideOffIsSilentAndTheLongNameScrolls) {
    ASSERT_TRUE(world->sceneManager().LoadScene("SceneLauncher"));
    // The game-services stand-in signs the player in under a long name, as a real account may have.
    ASSERT_TRUE(Until([] { return SocialPlatformHandler::Instance() != nullptr; }, 60 * 30));
    SocialPlatformHandler::Instance()->services().settings.localUserName = kLongName;
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); },
                      60 * 90))
        << "the start-up chain stands at " << ActiveScene();
    for (int i = 0; i < 10; ++i) world->Frame();

    engine::GameObject* play = engine::GameObject::Find("GuiCarSelection/BtnPlay");
    ASSERT_NE(play, nullptr);
    const auto centre = testsupport::ScreenCentre(*play);
    ASSERT_TRUE(centre);
    ASSERT_EQ(testsupport::FrontMostAt(*centre), play) << "Play is what a finger at its centre touches";
    const int before = Clicks();
    ASSERT_GE(before, 0) << "the headless program plays through the silent backend";

    // The name: once wider than its box, it scrolls after the first wait.
    auto* marquee = engine::GameObject::FindObjectOfType<UITextCarrousel>();
    ASSERT_NE(marquee, nullptr);
    ASSERT_TRUE(Until([&] { return marquee->shownText() && marquee->shownText()->text == kLongName; }, 60 * 10))
        << "the signed-in name reached the label";
    ASSERT_TRUE(Until([&] { return marquee->scrolling(); }, 10));
    const float home = marquee->shownText()->rectTransform()->anchoredPosition.x;
    for (int i = 0; i < 60; ++i) world->Frame();
    EXPECT_EQ(marquee->shownText()->rectTransform()->anchoredPosition.x, home) << "still in the first wait";
    for (int i = 0; i < 120; ++i) world->Frame();
    EXPECT_LT(marquee->shownText()->rectTransform()->anchoredPosition.x, home - 1.0f) << "sliding out to the left";

    // A press grows Play to 1.1 over 0.1 s: a tween, not a jump.
    const char* kPlay = "GuiCarSelection/BtnPlay";
    driver->TouchDown(*centre);
    const float first = ScaleOf(kPlay);
    EXPECT_GT(first, 1.0f);
    EXPECT_LT(first, 1.1f);
    driver->Frames(4);
    EXPECT_LT(ScaleOf(kPlay), 1.1f);
    driver->Frames(1);
    EXPECT_NEAR(ScaleOf(kPlay), 1.1f, 1e-4f) << "six frames of 1/60 s";

    // The finger slides off: Play shrinks back over 0.1 s, and the release far away makes no sound
    // and presses nothing.
    const glm::vec2 away = *centre - glm::vec2(500.0f, 0.0f);
    driver->Drag(*centre, away, 1);
    const float leaving = ScaleOf(kPlay);
    EXPECT_LT(leaving, 1.1f);
    EXPECT_GT(leaving, 1.0f);
    driver->Frames(3);
    EXPECT_GT(ScaleOf(kPlay), 1.0f);
    driver->Frames(2);
    EXPECT_NEAR(ScaleOf(kPlay), 1.0f, 1e-4f) << "back after 0.1 s";
    driver->TouchUp(away);
    driver->Frames(5);
    EXPECT_NEAR(ScaleOf(kPlay), 1.0f, 1e-4f);
    EXPECT_EQ(Clicks(), before) << "no click after a drag";
    EXPECT_EQ(ActiveScene(), "SceneMenu") << "a slide-off presses nothing";

    // A press and release on Play: one click, heard as the level selector is asked for.
    driver->TouchDown(*centre);
    driver->Frames(6);
    EXPECT_NEAR(ScaleOf(kPlay), 1.1f, 1e-4f);
    driver->TouchUp(*centre);
    driver->Frames(10);
    EXPECT_EQ(Clicks(), before + 1) << "one click per press";

    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMissions" && engine::GameObject::Find("GuiLevelSelector"); }, 300))
        << "Play opens the level selector";
}

}  // namespace
