// A race against three opponents end to end, on the real scenes and assets, played through the
// input layer as a player plays it: taps at the widgets' centres from the launcher to the level
// selector's race mode, its first card and PLAY, the briefing's GO; then an autopilot drives the
// circuit with the keys while the opponents' drivers race it on the city's roads. The race ends by
// the finishing order: the result screen shows the medal that order earns and the coins, credited
// once; a race the autopilot loses is restarted from its result screen, as a player would. Driven
// slowly, the three opponents finish first and the race is lost without a revive offer.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/MissionsData.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "garage/MyStore.h"
#include "missions/GuiGameIsOver.h"
#include "missions/GuiMissionHud.h"
#include "missions/IngameTopBar.h"
#include "missions/ItemMissionInfo.h"
#include "missions/MissionRace.h"
#include "missions/RaceCarWayPoints.h"
#include "missions/RaceOpponentArrow.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/ProgramWorld.h"
#include "tests/app/main_road/ScriptRecorder.h"
#include "tests/engine/render/window/XvfbSession.h"
#include "tests/support/TempDir.h"
#include "vehicle/CarController.h"
#include "vehicle/HudText.h"

namespace {

float Silver() { return MyStore::Instance() ? MyStore::Instance()->SilverBalance() : -1.0f; }
MissionRace* Race() { return engine::GameObject::FindObjectOfType<MissionRace>(); }

// Drives the player's car round the opponents' route with the arrow keys: it aims at a point on the
// route ahead, holds `pace` times the speed each stretch allows and slows for the sharp bends.
class CircuitDriver {
public:
    CircuitDriver(roadtest::ScriptRecorder& road, float pace) : _road(road), _pace(pace) {}

    /// One frame of driving `car` along `route`.
    void Drive(CarController& car, const RaceCarWayPoints& route) {
        const int count = route.GetWaypointCount();
        if (count < 2) return;
        const engine::Vector3 p = car.transform()->position();
        // The point ahead: the next route point once within 12 m of the current one.
        while (Distance(p, Point(route, _next)) < 12.0f) _next = (_next + 1) % count;
        const engine::Vector3 goal = Point(route, _next);
        const engine::Vector3 local = car.transform()->InverseTransformPoint(goal);
        const float angle = glm::degrees(std::atan2(local.x, std::max(local.z, 0.1f)));
        const float wanted = std::clamp(angle / 35.0f, -1.0f, 1.0f);
        Key(engine::Key::RightArrow, car.steerInput < wanted - 0.08f);
        Key(engine::Key::LeftArrow, car.steerInput > wanted + 0.08f);
        // Slow for a sharp bend at the point ahead, and while the car still points away from it.
        const engine::Vector3 in = goal - Point(route, _next + count - 1);
        const engine::Vector3 out = Point(route, _next + 1) - goal;
        const float bend = glm::degrees(std::acos(std::clamp(glm::dot(Flat(in), Flat(out)), -1.0f, 1.0f)));
        const bool slow = (bend > 50.0f && Distance(p, goal) < 30.0f) || std::fabs(angle) > 35.0f;
        const float target = (slow ? 9.0f : 24.0f) * _pace;
        Key(engine::Key::W, car.velo < target);
        Key(engine::Key::S, car.velo > target + 4.0f);
    }
    /// Lets every key go.
    void Stop() {
        for (engine::Key k : {engine::Key::W, engine::Key::S, engine::Key::LeftArrow, engine::Key::RightArrow}) Key(k, false);
    }

private:
    static engine::Vector3 Point(const RaceCarWayPoints& route, int index) {
        const engine::Transform* t = route.GetWaypoint(index % route.GetWaypointCount());
        return t ? t->position() : engine::Vector3(0.0f);
    }
    static float Distance(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
    static glm::vec2 Flat(const engine::Vector3& v) {
        const glm::vec2 f{v.x, v.z};
        return glm::length(f) > 1e-4f ? glm::normalize(f) : f;
    }
    void Key(engine::Key key, bool down) {
        const bool held = _held.count(key) != 0;
        if (down && !held) {
            _road.KeyDown(key);
            _held.insert(key);
        } else if (!down && held) {
            _road.KeyUp(key);
            _held.erase(key);
        }
    }

    roadtest::ScriptRecorder& _road;
    float _pace;
    int _next = 0;
    std::set<engine::Key> _held;
};

class RaceVsOpponents : public ::testing::Test {
protected:
    ~RaceVsOpponents() override {
        road.reset();
        apptest::StopProgramWorld(world);
    }

    void StartProgram() {
        apptest::SeedReturningPlayer(data.Path());
        world = apptest::StartProgramWorld(data.Path(), 1280, 720);
        ASSERT_TRUE(world);
        road = std::make_unique<roadtest::ScriptRecorder>(*world, 1280, 720);
    }

