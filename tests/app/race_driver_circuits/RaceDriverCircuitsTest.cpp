// The race opponents on every circuit of the city, end to end on the shipped game: from the launcher
// through the level selector's race mode, its card and PLAY, the briefing's GO and the count-down,
// as a player taps them. The race is a test mission per circuit (the catalogue of a copy of the
// packaged assets names it), spawned by the run controller with its three opponents of three car
// classes, in the real in-game scene with its traffic. The player's car stays on the grid.
//
// Each opponent must pass its route points in order, never stand stuck for more than 10 s, never
// move further in a frame than its speed allows, stay on or beside the road and finish two laps in
// a time a human driver meets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "missions/CarRace.h"
#include "missions/ItemMissionInfo.h"
#include "missions/MissionsComponents.h"
#include "missions/RaceCarWayPoints.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramWorld.h"
#include "tests/core/run/RunFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "vehicle/CarController.h"

namespace {

using Json = nlohmann::json;
using runtest::TestRace;

constexpr float kStartBack = 15.0f;       // the grid's front stands this far before point 0
constexpr float kStuckSeconds = 10.0f;
constexpr float kStuckReach = 3.0f;       // moving less than this counts as standing
constexpr float kBesideTheRoad = 15.0f;   // from a street's axis to the building line
constexpr float kHumanPace = 10.0f;       // m/s: an average a human driver keeps round the corners
constexpr float kHumanMargin = 30.0f;     // s: the start and a scrape or two
constexpr int kLaps = 2;

// Three classes on every circuit: the packaged races' opponents of classes C and B in turn, and the
// fastest car, of class A, on all. (The fixture road's corner table in tests/missions takes every
// opponent's car, the last race's Charger too, round a square corner each way.)
const std::vector<eCar> kClassC = {eCar::carClio, eCar::carCorolla, eCar::carMiniCooper, eCar::carTaxi, eCar::carCivic};
const std::vector<eCar> kClassB = {eCar::carRX7, eCar::carDeLorean, eCar::carImpreza, eCar::carCamaro, eCar::carMustang};

std::vector<RaceCarType> OpponentsOn(int circuit) {
    const std::size_t c = static_cast<std::size_t>(circuit);
    return {{kClassC[c % kClassC.size()], 0, 1}, {kClassB[c % kClassB.size()], 0, 2}, {eCar::carPorsche911, 0, 3}};
}

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

std::vector<std::string> Circuits() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets/missions/circuits"))
        if (e.path().stem().string().rfind("Circuit", 0) == 0) names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

float FromAxis(float v) { return std::fabs(v - 100.0f * std::round(v / 100.0f)); }

// What one opponent did.
struct Watch {
    int index = 0;
    int starts = 0;            // passes of point 0 (the first at the start)
    bool outOfOrder = false;
    float anchorTime = 0.0f;
    engine::Vector3 anchor{0.0f};
    float longestStand = 0.0f;
    float worstJump = 0.0f;    // metres beyond what the speed allows, worst frame
    float offRoad = 0.0f;      // furthest from a street's axis
    float finished = -1.0f;    // seconds from the start to the end of the last lap
    engine::Vector3 last{0.0f};
    float lastSpeed = 0.0f;
};

class RaceDriverCircuits : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        const std::filesystem::path real = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets";
        for (const auto& entry : std::filesystem::directory_iterator(real))
            if (entry.path().filename() != "missions")
                std::filesystem::create_directory_symlink(entry.path(), _assets.Path() / entry.path().filename());
        std::filesystem::create_directories(_assets.Path() / "missions" / "racetest");
        for (const auto& entry : std::filesystem::directory_iterator(real / "missions"))
            if (entry.path().filename() != "MissionScriptable.json")
                std::filesystem::create_symlink(entry.path(), _assets.Path() / "missions" / entry.path().filename());
        // The packaged catalogue with one race, the test's.
        Json catalogue = ReadJson(real / "missions" / "MissionScriptable.json");
        catalogue["paths"]["Race"] = "missions/racetest/";
        Json modes = Json::array();
        for (const auto& mode : catalogue["modes"])
            if (mode.value("type", "") != "Race") modes.push_back(mode);
        modes.push_back({{"type", "Race"}, {"count", 1}, {"rewards", {1000}}});
        catalogue["modes"] = modes;
        std::ofstream(_assets.Path() / "missions" / "MissionScriptable.json") << catalogue.dump(1);
    }

    // The race mission on `circuit`: the grid's spawn point before point 0, the circuit as a child.
    void WriteRace(const std::string& circuit) {
        const Json course = ReadJson(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets/missions/circuits" / (circuit + ".json"));
        const auto& p0 = course["children"][0]["position"];
        const auto& p1 = course["children"][1]["position"];
        const glm::vec2 a{p0[0].get<float>(), p0[2].get<float>()}, b{p1[0].get<float>(), p1[2].get<float>()};
        const glm::vec2 h = glm::normalize(b - a);
        const glm::vec2 spawn = a - h * kStartBack;
        const float yaw = glm::degrees(std::atan2(h.x, h.y));
        const Json race = {
            {"name", "Race0"},
            {"components", {{{"type", "TestRace"}, {"fields", {{"_missionNumber", 0}, {"_score", 1000}, {"_haveIACars", true}}}}}},
            {"children",
             {{{"name", "SpawnPoint"}, {"tag", "SpawnPoint"}, {"position", {spawn.x, 0.5, spawn.y}}, {"rotation", {0, yaw, 0}}},
              {{"name", "Route"}, {"template", "missions/circuits/" + circuit}}}}};
        std::ofstream(_assets.Path() / "missions" / "racetest" / "Race0.json") << race.dump(1);
        _opponents = OpponentsOn(std::stoi(circuit.substr(std::string("Circuit").size())));
        _lapLength = 0.0f;
        const auto& points = course["children"];
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& p = points[i]["position"];
            const auto& q = points[(i + 1) % points.size()]["position"];
            _lapLength += std::hypot(q[0].get<float>() - p[0].get<float>(), q[2].get<float>() - p[2].get<float>());
        }
    }

    // From the launcher into the race: Play, the race mode, its card, PLAY, and the briefing.
    void ToTheStart() {
        apptest::SeedReturningPlayer(_data.Path());
        world = apptest::StartProgramWorld(_data.Path(), 1280, 720, _assets.Path());
        ASSERT_TRUE(world);
        MissionsComponents::RegisterMission<TestRace>("TestRace");
        TestRace::Opponents() = _opponents;
        driver = std::make_unique<testsupport::InputDriver>(*world);
        apptest::PlayerSteps steps(*driver);
        ASSERT_TRUE(steps.LaunchToMenu());
        ASSERT_TRUE(steps.TapWhenReady("GuiCarSelection/BtnPlay")) << "Play";
        ASSERT_TRUE(driver->Until([] { return apptest::ActiveScene() == "SceneMissions"; }, 600));
        ASSERT_TRUE(steps.TapWhenReady("GuiLevelSelector/Modes/BtnRace")) << "the race mode";
        ASSERT_TRUE(steps.TapWhenReady([] {
            std::vector<ItemMissionInfo*> rows = engine::GameObject::FindObjectsOfType<ItemMissionInfo>();
            return rows.empty() ? nullptr : rows.front()->gameObject();
        })) << "the race's card";
        ASSERT_TRUE(steps.TapWhenReady("GuiLevelSelector/Bottom/BtnPlayOn")) << "PLAY";
        ASSERT_TRUE(driver->Until([] { return apptest::ActiveScene() == "SceneInGame"; }, 60 * 30));
        ASSERT_TRUE(steps.ThroughTheBriefing()) << "the race never started";
    }

    // Watches the opponents until each has driven its laps or the time a human needs is up.
    std::vector<Watch> WatchTheRace(const std::vector<CarController*>& cars) {
        std::vector<Watch> watches(cars.size());
        const float limit = kLaps * _lapLength / kHumanPace + kHumanMargin;
        float t = 0.0f;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            watches[i].anchor = watches[i].last = cars[i]->transform()->position();
            watches[i].index = cars[i]->GetComponent<CarRace>()->WaypointIndex();
        }
        const int count = engine::GameObject::FindObjectOfType<RaceCarWayPoints>()->GetWaypointCount();
        driver->Until([&] {
            const float dt = engine::Time::deltaTime();
            t += dt;
            bool all = true;
            for (std::size_t i = 0; i < cars.size(); ++i) {
                Watch& w = watches[i];
                CarController* car = cars[i];
                const CarRace* race = car->GetComponent<CarRace>();
                const engine::Vector3 at = car->transform()->position();
                const float speed = glm::length(car->CarRigidbody()->velocity());
                w.worstJump = std::max(w.worstJump, glm::distance(at, w.last) - std::max(speed, w.lastSpeed) * dt - 0.05f);
                w.last = at;
                w.lastSpeed = speed;
                w.offRoad = std::max(w.offRoad, std::min(FromAxis(at.x), FromAxis(at.z)));
                if (glm::distance(at, w.anchor) > kStuckReach) {
                    w.anchor = at;
                    w.anchorTime = t;
                }
                if (w.finished < 0.0f) w.longestStand = std::max(w.longestStand, t - w.anchorTime);
                if (race->WaypointIndex() != w.index) {
                    if (race->WaypointIndex() != (w.index + 1) % count) w.outOfOrder = true;
                    if (w.index == 0) ++w.starts;
                    w.index = race->WaypointIndex();
                    if (w.starts == kLaps + 1 && w.finished < 0.0f) w.finished = t;
                }
                all = all && w.finished >= 0.0f;
            }
            return all || t > limit;
        }, static_cast<int>(limit * 60.0f) + 60);
        return watches;
    }

    void TearDown() override {
        driver.reset();
        apptest::StopProgramWorld(world);
    }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> driver;
    float _lapLength = 0.0f;
    std::vector<RaceCarType> _opponents;

