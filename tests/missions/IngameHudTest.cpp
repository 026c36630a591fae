// The in-game HUD as the scene carries it: the holder's fan-out of the run's messages, the top bar
// per mission type, the stunt-bonus feed, and a free ride driven only by touches on the HUD.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "missions/BonusPrefabIngame.h"
#include "missions/GuiGameInfo.h"
#include "missions/IngameHolderManager.h"
#include "missions/IngameTopBar.h"
#include "missions/Mission.h"
#include "missions/MissionsComponents.h"
#include "tests/vehicle/headless/HudWorld.h"
#include "ui/LocalisationTypes.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/IngameDirectionController.h"
#include "vehicle/KeyboardControls.h"

namespace {

// Records each notification as "<name>:<call>" in one shared log.
class RecordingUi : public BaseIngameUIComponent {
public:
    // Borrowed from the test, which sets it after creating the component; while it is null nothing
    // is recorded.
    std::vector<std::string>* log = nullptr;
    void ShowPause() override { Note("ShowPause"); }
    void HidePause() override { Note("HidePause"); }
    void GameInitialized() override { Note("GameInitialized"); }
    void GameFinished() override { Note("GameFinished"); }
    void CarInitialized() override { Note("CarInitialized"); }
    void ControlsInitialized() override { Note("ControlsInitialized"); }

private:
    void Note(const char* call) {
        if (log) log->push_back(name() + ":" + call);
    }
};

// Counts the count-down starts the holder asks for.
class CountDownCounter : public engine::Component {
public:
    // Reset by the test for each case, so it holds the starts of one pause and resume.
    int count = 0;
    void OnBegins() { ++count; }

protected:
    // Listens from Awake on and is removed in OnDestroy with the same message and method, so the
    // messenger keeps no listener for a destroyed component.
    void Awake() override { GameMessenger::AddListener(GameMessageType::CountDownBegins, this, &CountDownCounter::OnBegins); }
    void OnDestroy() override { GameMessenger::RemoveListener(GameMessageType::CountDownBegins, this, &CountDownCounter::OnBegins); }
};

// Opens the run state a mission keeps protected.
class ProbeMission : public Mission {
public:
    // Takes the run's full time and the time left, both in seconds. The top bar shows their
    // difference: 80.75 and 15.25 read as 65.5 seconds used.
    void Set(float maxTimer, float timer) {
        _maxTimer = maxTimer;
        _timer = timer;
    }
};

class IngameHud : public vehicletest::HudWorld {
protected:
    // Types are registered before any template is loaded. The hooks capture the fixture and read
    // its fields at the moment they are called, so a test changes the mission type, score or
    // penalty by plain assignment, without installing a hook again.
    IngameHud() {
        MissionsComponents::Register();
        LocalisationTypes::Register();
        IngameHolderManager::Services() = {};
        GuiGameInfo::Services() = {};
        HudGame::Services().missionType = [this] { return missionType; };
        HudGame::Services().totalScore = [this] { return totalScore; };
        HudGame::Services().penalizationScore = [this] { return penalty; };
        IngameHolderManager::Services().runMission = [this] { return mission; };
        IngameHolderManager::Services().openPauseScreen = [this] {
            ++pauseScreensOpened;
            return engine::GameObject::Create("GuiPauseNew");
        };
    }
    // The holder's hooks capture this fixture and a test's own hook may capture its locals, so
    // they are dropped before those are gone.
    ~IngameHud() override {
        IngameHolderManager::Services() = {};
        GuiGameInfo::Services() = {};
    }

