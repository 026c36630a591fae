#include <gtest/gtest.h>

#include "core/GameMessenger.h"
#include "engine/core/LifetimeToken.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "missions/GuiSemaforo.h"
#include "missions/GuiTutorialMission.h"
#include "missions/Mission.h"
#include "missions/StartCountDown.h"
#include "tests/missions/MissionScreensFixture.h"

namespace {

class BriefingCountDown : public MissionScreensFixture {
public:
    void OnCountDownEnds() { countDownEnds.push_back(engine::Time::frameCount()); }
    const engine::LifetimeToken& lifetime() const { return _lifetime; }

protected:
    BriefingCountDown() { InstallGame(); }
    ~BriefingCountDown() override {
        GameMessenger::RemoveListener(GameMessageType::CountDownEnds, this, &BriefingCountDown::OnCountDownEnds);
        engine::Time::SetTimeScale(1.0f);
    }

    /// The HUD's count-down, as the in-game HUD carries it.
    StartCountDown* CountDown() {
        engine::GameObject* hud = engine::Template::Instantiate(engine::TemplateRef{"ui/IngameCountDown.json"});
        EXPECT_NE(hud, nullptr);
        GameMessenger::AddListener(GameMessageType::CountDownEnds, this, &BriefingCountDown::OnCountDownEnds);
        Step();
        return hud ? hud->GetComponent<StartCountDown>() : nullptr;
    }
    std::string Text(const char* key) const { return languages->GetValue(key); }

    std::vector<int> countDownEnds;

private:
    engine::LifetimeToken _lifetime;
};

// The briefing names the mode and the mission, and shows the picture of the mode's kind: the map
// for missions of the selector, the free-ride picture (no number) for the free-ride event missions.
TEST_F(BriefingCountDown, BriefingDescribesTheSelectedMission) {
    struct Case {
        eMission mode;
        int number;
        const char* typeKey;
        const char* descriptionKey;
        bool eventMission;
    };
    const std::vector<Case> cases{{eMission::Park, 0, "lbl_parking_mode", "lbl_title_mode_park", false},
                                  {eMission::Arrive, 4, "lbl_arrive_mode", "lbl_title_mode_arrive", false},
                                  {eMission::DragRace, 2, "lbl_drag_race", "lbl_drag_description", false},
                                  {eMission::Drift, 1, "lbl_drift", "txt_drift_tutorial_ingame", true}};
    for (const Case& c : cases) {
        missions->MissionInfo = {c.mode, c.number};
        engine::GameObject* screen = Open("GuiTutorialMission");
        const std::string where = c.typeKey;
        EXPECT_EQ(TextAt(screen, "Panel/MissionType"), Text(c.typeKey)) << where;
        EXPECT_EQ(TextAt(screen, "Panel/Description"), Text(c.descriptionKey)) << where;
        EXPECT_EQ(TextAt(screen, "Panel/MissionNumber"),
                  c.eventMission ? "" : Text("lbl_mission_may") + " " + std::to_string(c.number + 1))
            << where;
        EXPECT_EQ(Shown(screen, "Panel/ModeIcon"), !c.eventMission) << where;
        EXPECT_EQ(Shown(screen, "Panel/CityMap"), !c.eventMission) << where;
        EXPECT_EQ(Shown(screen, "Panel/ModeIconFreeRide"), c.eventMission) << where;
        EXPECT_FALSE(game.canGoPause) << where;
        GuiManager::Instance()->DestroyAllGui();
        Step();
        EXPECT_TRUE(game.canGoPause) << where;
    }
}

// Closing the briefing starts the count-down: 3, 2, 1, each for the clip and the offset, on real
// time whatever the time scale, then "GO" with the count-down's end, once.
TEST_F(BriefingCountDown, BriefingCloseStartsTheCountDownWhoseEndStartsTheRun) {
    StartCountDown* countDown = CountDown();
    ASSERT_NE(countDown, nullptr);
    missions->MissionInfo = {eMission::Arrive, 0};
    engine::GameObject* briefing = Open("GuiTutorialMission");
    engine::Time::SetTimeScale(0.0001f);
    Press(briefing, "Panel/BtnGo");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<GuiTutorialMission>(), nullptr);
    ASSERT_TRUE(countDown->Counting());

