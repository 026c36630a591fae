// The pause screen on its shipped template over the stand-in run controller: what it writes for
// each mode, the paused time and flag it sets and restores, the section fades on real time, the
// back key's way out, the three exits, where the map draws the car, and the race route's 5 m rule.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "missions/GuiPause.h"
#include "missions/GuiPauseNew.h"
#include "engine/render/TextMesh.h"
#include "platform/AnalyticsUtils.h"
#include "tests/missions/MissionScreensFixture.h"
#include "ui/ButtonClickEvent.h"
#include "ui/ConfigItemSelectable.h"

namespace {

/// Counts `GameUnpaused` on the bus.
class UnpausedCounter : public engine::Component {
public:
    // Grows for the whole life of a test, so a test that runs several cases sets it back to zero
    // before each one.
    int count = 0;
    void OnUnpaused() { ++count; }

protected:
    // Awake and OnDestroy must name the same message, target and method, or the bus would keep a
    // listener for a component that no longer exists.
    void Awake() override { GameMessenger::AddListener(GameMessageType::GameUnpaused, this, &UnpausedCounter::OnUnpaused); }
    void OnDestroy() override {
        GameMessenger::RemoveListener(GameMessageType::GameUnpaused, this, &UnpausedCounter::OnUnpaused);
    }
};

class PauseScreen : public MissionScreensFixture {
protected:
    // The counter is made before a test can open a screen, so it is already listening when the
    // first GameUnpaused is sent.
    PauseScreen() {
        InstallGame();
        counter = Make<UnpausedCounter>("Counter");
    }
    // The time scale is global. A test that ends with the pause still open, or stops at a failed
    // assertion, would otherwise pass the paused scale on to the next test.
    ~PauseScreen() override { engine::Time::SetTimeScale(1.0f); }

    // The mode and number are written before the template is opened, so the screen finds them
    // while it sets itself up. Returns null when the screen does not open, which is why callers
    // assert on the result before using it.
    GuiPauseNew* Pause(eMission mode, int number) {
        missions->MissionInfo.MissionType = mode;
        missions->MissionInfo.Number = number;
        engine::GameObject* screen = Open("GuiPauseNew");
        return screen ? screen->GetComponent<GuiPauseNew>() : nullptr;
    }
    /// Presses menu entry `i` of the screen (its item's own press).
    void Entry(GuiPauseNew& pause, std::size_t i) {
        // Calls the item's handler directly, with no pointer or hit test involved. An index past
        // the last entry throws from at() instead of reading outside the list.
        pause._buttonEvents.at(i)->_buttonSelectable->OnButtonPressed();
        Step();
    }
    /// The back key down in one frame and up in the next, delivered inside the frames as a window's are.
    void BackKey() {
        auto* module = world->GetSystem<engine::InputModule>();
        for (const bool down : {true, false}) {
            // The pump runs later, inside Step, so it captures the key state by value. One Step
            // for each state puts the press and the release in separate frames, as a real key
            // press would be.
            module->SetEventPump([module, down] { module->GetInput().InjectKey(engine::kBackKey, down); });
            Step();
        }
        // An empty pump replaces the last one, which would otherwise inject the key release again
        // in every later frame.
        module->SetEventPump({});
    }
    static bool IsOpen() {
        // A screen that has been asked to go can still be found by its tag, so one with a pending
        // destroy request counts as closed.
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Gui"))
            if (go->name() == "GuiPauseNew" && !go->IsDestroyRequested()) return true;
        return false;
    }

