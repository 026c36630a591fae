// The first-run tutorial overlay on its shipped template, over a small fixture screen: a canvas button
// carrying the marker of the state under test, and the garage's item list and garage reached by their
// registered names (they are built elsewhere). Taps go through the input at screen positions.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/AnalyticsUtils.h"
#include "tests/support/UiTap.h"
#include "tests/ui/ScreenKitFixture.h"
#include "ui/GuiManager.h"
#include "ui/GuiTutorial.h"
#include "ui/TutorialButtonPosition.h"

namespace {

// The garage's item list as the tutorial needs it: the three operations it calls, counted.
class FixtureScrollItems : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FixtureScrollItems>& type) {
        type.Method("showUpgradeItems", &FixtureScrollItems::showUpgradeItems)
            .Method("BuyUpgrade", &FixtureScrollItems::BuyUpgrade)
            .Method("BackPressed", &FixtureScrollItems::BackPressed);
    }
    void showUpgradeItems() { ++shown; }
    void BuyUpgrade() { ++bought; }
    void BackPressed() { ++back; }
    int shown = 0, bought = 0, back = 0;
};

class FixtureGarage : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FixtureGarage>& type) { type.Method("goMenu", &FixtureGarage::goMenu); }
    void goMenu() { ++menu; }
    int menu = 0;
};

// A celebration panel as the tutorial finds it: by its registered name.
class FixtureCelebrations : public engine::Component {};

constexpr glm::vec2 kTarget{300.0f, 200.0f};
constexpr glm::vec2 kOutside{900.0f, 300.0f};

class TutorialTest : public testsupport::ScreenKitFixture {
protected:
    TutorialTest() {
        engine::PhysicsRegistration::Register();
        engine::TypeRegistry::Register<FixtureScrollItems>("GarageScrollItems");
        engine::TypeRegistry::Register<FixtureGarage>("GuiGarage");
        engine::TypeRegistry::Register<FixtureCelebrations>("GuiCelebrations");
        Make<PrefabsList>("PrefabsList")->Gui.push_back({"ui/GuiTutorial.json"});
        GuiCameraAt({0.0f, 0.0f, -5.0f})->SetFieldOfView(60.0f);
        manager = Make<GuiManager>("GuiManager");
        // The fixture screen: the garage's list with the button the tutorial highlights.
        items = canvasObject->AddComponent<FixtureScrollItems>();
        garage = canvasObject->AddComponent<FixtureGarage>();
        target = ButtonAt("Target", kTarget);
        marker = target->gameObject()->AddComponent<TutorialButtonPosition>();
        Configuration::Instance().SetTutorialState(eTutorialState::cashbuycar);
        Step();
    }

    /// Opens the overlay in `state` over the fixture screen, the marker on that state or on none.
    GuiTutorial* Open(eTutorialState state, bool marked = true) {
        marker->_step = marked ? state : eTutorialState::tutorialFinished;
        marker->_button = target;
        GuiTutorial* tutorial = GuiTutorial::Open(state, canvasObject);
        Step();
        return tutorial;
    }
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60.0) + 1); }
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }
    void BackKey() {
        Inject([this] { input->InjectKey(engine::Key::Escape, true); });
        Step();
        Inject([this] { input->InjectKey(engine::Key::Escape, false); });
        Step();
    }
    static bool Shown(GuiTutorial* t, const char* path) {
        engine::Transform* found = t ? t->transform()->Find(path) : nullptr;
        return found && found->gameObject()->activeInHierarchy();
    }
    static bool IsOpen() {
        for (GuiTutorial* t : engine::GameObject::FindObjectsOfType<GuiTutorial>())
            if (!t->gameObject()->IsDestroyRequested()) return true;
        return false;
    }

    GuiManager* manager = nullptr;
    FixtureScrollItems* items = nullptr;
    FixtureGarage* garage = nullptr;
    engine::Button* target = nullptr;
    TutorialButtonPosition* marker = nullptr;
};