    engine::Time::SetTimeScale(0.5f);
    const float hold = countDown->_clipLength + countDown->_timeOffset;
    std::vector<std::string> shown{countDown->_textNumber->text};
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Step();
        if (countDown->_textNumber->text != shown.back()) shown.push_back(countDown->_textNumber->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "GO"}));
    ASSERT_EQ(countDownEnds.size(), 1u);
    EXPECT_FALSE(countDown->Counting());
    // "GO" comes three holds after the start (one frame of slack either way).
    EXPECT_NEAR(static_cast<float>(countDownEnds.front() - (engine::Time::frameCount() - 600)) / 60.0f, 3 * hold, 2.0f / 60.0f);
}

// Pausing during the count-down and resuming before the mission starts shows the first number again.
TEST_F(BriefingCountDown, PauseAndResumeBeforeTheStartCountsFromTheTop) {
    missions->MissionInfo = {eMission::Arrive, 0};
    missions->CreateMission();
    ASSERT_NE(missions->MissionInstance(), nullptr);
    StartCountDown* countDown = CountDown();
    countDown->GameInitialized();
    GameMessenger::Broadcast(GameMessageType::CountDownBegins);
    Step(static_cast<int>(60 * (countDown->_clipLength + countDown->_timeOffset)) + 5);
    EXPECT_EQ(countDown->Amount(), 2);
    countDown->ShowPause();
    Step(60 * 5);
    EXPECT_TRUE(countDownEnds.empty());
    countDown->HidePause();
    EXPECT_EQ(countDown->Amount(), 3);
    EXPECT_TRUE(countDown->Counting());

    // Once the mission runs, resuming does not count again.
    missions->MissionInstance()->SetInitated(true);
    countDown->ShowPause();
    countDown->HidePause();
    EXPECT_FALSE(countDown->Counting());
}

// Leaving the app while the briefing shows closes it as its button does, so the run is not held.
TEST_F(BriefingCountDown, ApplicationPauseClosesTheBriefing) {
    StartCountDown* countDown = CountDown();
    missions->MissionInfo = {eMission::Checkpoint, 1};
    Open("GuiTutorialMission");
    world->SetApplicationPaused(true);
    Step();
    world->SetApplicationPaused(false);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<GuiTutorialMission>(), nullptr);
    EXPECT_TRUE(countDown->Counting());
}

// The start light shows red at once, amber with the prepare call, green with the start call, one
// light per second of physics steps, then closes.
TEST_F(BriefingCountDown, StartLightRunsRedAmberGreenThenCloses) {
    engine::GameObject* screen = Open("GuiSemaforo");
    auto* light = screen->GetComponent<GuiSemaforo>();
    std::vector<std::string> calls;
    light->SetStartGameDelegate([&] { calls.push_back("start"); }, [&] { calls.push_back("prepare"); });
    Step(30);
    EXPECT_EQ(light->State(), 0);  // inactive until asked
    light->SetActive();
    Step();
    EXPECT_TRUE(Shown(screen, "Box/Rojo"));
    EXPECT_FALSE(Shown(screen, "Box/Amarillo"));
    const int stepsPerLight = static_cast<int>(1.0f / engine::Time::fixedDeltaTime());
    Step(stepsPerLight + 1);
    EXPECT_TRUE(Shown(screen, "Box/Amarillo"));
    EXPECT_FALSE(Shown(screen, "Box/Rojo"));
    EXPECT_EQ(calls, std::vector<std::string>{"prepare"});
    Step(stepsPerLight + 1);
    EXPECT_TRUE(Shown(screen, "Box/Verde"));
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare", "start"}));
    Step(stepsPerLight + 2);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<GuiSemaforo>(), nullptr);
}

}  // namespace