    /// The packaged HUD, as "SceneInGame" carries it.
    IngameHolderManager* LoadHud() {
        // Has to run before Hud, Text or ScreenCentre, which all search from the holder set here.
        // A template that fails to load throws with the loader's message, and that fails the test
        // with a reason.
        std::string error;
        auto hud = engine::Template::Load("ui/IngameHud.json", &error);
        if (!hud) throw std::runtime_error(error);
        holder = hud->Instantiate()->GetComponent<IngameHolderManager>();
        return holder;
    }
    // The path starts below the holder. Switched-off elements are found too, which the tests for
    // hidden fields need; an unknown path gives null.
    engine::GameObject* Hud(const std::string& path) const {
        engine::Transform* t = holder->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }
    engine::Text* Text(const std::string& path) const {
        engine::GameObject* go = Hud(path);
        // Names the missing path instead of letting a null object crash the test, for instance
        // after an element was renamed in the template.
        if (go == nullptr) throw std::runtime_error("the HUD has no " + path);
        return go->GetComponent<engine::Text>();
    }
    /// Where an element of the HUD is on the screen (the canvas is laid out at scale 1).
    glm::vec2 ScreenCentre(const std::string& path) const {
        // With a canvas scale of 1, canvas units equal touch coordinates, so the result can go
        // straight to Down, Move and Up.
        return engine::RectTransform::Of(Hud(path))->canvasRect().center();
    }
    ProbeMission* MakeMission(float maxTimer, float timer) {
        auto* m = engine::GameObject::Create("Mission")->AddComponent<ProbeMission>();
        m->Set(maxTimer, timer);
        // From here on the runMission hook returns this mission.
        mission = m;
        return m;
    }

    eMission missionType = eMission::Freeride;
    int totalScore = 0;
    int penalty = 0;
    // Null stands for a free ride, which has no mission object.
    Mission* mission = nullptr;
    // Counts the calls of the openPauseScreen hook; the pause test resets it for each case.
    int pauseScreensOpened = 0;
    IngameHolderManager* holder = nullptr;
};

TEST_F(IngameHud, HolderPassesEachMessageOnInItsComponentsOrder) {
    std::vector<std::string> log;
    holder = engine::GameObject::Create("Holder")->AddComponent<IngameHolderManager>();
    holder->_ingameHUD = engine::GameObject::Create("HUD");
    // Deliberately out of alphabetical order, so a holder that sorted its components by name would
    // fail.
    for (const char* name : {"B", "A", "C"}) {
        auto* ui = engine::GameObject::Create(name)->AddComponent<RecordingUi>();
        ui->log = &log;
        holder->_baseIngameUis.push_back(ui);
    }
    const struct {
        GameMessageType message;
        const char* call;
    } cases[] = {
        {GameMessageType::GameInitialized, "GameInitialized"}, {GameMessageType::CarLoaded, "CarInitialized"},
        {GameMessageType::ControlsLoaded, "ControlsInitialized"}, {GameMessageType::GamePaused, "ShowPause"},
        {GameMessageType::GameUnpaused, "HidePause"}, {GameMessageType::GameFinished, "GameFinished"},
    };
    for (const auto& c : cases) {
        // Emptied for each message, so the comparison also catches a second call or one meant for
        // another message.
        log.clear();
        GameMessenger::Broadcast(c.message);
        const std::string call = c.call;
        EXPECT_EQ(log, (std::vector<std::string>{"B:" + call, "A:" + call, "C:" + call})) << call;
    }
}

TEST_F(IngameHud, PauseOpensOneScreenAndResumeStartsAPendingCountDown) {
    std::vector<std::string> log;
    holder = engine::GameObject::Create("Holder")->AddComponent<IngameHolderManager>();
    engine::GameObject* hud = engine::GameObject::Create("HUD");
    holder->_ingameHUD = hud;
    auto* ui = engine::GameObject::Create("Ui")->AddComponent<RecordingUi>();
    ui->log = &log;
    holder->_baseIngameUis.push_back(ui);
    auto* countDowns = engine::GameObject::Create("CountDowns")->AddComponent<CountDownCounter>();
    // Free ride first (no mission object), then a mission paused before and after its start.
    const struct {
        // Only a mission that was paused before it started expects a count-down on resume; a
        // started run continues at once.
        bool withMission, started;
        int countDowns;
    } cases[] = {{false, false, 0}, {true, false, 1}, {true, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.withMission) + std::to_string(c.started));
        mission = nullptr;
        if (c.withMission) MakeMission(60, 60)->SetInitated(c.started);
        GameMessenger::Broadcast(GameMessageType::GameInitialized);
        // The set-up message is recorded as well, so the log is emptied after it and holds just
        // the pause calls.
        log.clear();
        countDowns->count = 0;
        pauseScreensOpened = 0;
        GameMessenger::Broadcast(GameMessageType::GamePaused);
        GameMessenger::Broadcast(GameMessageType::GamePaused);  // the first screen is still open
        EXPECT_EQ(pauseScreensOpened, 1);
        EXPECT_EQ(log, std::vector<std::string>{"Ui:ShowPause"});
        EXPECT_FALSE(hud->activeSelf());
        if (mission) {
            EXPECT_TRUE(mission->PauseMission());
        }
        // Closes the screen by destroying it and lets a frame pass, so the holder sees it gone
        // before the run resumes.
        engine::Object::Destroy(holder->PauseScreen());
        Frames(1);
        GameMessenger::Broadcast(GameMessageType::GameUnpaused);
        EXPECT_TRUE(hud->activeSelf());
        if (mission) {
            EXPECT_FALSE(mission->PauseMission());
        }
        EXPECT_EQ(countDowns->count, c.countDowns);
        // The closed screen counts as gone: the next pause opens a new one.
        GameMessenger::Broadcast(GameMessageType::GamePaused);
        // The counter was not reset since the first pause, so 2 means exactly one new screen.
        EXPECT_EQ(pauseScreensOpened, 2);
        // Closes the second screen too, so the next case begins unpaused. Count-downs were
        // compared above, so this extra resume does not affect the result.
        engine::Object::Destroy(holder->PauseScreen());
        Frames(1);
        GameMessenger::Broadcast(GameMessageType::GameUnpaused);
    }
}