    UnpausedCounter* counter = nullptr;
};

TEST_F(PauseScreen, TheModeAndMissionLabels) {
    const struct {
        eMission mode;
        int number;
        const char* modeText;
        bool level;
        bool legend;
    } cases[] = {
        {eMission::Freeride, 0, "FREE RIDE", false, true},
        {eMission::Park, 2, "PARKING", true, false},
        {eMission::Arrive, 0, "DESTINATION", true, false},
        {eMission::Drift, 4, "DRIFT", false, false},
    };
    // Each case opens its own screen. The old one is destroyed and a frame is run before the next
    // case, so the labels read belong to the current mode.
    for (const auto& c : cases) {
        GuiPauseNew* pause = Pause(c.mode, c.number);
        ASSERT_NE(pause, nullptr);
        engine::GameObject* root = pause->gameObject();
        EXPECT_EQ(TextAt(root, "Mode"), c.modeText) << static_cast<int>(c.mode);
        EXPECT_EQ(Shown(root, "Level"), c.level) << static_cast<int>(c.mode);
        if (c.level) {
            // The stored number counts from zero and the label from one: Park with number 2 reads
            // "Mission 3". The text is checked just where the label is shown.
            EXPECT_EQ(TextAt(root, "Level"), "Mission " + std::to_string(c.number + 1));
        }
        EXPECT_EQ(Shown(root, "Area/Legend"), c.legend) << static_cast<int>(c.mode);
        GuiManager::Instance()->DestroyAllGui();
        Step();
    }
    EXPECT_EQ(GuiPauseNew::LabelFor(eMission::Park).key, std::string("lbl_parking_mode"));
    EXPECT_EQ(GuiPauseNew::LabelFor(eMission::Random).key, nullptr) << "modes the table lacks are left alone";
}

TEST_F(PauseScreen, ResumeRestoresTheTimeAndUnpausesOnce) {
    GuiPauseNew* pause = Pause(eMission::Arrive, 0);
    ASSERT_NE(pause, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GuiPauseNew::kPausedTimeScale);
    EXPECT_TRUE(game.paused);
    engine::GameObject* resume = Child(pause->gameObject(), "BtnResume");
    ASSERT_NE(resume, nullptr);
    // Both presses land before the next Step, while the button still exists. The count of 1 below
    // proves that the second press does not send GameUnpaused again.
    resume->GetComponent<engine::Button>()->Press();
    resume->GetComponent<engine::Button>()->Press();  // a second tap in the closing frame
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(game.paused);
}

TEST_F(PauseScreen, SectionsFadeOnRealTimeAndTheBackKeyWalksOut) {
    GuiPauseNew* pause = Pause(eMission::Arrive, 0);
    ASSERT_NE(pause, nullptr);
    Entry(*pause, 1);  // sound and display
    EXPECT_TRUE(pause->Fading());
    Step(5);
    // Only six frames have run since entry 1 was pressed. The ignored press is dropped, not
    // queued: after the fade, entry 1 is still the selected one and its section is the one open.
    Entry(*pause, 2);  // controls, within the fade: ignored
    Step(60);          // past both halves of the fade, on real time under the pause time scale
    EXPECT_FALSE(pause->Fading());
    ASSERT_NE(pause->ConfigSection(), nullptr);
    EXPECT_EQ(pause->ConfigSection()->name(), "ConfigSoundDisplay(Clone)");
    EXPECT_TRUE(pause->_buttonEvents[1]->_buttonSelectable->Selected());
    EXPECT_FALSE(pause->_buttonEvents[2]->_buttonSelectable->Selected());
    // The back key: first back to the map, then out of the pause.
    BackKey();
    // Going back to the map fades as well, so the section is gone only after these frames. With no
    // section open, the next back key closes the screen.
    Step(60);
    EXPECT_EQ(pause->ConfigSection(), nullptr);
    EXPECT_TRUE(IsOpen());
    BackKey();
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(counter->count, 1);
}

TEST_F(PauseScreen, RestartAndHomeReportTheMissionLost) {
    const struct {
        const char* button;
        const char* way;
        int unpaused;
    } cases[] = {{"BtnRestart", "Restart", 1}, {"BtnHome", "GoMenu", 0}};
    // Restart sends GameUnpaused once and leaves "restart" in mission5; Home sends no such message
    // and leaves mission5 empty. The recorded ways and the static mission5 outlast a case, so they
    // are cleared first, or the Home case would still see what Restart left.
    for (const auto& c : cases) {
        game.ways.clear();
        counter->count = 0;
        AnalyticsUtils::mission5.clear();
        GuiPauseNew* pause = Pause(eMission::Park, 1);
        ASSERT_NE(pause, nullptr);
        Press(pause->gameObject(), c.button);
        EXPECT_EQ(game.ways, std::vector<std::string>{c.way});
        EXPECT_EQ(counter->count, c.unpaused) << c.button;
        EXPECT_EQ(AnalyticsUtils::mission5, std::string(c.unpaused ? "restart" : "")) << c.button;
        // The time scale is checked only after the screen is destroyed, because its end, not the
        // button press, is what must bring back 1.
        GuiManager::Instance()->DestroyAllGui();
        Step();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the screen's end restores the time";
    }
}

TEST_F(PauseScreen, TheMapDrawsTheCarWhereItIs) {
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->transform()->SetPosition({100.0f, 3.0f, -50.0f});
    car->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    game.car = car;
    GuiPauseNew* pause = Pause(eMission::Freeride, 0);
    ASSERT_NE(pause, nullptr);
    engine::RectTransform* pointer = pause->_carPointer.Get();
    ASSERT_TRUE(pointer->gameObject()->activeInHierarchy());
    // World x becomes map x and world z becomes map y, while the height of 3 plays no part. With a
    // factor f the pointer lies at (100f, -50f), and the city holder moves the opposite way, to
    // (-100f, 50f), which brings the car to the centre.
    const glm::vec2 at = pointer->anchoredPosition;
    EXPECT_NEAR(at.x, 100.0f * pause->_pointsPositionFactor, 1e-3f);
    EXPECT_NEAR(at.y, -50.0f * pause->_pointsPositionFactor, 1e-3f);
    // glm::roll gives the turn about z in radians, hence the conversion before comparing with
    // degrees.
    const float turn = glm::degrees(glm::roll(pointer->transform()->localRotation()));
    EXPECT_NEAR(turn, -90.0f, 1e-2f) << "a heading of yaw degrees turns the pointer by -yaw";
    // The map is centred on the car.
    EXPECT_NEAR(pause->_cityHolder->anchoredPosition.x, -at.x, 1e-3f);
    EXPECT_NEAR(pause->_cityHolder->anchoredPosition.y, -at.y, 1e-3f);
}

TEST_F(PauseScreen, TheOlderMenuStoresItsSwitchesAndGivesTheTimeBack) {
    // Configuration is one shared instance, so the starting choices are set before the menu opens
    // and do not depend on earlier tests. The change mark starts at 0 so that the 2 read at the
    // end must come from this menu.
    Configuration::Instance().setSound(true);
    Configuration::Instance().setControls(eControls::SteeringWheel);
    Configuration::Instance().setControlSide(eControlSide::Left);
    Configuration::Instance().SetControlsChanged(0);
    missions->MissionInfo.MissionType = eMission::Arrive;
    missions->MissionInfo.Number = 0;
    engine::GameObject* screen = Open("GuiPause");
    ASSERT_NE(screen, nullptr);
    auto* pause = screen->GetComponent<GuiPause>();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0001f);
    EXPECT_TRUE(game.paused);
    EXPECT_EQ(pause->_textMode->text(), "Destination");
    EXPECT_EQ(pause->_textNumber->text(), "No. 1");
    EXPECT_TRUE(pause->_soundOn->activeSelf());
    EXPECT_TRUE(pause->_glowWheel->activeSelf());
    // Each button stores its choice at once and moves its mark.
    pause->pressButton(pause->_btnSound.Get());
    EXPECT_FALSE(Configuration::Instance().getSound());
    EXPECT_FALSE(pause->_soundOn->activeSelf());
    pause->pressButton(pause->_btnArrows.Get());
    pause->pressButton(pause->_btnRight.Get());
    EXPECT_EQ(Configuration::Instance().getControls(), eControls::Arrows);
    EXPECT_EQ(Configuration::Instance().getControlSide(), eControlSide::Right);
    EXPECT_TRUE(pause->_glowArrows->activeSelf());
    EXPECT_FALSE(pause->_glowWheel->activeSelf());
    pause->pressButton(pause->_btnManual.Get());
    EXPECT_FALSE(Configuration::Instance().isAutomatic());
    EXPECT_FLOAT_EQ(pause->_gearLever->localPosition().y, GuiPause::kLeverManual);
    // The back key in front resumes; the layout change is stored as 2 when the menu goes.
    BackKey();
    Step();
    EXPECT_EQ(engine::GameObject::FindObjectOfType<GuiPause>(), nullptr);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(game.paused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Configuration::Instance().GetControlsChanged(), 2);
    // Sound and the automatic gearbox were switched off through the shared instance, so they are
    // put back for the tests that follow.
    Configuration::Instance().setSound(true);
    Configuration::Instance().setIsAutomatic(true);
}