    /// Launcher, menu, Play, the race mode, Race 1, PLAY, the briefing and the count-down.
    void ToRaceOne() {
        apptest::PlayerSteps steps(*road);
        ASSERT_TRUE(steps.LaunchToMenu()) << "the start-up chain did not reach the menu";
        ASSERT_TRUE(steps.TapWhenReady("GuiCarSelection/BtnPlay")) << "Play cannot be tapped";
        ASSERT_TRUE(road->Until([] { return apptest::ActiveScene() == "SceneMissions"; }, 600));
        ASSERT_TRUE(steps.TapWhenReady("GuiLevelSelector/Modes/BtnRace")) << "the race mode cannot be tapped";
        ASSERT_TRUE(steps.TapWhenReady([] {
            for (ItemMissionInfo* row : engine::GameObject::FindObjectsOfType<ItemMissionInfo>())
                if (row->actualNode == 0) return row->gameObject();
            return static_cast<engine::GameObject*>(nullptr);
        })) << "the card of race 1 cannot be tapped";
        ASSERT_TRUE(steps.TapWhenReady("GuiLevelSelector/Bottom/BtnPlayOn")) << "PLAY cannot be tapped";
        ASSERT_TRUE(road->Until([] { return apptest::ActiveScene() == "SceneInGame"; }, 60 * 30));
        ASSERT_TRUE(steps.ThroughTheBriefing()) << "the briefing or the count-down did not start the race";
        ASSERT_NE(Race(), nullptr);
        ASSERT_EQ(Game::Instance()->OpponentIaCarControllers().size(), 3u) << "three opponents on the grid";
    }

    /// Drives until the race is over (or `stopEarly` says so); the opponents home when it ended.
    int DriveTheRace(float pace, const std::function<bool()>& stopEarly = {}) {
        MissionRace* race = Race();
        auto* route = engine::GameObject::FindObjectOfType<RaceCarWayPoints>();
        CarController* car = Game::Instance()->GetCarController();
        if (!race || !route || !car) return -1;
        CircuitDriver driver(*road, pace);
        road->Until([&] {
            if (stopEarly && stopEarly()) return true;
            driver.Drive(*car, *route);
            return race->Finished();
        }, 60 * 60 * 8);
        driver.Stop();
        return race->IaCarsFinish();
    }

    /// On the result screen of a lost race: taps its restart and goes through the briefing again.
    bool RestartFromTheResult() {
        apptest::PlayerSteps steps(*road);
        GuiGameIsOver* result = nullptr;
        if (!road->Until([&] { return (result = engine::GameObject::FindObjectOfType<GuiGameIsOver>()) != nullptr; }, 60 * 20))
            return false;
        const engine::Ref<GuiGameIsOver> screen(result);
        const bool tapped = steps.TapWhenReady([&]() -> engine::GameObject* {
            if (!screen) return nullptr;
            for (engine::GameObject* button : {screen->_btnRestartLeft.Get(), screen->_btnRestartRight.Get()})
                if (testsupport::TapPoint(button)) return button;
            return nullptr;
        });
        return tapped && road->Until([] { return engine::GameObject::FindObjectOfType<GuiGameIsOver>() == nullptr; }, 60 * 20) &&
               steps.ThroughTheBriefing();
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<roadtest::ScriptRecorder> road;
};

}  // namespace

TEST_F(RaceVsOpponents, TheFinishingOrderGivesTheMedalAndTheCoins) {
    StartProgram();
    ToRaceOne();
    if (HasFatalFailure()) return;
    MissionRace* race = Race();
    auto* bar = engine::GameObject::FindObjectOfType<IngameTopBar>();
    ASSERT_NE(bar, nullptr);
    road->Frames(30);
    ASSERT_TRUE(bar->_positionObject && bar->_lapObject && bar->_textPosition && bar->_textLap);
    EXPECT_TRUE(bar->_positionObject->activeInHierarchy()) << "the top bar shows the race position";
    EXPECT_TRUE(bar->_lapObject->activeInHierarchy()) << "and the laps";
    EXPECT_EQ(bar->_textPosition->text.substr(1), HudText::Fraction(1, 4, bar->_textPosition->fontSize).substr(1));
    EXPECT_EQ(bar->_textLap->text, HudText::Fraction(1, race->getTotalLaps(), bar->_textLap->fontSize));
    const float before = Silver();
    int home = DriveTheRace(1.0f);
    // The autopilot beats the opponents by a few seconds; now and then a bump among them at a bend
    // lets all three by. A player who loses taps restart on the result screen, and so does the test.
    for (int retry = 0; retry < 2 && race->Finished() && race->Lost(); ++retry) {
        ASSERT_TRUE(RestartFromTheResult()) << "the lost race cannot be restarted";
        race = Race();
        ASSERT_NE(race, nullptr);
        home = DriveTheRace(1.0f);
    }
    ASSERT_TRUE(race->Finished()) << "the race did not end";
    ASSERT_FALSE(race->Lost()) << home << " opponents were home first";
    const ePrize expected = home == 0 ? ePrize::gold : home == 1 ? ePrize::silver : ePrize::bronze;
    EXPECT_EQ(race->Prize(), expected);
    EXPECT_EQ(race->getPlayerLapsCompleted(), race->getTotalLaps());

    ASSERT_TRUE(road->Until([] { return engine::GameObject::FindObjectOfType<GuiGameIsOver>() != nullptr; }, 60 * 20));
    GuiGameIsOver* result = engine::GameObject::FindObjectOfType<GuiGameIsOver>();
    ASSERT_TRUE(road->Until([&] { return result->AnimState() == GuiGameIsOver::StateAnim::Finished; }, 60 * 10));
    const std::size_t medal = expected == ePrize::gold ? 0 : expected == ePrize::silver ? 1 : 2;
    ASSERT_TRUE(result->_iconWin && medal < result->_raceMedals.size());
    EXPECT_EQ(result->_iconWin->sprite, result->_raceMedals[medal]) << "the result shows the race medal";
    EXPECT_EQ(result->_positionText->text, std::to_string(home + 1)) << "and the place";
    const float paid = Silver() - before;
    EXPECT_GT(paid, 0.0f);
    EXPECT_EQ(static_cast<float>(result->TotalScoreAmount()), paid) << "the result shows the coins credited";
    road->Frames(120);
    EXPECT_EQ(Silver() - before, paid) << "credited once";
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Race, 0)->State, eMissionState::completed);
}