// Hiding the HUD and pausing the mission both depend on a screen having opened. If they happened
// without one, the player would be left with a stopped run and nothing to resume it with.
TEST_F(IngameHud, PauseWithoutAPauseScreenLeavesTheRunDriving) {
    holder = engine::GameObject::Create("Holder")->AddComponent<IngameHolderManager>();
    engine::GameObject* hud = engine::GameObject::Create("HUD");
    holder->_ingameHUD = hud;
    MakeMission(60, 60);
    IngameHolderManager::Services().openPauseScreen = [] { return static_cast<engine::GameObject*>(nullptr); };
    GameMessenger::Broadcast(GameMessageType::GameInitialized);
    GameMessenger::Broadcast(GameMessageType::GamePaused);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(mission->PauseMission());
}

TEST_F(IngameHud, VeilFadesOutOverItsTimeAtEverySetUpAndResume) {
    LoadHud();
    auto* veil = Hud("Fade")->GetComponent<engine::UiImage>();
    EXPECT_FALSE(Hud("HUD")->activeSelf()) << "hidden until the run is set up";
    // The second pass begins with the veil already at 0, so an alpha of 1 right after the message
    // shows that resuming restarts the fade.
    for (GameMessageType message : {GameMessageType::GameInitialized, GameMessageType::GameUnpaused}) {
        GameMessenger::Broadcast(message);
        EXPECT_TRUE(Hud("HUD")->activeSelf());
        EXPECT_FLOAT_EQ(veil->color.a, 1.0f);
        // 18 frames land inside the fade and 38 in all lie past its end, so the test does not
        // depend on the exact curve.
        Frames(18);
        EXPECT_GT(veil->color.a, 0.0f);
        EXPECT_LT(veil->color.a, 1.0f);
        Frames(20);
        EXPECT_FLOAT_EQ(veil->color.a, 0.0f);
    }
}

