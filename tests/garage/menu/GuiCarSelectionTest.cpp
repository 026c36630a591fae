#include <algorithm>

#include "core/CarConfigurations.h"
#include "core/Common.h"
#include "core/Logger.h"
#include "vehicle/ControlsManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/menu/ScrollCarousel.h"
#include "tests/garage/menu/MenuWorld.h"
#include "tests/support/LogCapture.h"
#include "vehicle/CarController.h"

namespace menutest {
namespace {

constexpr const char* kScreen = "GuiCarSelection";

std::string At(const std::string& child) { return std::string(kScreen) + "/" + child; }

// A fresh install has no tutorial screen yet: the menu makes the starter purchase itself and
// keeps its own input, so the player can go and play at once.
TEST_F(MenuWorld, AFreshInstallOwnsTheStarterCarAndCanPlay) {
    Load("SceneMenu");
    GuiCarSelection* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Active());
    EXPECT_EQ(menu->ShownCar(), eCar::carGolf);
    EXPECT_TRUE(Owned(eCar::carGolf));
    EXPECT_FLOAT_EQ(Silver(), 0.0f);  // topped up to the price, then spent on it
    EXPECT_TRUE(Shown(At("Acquired")));
    EXPECT_FALSE(Shown(At("BtnBuyCar")));
    EXPECT_TRUE(Press(At("BtnPlay")));
}

// The garage button's "new" badge: off while nothing is affordable, on as soon as a grant covers an
// item of the shown car, and off again for a car the player does not own.
TEST_F(MenuWorld, TheGarageBadgeFollowsTheCoinsAndTheShownCar) {
    Load("SceneMenu");
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(Shown(At("BtnGarage/Feedback")));
    Store()->GiveCoins(1000000, eCurrency::coin1);
    EXPECT_TRUE(Shown(At("BtnGarage/Feedback")));
    Menu()->setCar(eCar::carBeetle);
    EXPECT_FALSE(Shown(At("BtnGarage/Feedback")));
}

struct BuyCase {
    const char* name;
    float silver;
    bool ownedBefore;
    bool confirmOpens;
    bool ownedAfter;
    float silverAfter;
};

// carBeetle's built-in price is 6000 silver.
TEST_F(MenuWorld, BuyingTheShownCar) {
    const BuyCase cases[] = {
        {"exactly enough", 6000, false, true, true, 0},
        {"more than enough", 9000, false, true, true, 3000},
        {"one coin short", 5999, false, false, false, 5999},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();  // the old store saves as it goes
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("tutorialState", 12);  // a returning player, as the fixture's
        StartWorld();
        Load("SceneMenu");
        Store()->GiveCoins(c.silver - Silver(), eCurrency::coin1);
        Menu()->setCar(eCar::carBeetle);
        Step();
        ASSERT_EQ(Menu()->ShownCar(), eCar::carBeetle);
        EXPECT_EQ(Owned(eCar::carBeetle), c.ownedBefore);
        EXPECT_TRUE(Shown(At("BtnBuyCar")));
        EXPECT_FALSE(Press(At("BtnPlay")));  // a car not owned cannot go to the missions
        ASSERT_TRUE(Press(At("BtnBuyCar")));
        Step();
        EXPECT_EQ(Shown("GuiConfirmGeneric"), c.confirmOpens);
        if (c.confirmOpens) {
            ASSERT_TRUE(Press("GuiConfirmGeneric/Panel/BtnYes"));
            Step();
            EXPECT_FALSE(Shown("GuiConfirmGeneric"));
        }
        EXPECT_EQ(Owned(eCar::carBeetle), c.ownedAfter);
        EXPECT_FLOAT_EQ(Silver(), c.silverAfter);
        EXPECT_EQ(Shown(At("Acquired")), c.ownedAfter);
        EXPECT_EQ(Shown(At("BtnBuyCar")), !c.ownedAfter);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("carBoughtCount"), c.ownedAfter ? 2 : 1);  // the starter car counted first
    }
}

TEST_F(MenuWorld, SayingNoToTheConfirmationBuysNothing) {
    Load("SceneMenu");
    Store()->GiveCoins(10000, eCurrency::coin1);
    Menu()->setCar(eCar::carBeetle);
    ASSERT_TRUE(Press(At("BtnBuyCar")));
    Step();
    ASSERT_TRUE(Press("GuiConfirmGeneric/Panel/BtnNo"));
    Step();
    EXPECT_FALSE(Owned(eCar::carBeetle));
    EXPECT_FLOAT_EQ(Silver(), 10000.0f);
}

