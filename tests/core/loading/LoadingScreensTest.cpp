/*
 * Checks the loading screens on two levels: the static helpers of LoadingBase are called with
 * plain numbers, while LoadingManager and GuiLoadingIngame run inside a headless world on the
 * fixture's small scenes. A screen test calls Initialize with the step count, moves the target
 * with SendStep and then steps frames while the bar follows. Both screens are reached through a
 * static Instance, so a test that builds several in turn has each one gone before it makes the
 * next. Scenes load on a worker thread, so waits for them are bounded polls, not fixed frame
 * counts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "core/loading/GuiLoadingIngame.h"
#include "core/loading/LoadingManager.h"
#include "engine/core/AsyncOperation.h"
#include "tests/core/loading/LoadingFixture.h"

namespace {

TEST(LoadingBaseTest, PercentLabelRoundsHalvesToEven) {
    struct Case {
        float bar;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: the first goes down to
    // 12 and the second up to 38. Rounding halves upwards would give 13% for the first.
    const Case cases[] = {{0.0f, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.5f, "50%"}, {1.0f / 6.0f, "17%"}, {1.0f, "100%"}};
    for (const Case& c : cases) EXPECT_EQ(LoadingBase::PercentText(c.bar), c.text) << c.bar;
}

TEST(LoadingBaseTest, SplashScaleEntryFitsTheScreen) {
    const std::vector<ResolutionSettings> phones = {{1280, 720, 1.0f}, {1920, 1080, 1.5f}};
    const std::vector<ResolutionSettings> tablets = {{1024, 768, 0.8f}, {1280, 720, 1.0f}, {1920, 1080, 1.5f}};
    struct Case {
        const std::vector<ResolutionSettings>* table;
        int width, height;
        float scale;
    };
    const Case cases[] = {
        {&phones, 1280, 720, 1.0f},   // both candidates are the first entry
        {&phones, 1920, 1080, 1.5f},  // exact match of the last entry
        {&phones, 2560, 1440, 1.5f},  // larger than every entry: the last one stays
        {&phones, 1000, 600, 1.0f},   // smaller than every entry: the nearest above
        {&tablets, 1024, 768, 0.8f},
    };
    for (const Case& c : cases) {
        const ResolutionSettings* chosen = LoadingBase::ChooseResolution(*c.table, c.width, c.height);
        ASSERT_NE(chosen, nullptr);
        EXPECT_FLOAT_EQ(chosen->scale, c.scale) << c.width << "x" << c.height;
    }
    // An empty table has no entry to fall back on and yields null, so a caller must check before
    // reading the scale.
    EXPECT_EQ(LoadingBase::ChooseResolution({}, 1280, 720), nullptr);
}

TEST(LoadingBaseTest, AnimationEndsExactlyOnTheTarget) {
    const float start = 1.0f / 6.0f;
    const float target = 2.0f / 6.0f;
    // The bar moves at half its length a second, so one step of six takes a third of a second.
    const float duration = (target - start) * 2.0f;
    // Compared exactly, not approximately: an interpolated end could miss the target by a rounding
    // error, and the screens wait for a bar of exactly 1.
    EXPECT_EQ(LoadingBase::AnimatedValue(start, target, duration, duration), target);
    EXPECT_EQ(LoadingBase::AnimatedValue(start, target, duration * 3.0f, duration), target);
    EXPECT_FLOAT_EQ(LoadingBase::AnimatedValue(start, target, duration / 2.0f, duration), (start + target) / 2.0f);
    // With a duration of zero, elapsed over duration would be 0/0, so the target has to come back
    // without dividing.
    EXPECT_EQ(LoadingBase::AnimatedValue(start, target, 0.0f, 0.0f), target);
}

class LoadingScreensTest : public testsupport::LoadingFixture {};

TEST_F(LoadingScreensTest, NoStepsCountAsOneAndNeverDivideByZero) {
    for (int steps : {0, -3}) {
        auto* screen = Make<LoadingManager>("Loading");
        screen->Initialize(steps);
        screen->SendStep();
        EXPECT_EQ(screen->TotalSteps(), 1.0f) << steps;
        EXPECT_EQ(screen->TargetValue(), 1.0f) << steps;
        StepUntil([&] { return !screen->Animating(); });
        EXPECT_EQ(screen->BarValue(), 1.0f) << steps;
        // Destroyed at once, because a screen still alive would make the next pass's screen a
        // later copy that removes itself.
        engine::Object::DestroyImmediate(screen->gameObject());
    }
}

TEST_F(LoadingScreensTest, StepsInQuickSuccessionNeverMoveTheBarBackAndEndFull) {
    auto* screen = Make<LoadingManager>("Loading");
    screen->Initialize(6);
    float previous = 0.0f;
    for (int step = 0; step < 6; ++step) {
        screen->SendStep();
        Step();
        EXPECT_GE(screen->BarValue(), previous);
        previous = screen->BarValue();
    }
    EXPECT_EQ(screen->ActualStep(), 6.0f);
    // Six frames are a tenth of a second, while a whole bar takes about two seconds.
    EXPECT_LT(screen->BarValue(), 1.0f);  // still on its way
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_GE(screen->BarValue(), previous);
        previous = screen->BarValue();
        return !screen->Animating();
    }));
    EXPECT_EQ(screen->BarValue(), 1.0f);
}

// The menu loads only once the bar is full and the target scene is named, whichever comes last.
TEST_F(LoadingScreensTest, HandOverNeedsTheFullBarAndTheTargetInEitherOrder) {
    for (bool targetFirst : {true, false}) {
        SCOPED_TRACE(targetFirst ? "target first" : "full bar first");
        // The second pass starts in the menu left by the first. Without moving away, the wait for
        // SceneMenu below would hold at once and prove nothing.
        if (ActiveScene() == "SceneMenu") engine::SceneManager::Instance().LoadScene("SceneMissions");
        auto* screen = Make<LoadingManager>("Loading");
        // The screen destroys itself during the test; the Ref then reads null where the raw
        // pointer would dangle.
        engine::Ref<LoadingManager> live(screen);
        screen->Initialize(1);
        if (targetFirst) screen->SetTargetScene(eScene::SceneMenu);
        screen->SendStep();
        Step(60);  // half the bar
        EXPECT_FALSE(screen->SceneLoadStarted());
        ASSERT_TRUE(StepUntil([&] { return screen->BarValue() >= 1.0f; }));
        if (!targetFirst) {
            Step(30);
            EXPECT_FALSE(screen->SceneLoadStarted());
            screen->SetTargetScene(eScene::SceneMenu);
        }
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SceneMenu"; }));
        Step();
        EXPECT_EQ(live.Get(), nullptr) << "the start-up screen removes itself once the menu has loaded";
        EXPECT_EQ(LoadingManager::Instance(), nullptr);
    }
}

// The in-game screen counts real time, so it fills while the game is stopped, and holds the new
// scene back until its bar is full even when the scene is ready earlier.
TEST_F(LoadingScreensTest, InGameBarFillsOnRealTimeAndActivationWaitsForIt) {
    engine::Time::SetTimeScale(0.0f);
    auto* screen = Make<GuiLoadingIngame>("GuiLoadingIngame");
    engine::Ref<GuiLoadingIngame> live(screen);
    screen->Initialize(1);
    screen->SetSceneToLoadAsync(eScene::SceneInGame, true);
    screen->SendStep();
    ASSERT_NE(screen->PendingLoad(), nullptr);
    // Let the scene get ready while no real time passes: the bar stands still.
    for (int i = 0; i < 2000 && screen->PendingLoad()->progress() < 0.9f; ++i) {
        // A frame of zero length lets the load advance without the bar moving; the sleep gives the
        // worker thread its time.
        Step(1, 0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(screen->PendingLoad()->progress(), 0.9f);
    EXPECT_EQ(screen->progress, 0.0f);
    int frames = 0;
    // The frame limit turns a bar that never fills into a failed check instead of an endless loop.
    while (screen->progress < 1.0f && frames < 600) {
        EXPECT_NE(ActiveScene(), "SceneInGame") << "activated before the bar was full, at " << screen->progress;
        Step();
        ++frames;
    }
    EXPECT_EQ(screen->progress, 1.0f);
    EXPECT_NEAR(frames, 120, 2) << "two seconds of real time at 60 frames a second";
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SceneInGame"; }));
    Step();
    EXPECT_EQ(live.Get(), nullptr);
    EXPECT_EQ(GuiLoadingIngame::Instance(), nullptr);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(LoadingScreensTest, ALaterCopyOfEitherScreenDestroysItself) {
    auto* first = Make<LoadingManager>("First");
    // The Refs watch the game objects, so the whole object of a later copy must go, not just its
    // component.
    engine::Ref<engine::GameObject> second(Make<LoadingManager>("Second")->gameObject());
    auto* firstIngame = Make<GuiLoadingIngame>("FirstIngame");
    engine::Ref<engine::GameObject> secondIngame(Make<GuiLoadingIngame>("SecondIngame")->gameObject());
    Step();
    EXPECT_EQ(LoadingManager::Instance(), first);
    EXPECT_EQ(GuiLoadingIngame::Instance(), firstIngame);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(secondIngame.Get(), nullptr);
}

}  // namespace