// Every state that points at a button: after its delays the popup shows; with the marker in the
// scenes the copy stands over the real button (which no longer answers) with the hand beside it;
// without the marker the popup shows alone.
TEST_F(TutorialTest, EveryStateShowsItsPopupAndCopiesItsMarkedButton) {
    struct Case {
        eTutorialState state;
        const char* popup;
        bool copies;
    };
    const Case cases[] = {
        {eTutorialState::buycar, "Canvas/PopupSmall", true},        {eTutorialState::goselectmission, "Canvas/PopupSmall", true},
        {eTutorialState::godrive, "Canvas/PopupSmall", true},       {eTutorialState::missioncomplete, "Canvas/PopupSmall", true},
        {eTutorialState::missionfailed, "Canvas/PopupSmall", true}, {eTutorialState::gogarage, "Canvas/PopupSmall", true},
        {eTutorialState::selectCategory, "Canvas/PopupSmall", true}, {eTutorialState::buyupgrade, "Canvas/PopupBig", true},
        {eTutorialState::goBackGarage, "Canvas/PopupSmall", true},  {eTutorialState::goHome, "Canvas/PopupSmall", true},
        {eTutorialState::readytoplay, "Canvas/PopupBig", false},
    };
    for (const Case& c : cases) {
        for (bool marked : {true, false}) {
            SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state) << (marked ? " marked" : " unmarked"));
            target->interactable = true;
            GuiTutorial* tutorial = Open(c.state, marked);
            ASSERT_NE(tutorial, nullptr);
            Seconds(6.0);
            EXPECT_TRUE(Shown(tutorial, c.popup));
            const bool copied = marked && c.copies;
            engine::GameObject* copy = tutorial->ActualButton();
            EXPECT_EQ(copy != nullptr, copied);
            EXPECT_EQ(Shown(tutorial, "Canvas/Hand"), copied);
            if (copy) {
                EXPECT_EQ(copy->name(), "copia de boton");
                EXPECT_FALSE(target->interactable) << "the real button waits behind its copy";
                const auto at = testsupport::ScreenCentre(*copy);
                ASSERT_TRUE(at);
                EXPECT_NEAR(at->x, kTarget.x, 1.0f);
                EXPECT_NEAR(at->y, kTarget.y, 1.0f);
                EXPECT_EQ(copy->GetComponent<TutorialButtonPosition>(), nullptr) << "a copy is no marker";
            }
            manager->DestroyAllGui();
            Step();
        }
    }
}

TEST_F(TutorialTest, CheckpointsAreStoredOnEntryOnlyWhereTheyBelong) {
    struct Case {
        eTutorialState state;
        std::optional<eTutorialState> stored;
    };
    const Case cases[] = {
        {eTutorialState::cashbuycar, std::nullopt},          {eTutorialState::buycar, std::nullopt},
        {eTutorialState::goselectmission, std::nullopt},     {eTutorialState::godrive, std::nullopt},
        {eTutorialState::missioncomplete, eTutorialState::gogarage}, {eTutorialState::missionfailed, std::nullopt},
        {eTutorialState::gogarage, std::nullopt},            {eTutorialState::selectCategory, std::nullopt},
        {eTutorialState::goHome, eTutorialState::readytoplay}, {eTutorialState::readytoplay, eTutorialState::tutorialFinished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        engine::PlayerPrefs::SetInt("tutorialState", 99);
        Open(c.state);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorialState", 0), c.stored ? static_cast<int>(*c.stored) : 99);
        manager->DestroyAllGui();
        Step();
    }
}

// A tap outside the copy does nothing; a tap on the copy runs the state's action once and goes on.
TEST_F(TutorialTest, OnlyATapOnTheCopyActs) {
    GuiTutorial* tutorial = Open(eTutorialState::selectCategory);
    Seconds(5.0);
    ASSERT_NE(tutorial->ActualButton(), nullptr);
    Tap(kOutside);
    Seconds(3.0);
    EXPECT_EQ(items->shown, 0);
    EXPECT_EQ(tutorial->State(), eTutorialState::selectCategory);
    Tap(kTarget);
    EXPECT_EQ(items->shown, 1);
    EXPECT_EQ(tutorial->ActualButton(), nullptr);
    Seconds(2.5);
    EXPECT_EQ(tutorial->State(), eTutorialState::buyupgrade);
}

// The copy's action and the background press both run the purchase's step: it buys once, and the
// next step's popup is shown once.
TEST_F(TutorialTest, TheUpgradeIsBoughtOnceAndTheWayBackShownOnce) {
    GuiTutorial* tutorial = Open(eTutorialState::buyupgrade);
    Seconds(4.5);
    ASSERT_NE(tutorial->ActualButton(), nullptr);
    Tap(kTarget);
    Seconds(0.5);
    EXPECT_EQ(items->bought, 1);
    Seconds(2.0);
    ASSERT_EQ(tutorial->State(), eTutorialState::goBackGarage);
    Seconds(2.5);
    EXPECT_TRUE(Shown(tutorial, "Canvas/PopupSmall"));
    // Entering the step again on this overlay shows nothing more.
    tutorial->SetState(eTutorialState::goBackGarage, canvasObject);
    Seconds(2.5);
    EXPECT_FALSE(Shown(tutorial, "Canvas/PopupSmall"));
    EXPECT_EQ(items->bought, 1);
}

// In goBackGarage a tap that ends on the background advances nothing; only the copy's own action does.
TEST_F(TutorialTest, OnTheWayBackOnlyTheCopyGoesOn) {
    GuiTutorial* tutorial = Open(eTutorialState::goBackGarage);
    Seconds(2.5);
    ASSERT_NE(tutorial->ActualButton(), nullptr);
    tutorial->click();  // as a control bound to click would: the background press still has no action here
    Tap(kOutside);
    Seconds(3.0);
    EXPECT_EQ(items->back, 0);
    EXPECT_EQ(tutorial->State(), eTutorialState::goBackGarage);
    Tap(kTarget);
    EXPECT_EQ(items->back, 1);
    Seconds(2.5);
    EXPECT_EQ(tutorial->State(), eTutorialState::goHome);
    marker->_step = eTutorialState::goHome;  // the garage's back button
    Seconds(2.5);
    ASSERT_NE(tutorial->ActualButton(), nullptr);
    Tap(kTarget);
    EXPECT_EQ(garage->menu, 1);
}

// The back key ends the tutorial in every state, the closing words included (their skip control is
// hidden there); the tutorial is stored as finished and the failed-mission hint as shown.
TEST_F(TutorialTest, TheBackKeySkipsInEveryState) {
    for (int s = 0; s < static_cast<int>(eTutorialState::tutorialFinished); ++s) {
        const auto state = static_cast<eTutorialState>(s);
        SCOPED_TRACE(s);
        engine::PlayerPrefs::DeleteKey("tutorialStateRestart");
        Configuration::Instance().SetTutorialState(eTutorialState::cashbuycar);
        target->interactable = true;
        Open(state);
        Seconds(5.0);
        ASSERT_TRUE(IsOpen());
        BackKey();
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Configuration::Instance().GetTutorialState(), eTutorialState::tutorialFinished);
        EXPECT_TRUE(Configuration::Instance().GetTutorialRestartMissionShowed());
        EXPECT_TRUE(target->interactable) << "the real button answers again";
        Step();
    }
}