TEST_F(IngameHud, TopBarShowsTheFieldsOfEachMissionType) {
    LoadHud();
    // restart, time, position, lap, damage, distance, checkpoints, coins, bills, drift, velocity
    const char* fields[] = {"Restart", "Time", "Position", "Lap", "Damage", "Distance", "Checkpoint", "Coins", "Bills", "Drift", "Velocity"};
    // Each character stands for the field at the same place in the list above. "x......x..." shows
    // the first and the eighth, Restart and Coins; "x.xxx......" shows Restart, Position, Lap and
    // Damage.
    const struct {
        eMission type;
        const char* shown;
    } cases[] = {
        {eMission::Freeride, "x......x..."}, {eMission::Park, "xx..xxx...."}, {eMission::Checkpoint, "xx..xxx...."},
        {eMission::Arrive, "xx..xx....."}, {eMission::Truck, "xx..xxx...."}, {eMission::Drift, ".x.......x."},
        {eMission::Bills, ".x......x.."}, {eMission::Velocity, ".x........x"}, {eMission::Extreme, "x.........."},
        {eMission::Race, "x.xxx......"}, {eMission::Random, "x.........."}, {eMission::DragRace, "x.x..x....."},
    };
    // One HUD goes through all the types, so a field left on from the previous type would show up
    // as a wrong x.
    for (const auto& c : cases) {
        missionType = c.type;
        GameMessenger::Broadcast(GameMessageType::GameInitialized);
        std::string shown;
        for (const char* field : fields) shown += Hud(std::string("HUD/TopBar/") + field)->activeSelf() ? 'x' : '.';
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.type);
        EXPECT_FALSE(Hud("HUD/TopBar/Park")->activeSelf());
        // A race shows the restart button but does not let it be pressed. The flag is independent
        // of visibility: Drift hides the button and still leaves it interactable.
        EXPECT_EQ(Hud("HUD/TopBar/Restart")->GetComponent<engine::Button>()->interactable, c.type != eMission::Race);
    }
}

TEST_F(IngameHud, TopBarTakesTheHoldersWidthEvenWhenToldWhileHidden) {
    LoadHud();
    // The car's first frame announces its controls before the run shows the HUD.
    GameMessenger::Broadcast(GameMessageType::ControlsLoaded);
    GameMessenger::Broadcast(GameMessageType::GameInitialized);
    GameMessenger::Broadcast(GameMessageType::CarLoaded);
    Frames(3);
    // A width worked out while the HUD was hidden must not stick: after three frames the bar has
    // to start at 0 and span the full 1280.
    const engine::UiRect bar = engine::RectTransform::Of(Hud("HUD/TopBar"))->canvasRect();
    EXPECT_FLOAT_EQ(bar.x, 0.0f);
    EXPECT_FLOAT_EQ(bar.width, 1280.0f);
}

