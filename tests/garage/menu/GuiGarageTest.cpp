/*
 * Drives the garage screen in the headless world, the way a player reaches it, and checks the car
 * list, the shown car, the selector, the footer and the back key. Most tests start with
 * OpenGarage, which prepares the store and the menu and then presses the menu's garage button; the
 * last one switches screens itself. What the screen did is read from the live objects and from
 * Configuration, which holds the chosen car. Input and animations advance only with frames, so
 * each action is followed by enough Step calls before a result is checked.
 */
#include <cmath>
#include <vector>

#include "core/CarConfigurations.h"
#include "core/Logger.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Key.h"
#include "garage/menu/GarageScrollItems.h"
#include "garage/menu/GuiGarage.h"
#include "tests/garage/menu/MenuWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/GuiManager.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarController.h"

namespace menutest {
namespace {

// The garage opened from the menu scene through its garage button, with `owned` bought first.
class GarageWorld : public MenuWorld {
protected:
    // Cars are given and the menu's car is chosen before the button is pressed, so the garage
    // opens on that state. Leaving `shown` at carGolf keeps whatever car the menu picked.
    void OpenGarage(const std::vector<eCar>& owned = {}, eCar shown = eCar::carGolf) {
        Load("SceneMenu");
        for (eCar car : owned) Store()->GiveCar(car);
        if (shown != eCar::carGolf) Menu()->setCar(shown);
        Step();
        ASSERT_TRUE(Press("GuiCarSelection/BtnGarage"));
        Step(3);
        ASSERT_NE(Garage(), nullptr);
    }
    static GuiGarage* Garage() { return engine::GameObject::FindObjectOfType<GuiGarage>(); }
    // With no car model in the world this gives eCar::max, so a comparison with a real car fails
    // instead of reading through null.
    static eCar ShownCar() {
        auto* look = engine::GameObject::FindObjectOfType<CarAccesories>();
        return look ? look->CarType() : eCar::max;
    }
    // Press and release go into separate frames, because everything queued by Inject runs together
    // in the next one. The key ends up released, so a second call is a new press.
    void BackKey() {
        Inject([](engine::Input& in) { in.InjectKey(engine::kBackKey, true); });
        Step();
        Inject([](engine::Input& in) { in.InjectKey(engine::kBackKey, false); });
        Step();
    }
};

TEST_F(GarageWorld, TheOwnedCarsInTheGameOrderAndTheSelectorOnlyForTwoOrMore) {
    struct Case {
        const char* name;
        std::vector<eCar> bought;
        std::vector<eCar> list;
    };
    // carPanda is bought before carBeetle but expected after it, so the list cannot simply follow
    // the order of buying. One car expects the selector hidden, three expect it shown.
    const Case cases[] = {
        {"the starter car alone", {}, {eCar::carGolf}},
        {"bought out of order", {eCar::carPanda, eCar::carBeetle}, {eCar::carGolf, eCar::carBeetle, eCar::carPanda}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old world goes before the settings are wiped, so nothing it stores on the way out
        // can reach the next case.
        world.reset();
        engine::PlayerPrefs::DeleteAll();
        // DeleteAll also removed the value the fixture's constructor had set, so it is put back
        // before the new world starts.
        engine::PlayerPrefs::SetInt("tutorialState", 12);
        StartWorld();
        OpenGarage(c.bought);
        std::vector<eCar> list;
        for (const auto& [position, car] : Garage()->CarList()) list.push_back(car);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(Shown("GuiGarage/Selector"), c.list.size() >= 2);
    }
}

TEST_F(GarageWorld, EnteringWithAnUnownedCarShowsTheFirstOwnedCarAndSavesIt) {
    // carBeetle is shown in the menu but not bought; only carGolf and carPanda are owned. The
    // garage must fall back to index 0 and also replace the choice held in Configuration.
    OpenGarage({eCar::carPanda}, eCar::carBeetle);
    Step(3);
    EXPECT_EQ(ShownCar(), eCar::carGolf);
    EXPECT_EQ(Configuration::Instance().Car.getCar(), eCar::carGolf);
    EXPECT_EQ(Garage()->Index(), 0);
}

TEST_F(GarageWorld, TheArrowsWrapBothWaysAndASecondPressDuringTheBarsIsIgnored) {
    OpenGarage({eCar::carBeetle, eCar::carPanda});
    Step(30);
    ASSERT_EQ(ShownCar(), eCar::carGolf);
    // The list is carGolf, carBeetle, carPanda, starting at index 0. Side -1 wraps to carPanda, +1
    // wraps back to carGolf, and three more +1 steps go once round the list.
    const struct {
        int side;
        eCar car;
    } steps[] = {{-1, eCar::carPanda}, {1, eCar::carGolf}, {1, eCar::carBeetle}, {1, eCar::carPanda}, {1, eCar::carGolf}};
    auto* stats = Garage()->GetComponentInChildren<GuiCarStatsBars>(true);
    ASSERT_NE(stats, nullptr);
    for (const auto& s : steps) {
        // The bars are sent out and in again on each round, so both ChangeCar calls arrive while
        // they play. If the second call counted, the first round would move by -2 and end on
        // carBeetle instead of carPanda.
        stats->ExitStatsBar();
        Step(20);
        stats->EnterStatsBar();  // the bars slide in: a change waits for them
        Step();
        Garage()->ChangeCar(s.side);
        Garage()->ChangeCar(s.side);  // while the stat bars still play: no second change
        Step(30);
        EXPECT_EQ(ShownCar(), s.car);
        EXPECT_EQ(Configuration::Instance().Car.getCar(), s.car);
    }
}

TEST_F(GarageWorld, TheBackKeyLeavesAListThenTheGarageWithTheCarTurnedToTheMenu) {
    OpenGarage();
    Step(30);
    // The list is opened through the scroll controller, so the first back key has a list to close.
    // Only the second one, with the category at none, may leave the garage.
    Garage()->_scrollController.Get()->showSpoilersItems();
    Step(40);
    EXPECT_EQ(Garage()->CurrentAccesory(), eAccesory::spoiler);
    BackKey();
    Step(40);
    ASSERT_NE(Garage(), nullptr);
    EXPECT_EQ(Garage()->CurrentAccesory(), eAccesory::none);
    EXPECT_TRUE(Shown("GuiGarage/CategoryMenu"));
    BackKey();
    Step(5);
    EXPECT_EQ(Garage(), nullptr);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->ShownCar(), eCar::carGolf);
    auto* model = engine::GameObject::FindObjectOfType<CarController>();
    ASSERT_NE(model, nullptr);
    EXPECT_NEAR(model->transform()->eulerAngles().y, 90.0f, 0.5f);
}

TEST_F(GarageWorld, ListsMoveTheSelectorAndTheFooter) {
    OpenGarage({eCar::carBeetle});
    Step(30);
    struct Case {
        eAccesory kind;
        bool centred;
        float footer;
    };
    // The rows run in one garage, each starting where the previous one ended. The last row, none,
    // therefore also proves that the selector and the footer come back after upgradeKit moved
    // them.
    const Case cases[] = {{eAccesory::paint, false, 0.0f},
                          {eAccesory::spoiler, true, GuiGarage::kFooterDrop * GuiGarage::kCanvasUnits},
                          {eAccesory::upgradeKit, false, GuiGarage::kFooterDrop * GuiGarage::kCanvasUnits},
                          {eAccesory::none, true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Garage()->OnCategoryChange(c.kind);
        Step(90);
        EXPECT_EQ(Garage()->FixingPosToCenter(), c.centred);
        engine::GameObject* footer = Find("GuiGarage/Footer");
        ASSERT_NE(footer, nullptr);
        EXPECT_NEAR(engine::RectTransform::Of(footer)->anchoredPosition.y, c.footer, 1.0f);
        engine::RectTransform* selector = engine::RectTransform::Of(Find("GuiGarage/Selector"));
        EXPECT_NEAR(selector->anchoredPosition.x, c.centred ? 0.0f : Garage()->_repositionSelectorRight.x, 1.0f);
        EXPECT_NEAR(selector->sizeDelta.x, c.centred ? 520.0f : Garage()->_selectorMinWidth, 1.0f);
    }
}

// A restored or damaged inventory may hold no car at all: the garage has nothing to show.
TEST_F(GarageWorld, WithoutAnOwnedCarTheGarageGoesBackToTheMenu) {
    Load("SceneMenu");
    engine::GameObject::Create("Logger")->AddComponent<Logger>()->debug = true;
    testsupport::LogCapture log;
    // The starter car is the only one a fresh player owns, so emptying its stock leaves the store
    // without a car.
    Store()->FindCar(eCar::carGolf)->stock(0.0f);
    ASSERT_NE(engine::GameObject::Find("GuiCarSelection"), nullptr);
    // The screen is requested directly. Within five frames the garage must have given way to the
    // menu again and logged its warning.
    GuiManager::Instance()->ChangeGui("GuiGarage");
    Step(5);
    EXPECT_EQ(Garage(), nullptr);
    EXPECT_NE(Menu(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "owns no car"));
}

}  // namespace
}  // namespace menutest