// Report steps: the overlay's start reports the begin and step 1; each entry its own step once.
TEST_F(TutorialTest, AnalyticsStepsFollowTheStates) {
    engine::PlayerPrefs::DeleteKey("tutorial_step_analytics");
    Open(eTutorialState::cashbuycar);
    EXPECT_EQ(AnalyticsUtils::currentTutorialStep(), 2);
    struct Case {
        eTutorialState state;
        int next;  // the counter after the entry
    };
    const Case cases[] = {{eTutorialState::buycar, 3},         {eTutorialState::goselectmission, 4},
                          {eTutorialState::godrive, 5},        {eTutorialState::godrive, 5},
                          {eTutorialState::missioncomplete, 5}, {eTutorialState::gogarage, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        manager->DestroyAllGui();
        Step();
        Open(c.state);
        EXPECT_EQ(AnalyticsUtils::currentTutorialStep(), c.next);
    }
}

// Without the celebration screen the purchase goes on at once after the copy's tap, and only once:
// the missions step follows.
TEST_F(TutorialTest, TheStarterCarStepGoesOnOnceWithoutACelebration) {
    GuiTutorial* tutorial = Open(eTutorialState::buycar);
    Seconds(2.5);
    ASSERT_NE(tutorial->ActualButton(), nullptr);
    Tap(kTarget);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorialState", 0), static_cast<int>(eTutorialState::goselectmission));
    EXPECT_TRUE(target->interactable);
    Seconds(2.5);
    EXPECT_EQ(tutorial->State(), eTutorialState::goselectmission);
    // A second entry of the step on this overlay does not buy again.
    engine::PlayerPrefs::SetInt("tutorialState", 1);
    tutorial->SetState(eTutorialState::buycar, canvasObject);
    Seconds(2.5);
    Tap(kTarget);
    Seconds(2.5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorialState", 0), 1);
}

// While a celebration panel is up, the missions step shows nothing but its step text.
TEST_F(TutorialTest, TheMissionsStepUnderACelebrationShowsNothing) {
    engine::GameObject::Create("Celebrations")->AddComponent<FixtureCelebrations>();
    GuiTutorial* tutorial = Open(eTutorialState::goselectmission);
    Seconds(3.0);
    EXPECT_FALSE(Shown(tutorial, "Canvas/PopupSmall"));
    EXPECT_EQ(tutorial->ActualButton(), nullptr);
}

}  // namespace