TEST_F(RaceVsOpponents, ThreeOpponentsHomeFirstLoseTheRaceWithoutARevive) {
    StartProgram();
    ToRaceOne();
    if (HasFatalFailure()) return;
    MissionRace* race = Race();
    // Held by a handle: the result screen takes the HUD away.
    const engine::Ref<GuiMissionHud> panel(engine::GameObject::FindObjectOfType<GuiMissionHud>());
    ASSERT_TRUE(panel);
    const float before = Silver();
    bool offered = false;
    auto revive = [&] { return panel && panel->_continuePopup && panel->_continuePopup->activeInHierarchy(); };
    const int home = DriveTheRace(0.35f, [&] {
        offered = offered || revive();
        return false;
    });
    ASSERT_TRUE(race->Finished());
    EXPECT_TRUE(race->Lost());
    EXPECT_EQ(home, 3);
    EXPECT_EQ(race->Timer(), 0.0f);
    // A race lost to the opponents is never revived: the result follows.
    ASSERT_TRUE(road->Until([&] {
        offered = offered || revive();
        return engine::GameObject::FindObjectOfType<GuiGameIsOver>() != nullptr;
    }, 60 * 20));
    EXPECT_FALSE(offered) << "a revive was offered";
    GuiGameIsOver* result = engine::GameObject::FindObjectOfType<GuiGameIsOver>();
    // The screen lays itself out for the loss when it starts, a frame after it is created.
    EXPECT_TRUE(road->Until([&] { return result->_loseTitle && result->_loseTitle->activeInHierarchy(); }, 60 * 5))
        << "the result shows the loss";
    road->Frames(120);
    EXPECT_EQ(Silver(), before) << "a lost race pays nothing";
    EXPECT_NE(MissionsData::GetStateMission(eMission::Race, 0)->State, eMissionState::completed);
}

#ifdef CITYDRIVE_BINARY
// The race drawn by the program in a window: the start of the race played headless here until an
// opponent is close behind, and replayed by the program from its script, which takes the picture with
// the opponents, the arrow and the position on the top bar, in English and in Arabic.
TEST_F(RaceVsOpponents, ThePictureOfARace) {
    rendertest::XvfbSession xvfb(1280, 720);
    if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed run: " << xvfb.Error();
    StartProgram();
    ToRaceOne();
    if (HasFatalFailure()) return;
    auto* arrow = engine::GameObject::FindObjectOfType<RaceOpponentArrow>();
    ASSERT_NE(arrow, nullptr) << "no opponent arrow on the player's car";
    int shown = 0;
    DriveTheRace(1.0f, [&] {
        shown = arrow->Opacity() > 0.4f ? shown + 1 : 0;
        return shown > 30;
    });
    ASSERT_GT(shown, 30) << "no opponent ever came close behind";
    const std::filesystem::path dir(CITYDRIVE_BINARY_DIR);
    const std::filesystem::path script = dir / "race.txt";
    std::ofstream(script) << road->Script(-1);
    const int frames = road->FrameCount();
    road.reset();
    world.reset();
    for (const char* language : {"en_US.UTF-8", "ar_SA.UTF-8"}) {
        SCOPED_TRACE(language);
        const std::string tag = std::string(language).substr(0, 2);
        const std::filesystem::path shot = dir / ("race-" + tag + ".png");
        std::filesystem::remove(shot);
        const std::filesystem::path folder = data.Path() / ("played-" + tag);
        apptest::SeedReturningPlayer(folder);
        const std::filesystem::path log = dir / ("race-" + tag + ".log");
        const int status = apptest::RunProgram({CITYDRIVE_BINARY, "--data-dir", folder.string(), "--input-script",
                                                script.string(), "--screenshot", shot.string(), "--frames",
                                                std::to_string(frames)},
                                               {std::string("LANG=") + language, std::string("LC_ALL=") + language}, 900, log);
        ASSERT_EQ(status, 0) << "see " << log;
        SDL_Surface* png = IMG_Load(shot.c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        EXPECT_EQ(png->w, 1280);
        SDL_FreeSurface(png);
    }
}
#endif