TEST_F(IngameHud, TopBarTimesAndPulsesTheLastTenSeconds) {
    LoadHud();
    missionType = eMission::Checkpoint;
    ProbeMission* run = MakeMission(80.75f, 15.25f);
    GameMessenger::Broadcast(GameMessageType::GameInitialized);
    GameMessenger::Broadcast(GameMessageType::CarLoaded);
    Frames(1);
    // Minutes, seconds and hundredths of the time used: 80.75 - 15.25 = 65.5 seconds, so 01:05:50.
    // The total of 80.75 reads 01:20:75.
    EXPECT_EQ(Text("HUD/TopBar/Time/TimeText")->text, "01:05:50");
    EXPECT_EQ(Text("HUD/TopBar/Time/TotalTime")->text, "01:20:75");
    auto* bar = holder->GetComponentInChildren<IngameTopBar>(true);
    EXPECT_FALSE(bar->Pulsing());
    // 5.25 seconds left falls inside the last ten, and the time used becomes 75.5 seconds. The
    // frames that follow give the colour time to move away from white.
    run->Set(80.75f, 5.25f);
    Frames(20);
    EXPECT_TRUE(bar->Pulsing());
    EXPECT_EQ(Text("HUD/TopBar/Time/TimeText")->text, "01:15:50");
    EXPECT_LT(Text("HUD/TopBar/Time/TimeText")->color.g, 1.0f) << "turning red";
    EXPECT_LT(Text("HUD/TopBar/Time/IcoTimer")->color.g, 1.0f) << "the clock glyph turns red with the time";
    // No frame runs before the checks, so the message itself must stop the pulse and put colour
    // and scale back, not wait for the pulse to play out.
    GameMessenger::Broadcast(GameMessageType::GameFinished);
    EXPECT_FALSE(bar->Pulsing());
    EXPECT_EQ(Text("HUD/TopBar/Time/TimeText")->color, engine::Color::White());
    EXPECT_EQ(Text("HUD/TopBar/Time/TimeText")->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(IngameHud, CoinCounterRollsUpAndNeverGoesDown) {
    LoadHud();
    GameMessenger::Broadcast(GameMessageType::GameInitialized);
    GameMessenger::Broadcast(GameMessageType::CarLoaded);
    engine::Text* coins = Text("HUD/TopBar/Coins/CoinsText");
    totalScore = 60;
    // The counter climbs by at most 23 a frame and stops at the total: 23, 46, then 60 instead of
    // 69. A total of 10 or 40 leaves 60 standing; 70 needs only 10 more, and 100 is reached as far
    // as 93 in one frame.
    const struct {
        int total;
        const char* shown;
    } frames[] = {{60, "23"}, {60, "46"}, {60, "60"}, {10, "60"}, {40, "60"}, {70, "70"}, {100, "93"}};
    for (const auto& f : frames) {
        totalScore = f.total;
        Frames(1);
        EXPECT_EQ(coins->text, f.shown) << f.total;
    }
}

// Starts each test with the HUD set up for a mission and the feed empty.
class BonusFeed : public IngameHud {
protected:
    void SetUp() override {
        LoadHud();
        // Set before GameInitialized, which sets the HUD up for the current type. Park is used
        // because crashes in a free ride show no label.
        missionType = eMission::Park;
        GameMessenger::Broadcast(GameMessageType::GameInitialized);
        GameMessenger::Broadcast(GameMessageType::CarLoaded);
        feed = holder->GetComponentInChildren<GuiGameInfo>(true);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the feed
        // without checking it again.
        ASSERT_NE(feed, nullptr);
    }
    // Gives a readable word when no label is up, so a failed comparison prints it instead of
    // crashing on a null label.
    std::string Amount() const {
        return feed->Label() ? feed->Label()->_bonusAmount->text : std::string("(none)");
    }
    GuiGameInfo* feed = nullptr;
};

TEST_F(BonusFeed, RepeatsUpdateTheLabelOnScreenAndHoldItLonger) {
    // Each message comes while the previous label is still up. The new amount replaces the old
    // one, so the label ends at +30 and not at the sum of 60.
    for (int amount : {10, 20, 30}) {
        GameMessenger::Broadcast(GameMessageType::UpdateDrift, amount);
        Frames(60);
    }
    EXPECT_EQ(Amount(), "+30") << "one label showing the last amount";
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<BonusPrefabIngame>().size(), 1u);
    // 160 frames after the last update the label is still held; 60 more take it through the hold
    // and the slide.
    Frames(100);
    EXPECT_NE(feed->Label(), nullptr) << "held 3 s after the last update";
    Frames(60);  // past the hold and the slide out
    EXPECT_EQ(feed->Label(), nullptr);
    EXPECT_TRUE(feed->HolderIsFree());
    GameMessenger::Broadcast(GameMessageType::UpdateDrift, 0);  // nothing to show
    Frames(2);
    EXPECT_EQ(feed->Label(), nullptr);
}

TEST_F(BonusFeed, QueueMergesOnlyIntoItsOldestElement) {
    GameMessenger::Broadcast(GameMessageType::UpdateOverTake, 1);
    Frames(1);  // the overtake label takes the holder
    using B = BonusPrefabIngame::BonusType;
    // The overtake label occupies the holder, so everything here has to wait. Drift 9 meets a
    // Drift at the front and replaces its 5. HangTime 4 is added as a third element although a
    // HangTime is already waiting, because only the front is compared.
    const struct {
        GameMessageType message;
        int amount;
        std::vector<GuiGameInfo::BonusElementQueued> queue;
    } steps[] = {
        {GameMessageType::UpdateDrift, 5, {{B::Drift, 5}}},
        {GameMessageType::UpdateHangTime, 2, {{B::Drift, 5}, {B::HangTime, 2}}},
        {GameMessageType::UpdateDrift, 9, {{B::Drift, 9}, {B::HangTime, 2}}},
        {GameMessageType::UpdateHangTime, 4, {{B::Drift, 9}, {B::HangTime, 2}, {B::HangTime, 4}}},
    };
    // No frames run in this loop, so nothing leaves the queue and each step builds on the one
    // before.
    for (const auto& s : steps) {
        GameMessenger::Broadcast(s.message, s.amount);
        const std::vector<GuiGameInfo::BonusElementQueued> queue(feed->Queue().begin(), feed->Queue().end());
        EXPECT_EQ(queue, s.queue) << s.amount;
    }
}

TEST_F(BonusFeed, CrashesShowTheGrowthOfThePenaltyAndARestartStartsOver) {
    // The penalty is a running total below zero. The crash message carries 0, and the feed reads
    // the total through the penalizationScore hook.
    penalty = -100;
    GameMessenger::Broadcast(GameMessageType::UpdateCrash, 0);
    Frames(1);
    EXPECT_EQ(Amount(), "-100");
    penalty = -250;
    GameMessenger::Broadcast(GameMessageType::UpdateCrash, 0);
    // -250 less the -100 already shown leaves -150. No frame has passed, so the label on screen
    // was updated by the message itself.
    EXPECT_EQ(Amount(), "-150") << "only the increase since the last crash label";
    // Long enough for the crash label to run out, so the holder is free before the restart.
    Frames(400);
    // A restart in place: the new run's first crash shows its whole penalty, and nothing of the
    // old run waits in the queue.
    GameMessenger::Broadcast(GameMessageType::UpdateHangTime, 3);
    GameMessenger::Broadcast(GameMessageType::GameInitialized);
    EXPECT_TRUE(feed->Queue().empty());
    // Measured against the old run's -250 this would not be a growth at all; showing -100 proves
    // that the remembered total went back to zero.
    penalty = -100;
    GameMessenger::Broadcast(GameMessageType::UpdateCrash, 0);
    Frames(1);
    EXPECT_EQ(Amount(), "-100");
}

TEST_F(BonusFeed, CrashOnAnotherLabelOnlyTurnsItsFrameAndFreeRideCrashesNeverCount) {
    GameMessenger::Broadcast(GameMessageType::UpdateDrift, 40);
    Frames(1);
    penalty = -50;
    GameMessenger::Broadcast(GameMessageType::UpdateCrash, 0);
    // The amount of the drift bonus stays; the crash only swaps the bonus bar for the penalty bar.
    EXPECT_EQ(Amount(), "+40");
    EXPECT_TRUE(feed->Label()->_topBarPenalty->activeSelf());
    EXPECT_FALSE(feed->Label()->_topBarBonus->activeSelf());
    Frames(400);
    // The new type counts from the GameInitialized that follows. The penalty is still -50, so it
    // is the mission type that keeps the label away.
    missionType = eMission::Freeride;
    GameMessenger::Broadcast(GameMessageType::GameInitialized);
    GameMessenger::Broadcast(GameMessageType::UpdateCrash, 0);
    Frames(2);
    EXPECT_EQ(feed->Label(), nullptr);
}

TEST_F(BonusFeed, BonusWhoseTurnComesDuringAQuestToastIsDropped) {
    bool toastShowing = true;
    // Stands in for a quest toast that can be switched on and off; the local is captured by
    // reference, so the change below reaches the feed.
    GuiGameInfo::Services().bonusCanBePlaced = [&] { return !toastShowing; };
    GameMessenger::Broadcast(GameMessageType::UpdateDrift, 12);
    Frames(2);
    EXPECT_EQ(feed->Label(), nullptr);
    EXPECT_TRUE(feed->Queue().empty());
    // The queue was already empty while the toast showed, and these frames confirm that the bonus
    // does not turn up late.
    toastShowing = false;
    Frames(2);
    EXPECT_EQ(feed->Label(), nullptr);
}

// The headless free ride: the player drives the starter car only through the HUD's pedal and wheel.
TEST_F(IngameHud, FreeRideDrivenByTouchesOnTheHud) {
    // Chosen before the HUD is loaded, so the layout and the steering wheel match these settings
    // from the start. The side matters below: steering on the left puts the pedals on the right
    // half.
    Configuration::Instance().setControls(eControls::SteeringWheel);
    Configuration::Instance().setControlSide(eControlSide::Left);
    Configuration::Instance().setIsAutomatic(true);
    LoadHud();
    car = SpawnCar("carGolf");
    car->gameObject()->SetTag("Car");
    Run(0.5f);
    GameMessenger::Broadcast(GameMessageType::GameInitialized);
    GameMessenger::Broadcast(GameMessageType::CarLoaded);
    Frames(2);
    EXPECT_NE(holder->GetComponentInChildren<KeyboardControls>(true), nullptr) << "the keys drive the whole run";
    // Taken after the car has had its first half second and the set-up frames, so movement from
    // being placed is not counted as driving.
    const engine::Vector3 start = car->transform()->position();
    const glm::vec2 throttle = ScreenCentre("HUD/Movement/Throttle");
    EXPECT_GT(throttle.x, 640.0f) << "pedals on the right with the steering on the left";
    // Finger 1 stays down until the end of the test, so the frames below need no further input to
    // keep the throttle pressed.
    Down(throttle, 1);
    for (int i = 0; i < 180; ++i) FrameWith([] {});
    EXPECT_EQ(controls->throttleInput, 1.0f);
    // Projects the way covered onto the car's heading, so sliding sideways or dropping does not
    // pass for driving forward.
    const float travelled = glm::dot(car->transform()->position() - start, car->transform()->forward());
    EXPECT_GT(travelled, 5.0f) << "the held pedal drives the car forward";
    EXPECT_NE(Text("HUD/Speedometer/SpeedText")->text, "0");
    EXPECT_NE(Text("HUD/Speedometer/GearBox/GearText")->text, "N");
    // A second finger turns the wheel a quarter turn counter-clockwise: the car turns left.
    const glm::vec2 wheel = ScreenCentre("HUD/Steering/Wheel");
    // Finger 2 follows the rim from top to left at a radius of about 90, in small moves the wheel
    // can add up. The last one goes about 0.6 degrees past the quarter turn, which the tolerance
    // of 1 degree allows.
    Down(wheel + glm::vec2(0, 90), 2);
    Move(wheel + glm::vec2(-64, 64), 2);
    Move(wheel + glm::vec2(-90, 0), 2);
    Move(wheel + glm::vec2(-90, -1), 2);
    auto* steering = holder->GetComponentInChildren<IngameDirectionController>(true);
    EXPECT_NEAR(steering->Angle(), 90.0f, 1.0f);
    // The signs are opposite: a positive wheel angle is a turn to the left, and left is negative
    // steering input.
    EXPECT_LT(controls->steerInput, 0.0f);
    const engine::Vector3 before = car->transform()->forward();
    for (int i = 0; i < 60; ++i) FrameWith([] {});
    const engine::Vector3 after = car->transform()->forward();
    // Y up: turning left swings the nose towards -X of its old heading.
    EXPECT_LT(glm::cross(before, after).y, 0.0f) << "the car turned left";
    // The steering finger goes first, at the place of its last move, and then the throttle; each
    // lift uses the number its finger was pressed with.
    Up(wheel + glm::vec2(-90, -1), 2);
    Up(throttle, 1);
    Frames(2);
    EXPECT_EQ(controls->throttleInput, 0.0f) << "lifting the finger releases the pedal";
}

}  // namespace
