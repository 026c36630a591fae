// The coin offers by rewarded video, end to end from the launcher through the input layer, with the
// desktop's adverts showing for a second and answering "watched" (as `--adverts-watched 1` sets them): the
// menu's silver offer plays its video, pays its coins once and celebrates them; buying a car the
// wallet cannot pay opens the not-enough-coins popup, whose video pays its coins once and closes it;
// the coins are still there after the program starts again on the same data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "garage/MyStore.h"
#include "garage/menu/GuiCarSelection.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "ui/GuiManager.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kAdvertSeconds = 1.0f;

float Silver() {
    MyStore* store = MyStore::Instance();
    return store ? store->FindCurrency(eCurrency::coin1)->stock() : -1.0f;
}

bool Open(const std::string& screen) {
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Gui"))
        if (object->name() == screen && !object->IsDestroyRequested()) return true;
    return false;
}

bool Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object && object->activeInHierarchy();
}

class MenuCoinOffers : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::SeedReturningPlayer(_data.Path());
    }
    void TearDown() override {
        driver.reset();
        apptest::StopProgramWorld(world);
    }

    /// Starts the program over the data folder and plays from the launcher to the menu.
    void StartToMenu() {
        world = apptest::StartProgramWorld(_data.Path(), kWidth, kHeight, {}, kAdvertSeconds);
        ASSERT_TRUE(world);
        driver = std::make_unique<testsupport::InputDriver>(*world);
        ASSERT_TRUE(Steps().LaunchToMenu()) << "the start-up chain stands at " << apptest::ActiveScene();
        driver->Frames(90);
        // A returning player without a car is given the starter car quietly: nothing covers the menu.
        ASSERT_FALSE(Open("GuiStoreCelebrations"));
    }
    apptest::PlayerSteps<testsupport::InputDriver> Steps() { return apptest::PlayerSteps(*driver); }

    /// Taps the 3D menu button at `path` once it is shown and has stayed in place, where the
    /// interface camera draws it.
    bool Tap3D(const std::string& path) {
        if (!driver->Until([&] { return Shown(path); }, 60 * 10)) return false;
        driver->Frames(apptest::kSettle);
        engine::Camera* camera = GuiManager::Instance()->GuiCamera();
        const engine::Vector3 at = camera->WorldToScreenPoint(engine::GameObject::Find(path)->transform()->position());
        driver->Tap({at.x, at.y});
        return true;
    }

    /// Waits for the celebration of `panel` and taps its collect button; false when it never showed.
    bool CollectCelebration(const std::string& panel) {
        if (!driver->Until([] { return Open("GuiStoreCelebrations"); }, 60 * 10)) return false;
        EXPECT_TRUE(Shown("GuiStoreCelebrations/Panel/" + panel));
        if (!Steps().TapWhenReady("GuiStoreCelebrations/Panel/BtnCollect")) return false;
        return driver->Until([] { return !Open("GuiStoreCelebrations"); }, 60);
    }

    testsupport::TempDir _data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> driver;
};

TEST_F(MenuCoinOffers, VideosPayOnceAndTheCoinsSurviveARestart) {
    StartToMenu();
    const int reward = static_cast<int>(RemoteConfigManager::GetValueDouble("rewarded_silver"));
    ASSERT_GT(reward, 0);
    const float start = Silver();

    // The menu's silver offer: the video plays for a second, then pays once and celebrates.
    ASSERT_TRUE(Tap3D("MenuRewarded/BtnRewardSilver")) << "the silver offer never showed";
    driver->Frames(10);
    EXPECT_EQ(Silver(), start) << "nothing is paid before the video has been watched";
    ASSERT_TRUE(CollectCelebration("CoinsAward"));
    driver->Frames(120);
    EXPECT_EQ(Silver(), start + reward);
    EXPECT_FALSE(Shown("MenuRewarded/BtnRewardSilver")) << "a paid offer stays hidden";

    // A car the wallet cannot pay: the purchase fails and the popup offers a video for silver.
    ASSERT_TRUE(Steps().TapWhenReady("GuiCarSelection/BtnRight"));
    driver->Frames(60);
    ASSERT_TRUE(Steps().TapWhenReady("GuiCarSelection/BtnBuyCar"));
    ASSERT_TRUE(driver->Until([] { return Open("GuiInsufficientCoins"); }, 60)) << "no not-enough-coins popup";
    EXPECT_TRUE(Shown("GuiInsufficientCoins/Panel/IconCoin1"));
    ASSERT_TRUE(Steps().TapWhenReady("GuiInsufficientCoins/Panel/RewardedEnabled"));
    ASSERT_TRUE(CollectCelebration("CoinsAward"));
    EXPECT_FALSE(Open("GuiInsufficientCoins")) << "the popup closes after its video";
    driver->Frames(120);
    EXPECT_EQ(Silver(), start + 2 * reward);
    EXPECT_FALSE(Shown("MenuRewarded/BtnRewardSilver")) << "the popup's video paid no menu offer";

    // The coins were saved with the store. A world is all a test can restart (the start-up chain's
    // process-wide state stays), so the menu is opened directly.
    driver.reset();
    apptest::StopProgramWorld(world);
    world = apptest::StartProgramWorld(_data.Path(), kWidth, kHeight, {}, kAdvertSeconds);
    ASSERT_TRUE(world);
    driver = std::make_unique<testsupport::InputDriver>(*world);
    ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
    ASSERT_TRUE(driver->Until(apptest::MenuShown, 60 * 5));
    driver->Frames(30);
    EXPECT_EQ(Silver(), start + 2 * reward);
}

}  // namespace
