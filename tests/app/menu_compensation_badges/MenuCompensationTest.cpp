// A returning player whose starter car carries a spoiler the game has withdrawn: from the launcher
// the menu opens the refund screen, its OK button (tapped where it is drawn) closes it, the coins
// are paid once and the spoiler is no longer owned; with those coins above a paint's price the
// garage button shows its "new" badge; a second start shows neither the screen again nor other coins.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/FeedbackAccesoriesController.h"
#include "garage/MyStore.h"
#include "garage/menu/GuiRefundUser.h"
#include "rewards/ReferralManager.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"

namespace {

using apptest::ActiveScene;

class MenuCompensation : public ::testing::Test {
protected:
    MenuCompensation() {
        // The shipped assets, with the compensation data of the fixture.
        std::filesystem::copy(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets", assets.Path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(CITYDRIVE_COMPENSATION_FIXTURE, assets.Path() / "prefabs/UserRefound.json",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ~MenuCompensation() override {
        driver.reset();
        apptest::StopProgramWorld(world);
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
    }

    /// The program starting over the data folder, as a new process.
    void Start() {
        driver.reset();
        apptest::StopProgramWorld(world);
        Configuration::Instance().IsLoadGame = false;
        ReferralManager::ResetForTests();
        MissionsData::Unload();
        FeedbackAccesoriesController::Unload();
        world = apptest::StartProgramWorld(data.Path());
        ASSERT_TRUE(world);
        engine::Resources::SetRoot(assets.Path());
        driver = std::make_unique<testsupport::InputDriver>(*world);
        ASSERT_TRUE(apptest::PlayerSteps(*driver).LaunchToMenu()) << "the start-up chain stands at " << ActiveScene();
    }

    static float Coins(eCurrency currency) { return MyStore::Instance()->FindCurrency(currency)->stock(); }
    static bool Shown(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->activeInHierarchy();
    }

    testsupport::TempDir data, assets;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> driver;
};

TEST_F(MenuCompensation, TheWithdrawnSpoilerIsPaidOnceAndTheGarageBadgeShows) {
    // The player's data: the starter car with its spoiler 2 bought and fitted, no coins.
    apptest::SeedReturningPlayer(data.Path());
    ASSERT_TRUE(engine::PlayerPrefs::Open(data.Path()));
    engine::PlayerPrefs::SetString("prdcarGolfStock", "1");
    engine::PlayerPrefs::SetString("prdcarGolfSP2Stock", "1");
    Configuration::Instance().Car.setSpoiler(eCar::carGolf, 2);
    engine::PlayerPrefs::Close();

    Start();
    ASSERT_TRUE(driver->Until(GuiRefundUser::IsOpen, 60 * 5)) << "the refund screen opens with the menu";
    EXPECT_FLOAT_EQ(Coins(eCurrency::coin1), 400.0f) << "the spoiler's 400 silver";
    EXPECT_FALSE(MyStore::Instance()->FindAccesory(eCar::carGolf, eAccesory::spoiler, 2)->IsBought());
    // The saved spoiler went back to the first; the menu shows the car with its first listed one.
    EXPECT_NE(Configuration::Instance().Car.getSpoiler(eCar::carGolf), 2);
    ASSERT_TRUE(apptest::PlayerSteps(*driver).TapWhenReady("GuiRefundUser/Panel/BtnOk"));
    ASSERT_TRUE(driver->Until([] { return !GuiRefundUser::IsOpen(); }, 60 * 3));
    EXPECT_FLOAT_EQ(Coins(eCurrency::coin1), 400.0f) << "paid once";
    // 400 silver covers the starter car's 300-silver paint, which the player has not looked at.
    EXPECT_TRUE(Shown("GuiCarSelection/BtnGarage/Feedback"));

    Start();
    driver->Frames(60);
    EXPECT_FALSE(GuiRefundUser::IsOpen()) << "the compensation is not shown twice";
    EXPECT_FLOAT_EQ(Coins(eCurrency::coin1), 400.0f);
    EXPECT_FALSE(MyStore::Instance()->FindAccesory(eCar::carGolf, eAccesory::spoiler, 2)->IsBought());
    EXPECT_TRUE(Shown("GuiCarSelection/BtnGarage/Feedback"));
}

}  // namespace
