/*
 * Checks the free pack screen inside the headless menu world: what Init pays and which layout it
 * shows, and when its exit callback runs. Each test opens the screen through GuiManager, calls
 * Init on its component and runs frames before reading balances, texts or visibility. Presses go
 * through the input driver at projected screen positions, so they exercise touch handling and not
 * just the callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "garage/MyStore.h"
#include "rewards/FreePackRemoteValues.h"
#include "rewards/screens/GuiFreePack.h"
#include "tests/rewards/screens/RewardScreensWorld.h"
#include "tests/support/UiTap.h"

namespace {

class GuiFreePackTest : public rewardstest::RewardScreensWorld {
protected:
    GuiFreePackTest() : driver(*world) {}

    GuiFreePack* Open() {
        engine::GameObject* screen = GuiManager::Instance()->AddGui(GuiFreePack::kScreen);
        // ASSERT_NE cannot be used in a function that returns a value, so a failed open is
        // recorded here and the null result stops the caller at its own ASSERT_NE.
        EXPECT_NE(screen, nullptr);
        return screen ? screen->GetComponent<GuiFreePack>() : nullptr;
    }
    /// Where the interface camera draws the 3D button at `path`.
    static glm::vec2 At(const std::string& path) {
        const engine::Vector3 at = GuiManager::Instance()->GuiCamera()->WorldToScreenPoint(
            Find(path)->transform()->position());
        return {at.x, at.y};
    }
    static std::string Amount(const std::string& path) { return Find(path)->GetComponent<engine::TextMesh>()->text(); }
    static float Gold() { return Store()->FindCurrency(eCurrency::coin2)->stock(); }

    testsupport::InputDriver driver;
};

// The pack pays its car (unless already bought) and both amounts, and shows the matching layout.
TEST_F(GuiFreePackTest, InitPaysThePackAndShowsItsLayout) {
    for (const bool carBought : {false, true}) {
        SCOPED_TRACE(carBought);
        FreePackRemoteValues pack;
        pack.car_type = eCar::carCamaro;
        pack.silver_coins = 500;
        pack.gold_coins = 5;
        // Read again in each pass because both share one world: the second pass starts with 500
        // more silver and 5 more gold than the first.
        const float silver = Silver();
        const float gold = Gold();
        GuiFreePack* screen = Open();
        ASSERT_NE(screen, nullptr);
        screen->Init(pack, carBought, {});
        Step(2);
        EXPECT_TRUE(Owned(eCar::carCamaro));
        EXPECT_EQ(Silver(), silver + 500);
        EXPECT_EQ(Gold(), gold + 5);
        EXPECT_EQ(Amount("GuiFreePack/Coins/Silver/Amount"), "+ 500");
        EXPECT_EQ(Amount("GuiFreePack/Coins/Gold/Amount"), "+ 5");
        EXPECT_EQ(Shown("GuiFreePack/ModeCar"), !carBought);
        EXPECT_EQ(Shown("GuiFreePack/ModeCoins"), carBought);
        // The next pass looks objects up by the same paths, so this screen must be gone first.
        GuiManager::Instance()->DestroyGui(screen->gameObject());
        Step(2);
    }
}

// A press on one button released over the other does nothing; a tap on either exits once.
TEST_F(GuiFreePackTest, OnlyAPressReleasedOnItsButtonExits) {
    GuiFreePack* screen = Open();
    ASSERT_NE(screen, nullptr);
    int exits = 0;
    screen->Init(FreePackRemoteValues{}, true, [&] { ++exits; });
    driver.Frames(5);
    driver.TouchDown(At("GuiFreePack/BtnThanks"));
    driver.Move(At("GuiFreePack/BtnClose"));
    driver.TouchUp(At("GuiFreePack/BtnClose"));
    driver.Frames(2);
    EXPECT_EQ(exits, 0);
    for (const char* button : {"GuiFreePack/BtnThanks", "GuiFreePack/BtnClose"}) {
        SCOPED_TRACE(button);
        driver.Tap(At(button));
        driver.Frames(2);
        EXPECT_EQ(exits, 1);
        // The callback only counts, so one screen serves both buttons; the reset keeps the
        // expected count at 1 for each.
        exits = 0;
    }
}

}  // namespace