TEST(OlderPause, TheLeverChoosesAutomaticAboveItsMidpoint) {
    const struct {
        // The two close values bracket the switch point: -0.115 is still manual and -0.1 is
        // already automatic.
        float y;
        bool automatic;
    } cases[] = {{GuiPause::kLeverAutomatic, true}, {GuiPause::kLeverManual, false}, {-0.115f, false}, {-0.1f, true}, {0.0f, true}};
    for (const auto& c : cases) EXPECT_EQ(GuiPause::LeverAutomatic(c.y), c.automatic) << c.y;
    EXPECT_EQ(GuiPause::TextFor(eMission::Freeride).numbered, false);
    EXPECT_EQ(GuiPause::TextFor(eMission::Race).key, std::string("btn_race"));
}

TEST(PauseRoute, WaypointsWithin5MetresOfTheLastKeptOneAreLeftOut) {
    const std::vector<glm::vec3> waypoints{{0, 0, 0}, {0, 0, 12}, {3, 0, 12}, {0, 0, 20}, {4, 3, 20}, {20, 0, 20}};
    // The offsets are added before scaling: (0,0,12) gives ((0 + 10) * 0.5, (12 - 2) * 0.5) = (5,
    // 5). Scaling first would give (10, 4).
    const std::vector<glm::vec2> route = GuiPauseNew::RoutePoints(waypoints, 0.5f, 10.0f, -2.0f);
    // Waypoint 0 is 10 from its raised reference (kept); (0,0,12) is 12 from it; (3,0,12) only 3;
    // (0,0,20) 8; (4,3,20) exactly 5 (not more); (20,0,20) 20; then the loop closes on waypoint 0.
    const std::vector<glm::vec2> expected{{5.0f, -1.0f}, {5.0f, 5.0f}, {5.0f, 9.0f}, {15.0f, 9.0f}, {5.0f, -1.0f}};
    // Plain equality is enough here, since every sum and half in the example is exact in a float.
    EXPECT_EQ(route, expected);
    // With no waypoints there is no first point to close the loop on, so the route must stay
    // empty.
    EXPECT_TRUE(GuiPauseNew::RoutePoints({}, 1.0f, 0.0f, 0.0f).empty());
}

}  // namespace