private:
    testsupport::TempDir _data;
    testsupport::TempDir _assets;
};

// One circuit per test, each in a program of its own (a process starts the shipped program once).
TEST_P(RaceDriverCircuits, ThreeOpponentsDriveTwoLaps) {
    const std::string circuit = GetParam();
    WriteRace(circuit);
    ToTheStart();
    if (HasFatalFailure()) return;
    Game* game = Game::Instance();
    ASSERT_TRUE(game);
    const std::vector<CarController*> cars = game->OpponentIaCarControllers();
    ASSERT_EQ(cars.size(), 3u);
    for (CarController* car : cars) {
        ASSERT_TRUE(car->GetComponent<CarRace>()) << "an opponent without its driver";
        EXPECT_TRUE(car->AutoReverse());
    }
    const std::vector<Watch> watches = WatchTheRace(cars);
    const float limit = kLaps * _lapLength / kHumanPace + kHumanMargin;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const Watch& w = watches[i];
        const std::string who = fmt::format("{} on {}", eCarName(cars[i]->CarType()), circuit);
        std::printf("%s: %.1f s for %d laps of %.0f m (limit %.0f s), longest stand %.1f s, off the axis %.1f m\n",
                    who.c_str(), w.finished, kLaps, _lapLength, limit, w.longestStand, w.offRoad);
        EXPECT_FALSE(w.outOfOrder) << who << " skipped a route point";
        EXPECT_LE(w.longestStand, kStuckSeconds) << who << " stood stuck";
        EXPECT_LT(w.worstJump, 0.5f) << who << " moved further than its speed allows";
        EXPECT_LE(w.offRoad, kBesideTheRoad) << who << " left the road";
        EXPECT_GE(w.finished, 0.0f) << who << " did not finish " << kLaps << " laps within " << limit << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, RaceDriverCircuits, ::testing::ValuesIn(Circuits()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