// A car without any price record is not for sale: no price, no buy button, and a buy request
// (from a stale button or a script) changes nothing and says why.
TEST_F(MenuWorld, ACarWithoutAPriceIsNotForSale) {
    ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
    auto& prices = Store()->_carPrices;
    std::erase_if(prices, [](const CarPrice& p) { return p.CarType() == eCar::carBeetle; });
    Step(10);
    Store()->GiveCoins(50000, eCurrency::coin1);
    Menu()->setCar(eCar::carBeetle);
    EXPECT_FALSE(Shown(At("BtnBuyCar")));
    EXPECT_FALSE(Shown(At("Acquired")));
    engine::GameObject::Create("Logger")->AddComponent<Logger>()->debug = true;
    testsupport::LogCapture log;
    Menu()->BuyCar();
    Step();
    EXPECT_FALSE(Shown("GuiConfirmGeneric"));
    EXPECT_FALSE(Owned(eCar::carBeetle));
    EXPECT_FLOAT_EQ(Silver(), 50000.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not for sale"));
}

TEST_F(MenuWorld, ShowingACarDressesItWithItsSavedAccessoriesAndRepairsUnknownKeys) {
    Load("SceneMenu");
    CarConfigurations& saved = Configuration::Instance().Car;
    saved.setPaint(eCar::carBeetle, 99);  // no such paint: the first one replaces it
    saved.setSpoiler(eCar::carBeetle, 1);
    Menu()->setCar(eCar::carBeetle);
    EXPECT_EQ(saved.getCar(), eCar::carBeetle);
    EXPECT_NE(saved.getPaint(eCar::carBeetle), 99);
    EXPECT_EQ(saved.getSpoiler(eCar::carBeetle), 1);
    CarController* car = Menu()->ShownController();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CarType(), eCar::carBeetle);
    Step(60);
    // The shown car rests with its wheels turned and never drives off.
    auto record = ControlsManager::Instance()->GetControls(car->Id());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->gearInput, "P");
    EXPECT_NEAR(record->steerInput, -0.5f, 0.01f);
    EXPECT_FALSE(car->GetCanShift());
}

TEST_F(MenuWorld, TheCarouselChoosesTheCarTheMenuShows) {
    Load("SceneMenu");
    ASSERT_TRUE(Press(At("BtnRight")));
    Step(40);
    EXPECT_EQ(Menu()->ShownCar(), eCar::carBeetle);
    EXPECT_EQ(Configuration::Instance().Car.getCar(), eCar::carBeetle);
    ASSERT_TRUE(Press(At("BtnLeft")));
    ASSERT_TRUE(Press(At("BtnLeft")));
    Step(40);
    EXPECT_EQ(Menu()->ShownCar(), Common::CarOrder->back());  // the left arrow on the first car wraps
}

TEST_F(MenuWorld, TheSelectedCarAndPurchasesSurviveARestart) {
    Load("SceneMenu");
    Store()->GiveCoins(6000, eCurrency::coin1);
    Menu()->setCar(eCar::carBeetle);
    Menu()->BuyConfirmCallback();
    ASSERT_TRUE(Owned(eCar::carBeetle));
    world.reset();
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(data.Path()));
    StartWorld();
    Load("SceneMenu");
    EXPECT_EQ(Menu()->ShownCar(), eCar::carBeetle);
    EXPECT_TRUE(Owned(eCar::carBeetle));
    EXPECT_TRUE(Owned(eCar::carGolf));
    EXPECT_TRUE(Press(At("BtnPlay")));
}

TEST(GuiCarSelectionNames, CutAndClean) {
    EXPECT_EQ(GuiCarSelection::NameFormat("Sparrow GT"), "Sparrow GT");
    EXPECT_EQ(GuiCarSelection::NameFormat("ABCDEFGHIJKLM"), "ABCDEFGHIJKLM...");
    EXPECT_EQ(GuiCarSelection::CarSlectedClean("carGolf(Clone)"), "carGolf");
    EXPECT_EQ(GuiCarSelection::CarSlectedClean("carGolf(CarController)"), "carGolf");
}

}  // namespace
}  // namespace menutest
