#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "core/PrefabsList.h"
#include "core/run/Game.h"
#include "core/run/SpawnGrid.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifetimeToken.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "missions/IMissionGame.h"
#include "tests/core/run/RunFixture.h"
#include "tests/support/LogCapture.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"

namespace {

using runtest::RunFixture;
using runtest::TestRace;

/// What the run announces on the bus, with what was on screen at each announcement.
class BusRecorder {
public:
    struct Entry {
        std::string event;
        std::vector<std::string> screens;
        bool car = false;
        float timeScale = 0.0f;
    };

    BusRecorder() {
        GameMessenger::AddListener(GameMessageType::GameInitialized, this, &BusRecorder::Initialized);
        GameMessenger::AddListener(GameMessageType::CarLoaded, this, &BusRecorder::CarLoaded);
        GameMessenger::AddListener(GameMessageType::CountDownBegins, this, &BusRecorder::CountDown);
        GameMessenger::AddListener(GameMessageType::destroyCar, this, &BusRecorder::DestroyCar);
    }
    ~BusRecorder() {
        GameMessenger::RemoveListener(GameMessageType::GameInitialized, this, &BusRecorder::Initialized);
        GameMessenger::RemoveListener(GameMessageType::CarLoaded, this, &BusRecorder::CarLoaded);
        GameMessenger::RemoveListener(GameMessageType::CountDownBegins, this, &BusRecorder::CountDown);
        GameMessenger::RemoveListener(GameMessageType::destroyCar, this, &BusRecorder::DestroyCar);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const Entry& e : entries) names.push_back(e.event);
        return names;
    }
    const Entry* Find(const std::string& event) const {
        for (const Entry& e : entries)
            if (e.event == event) return &e;
        return nullptr;
    }

    std::vector<Entry> entries;
    int destroyCar = 0;
    const engine::LifetimeToken& lifetime() const { return _lifetime; }

private:
    engine::LifetimeToken _lifetime;
    void Record(const char* event) {
        Entry e{event, {}, false, engine::Time::timeScale()};
        for (engine::GameObject* screen : engine::GameObject::FindGameObjectsWithTag("Gui"))
            if (!screen->IsDestroyRequested()) e.screens.push_back(screen->name());
        std::sort(e.screens.begin(), e.screens.end());
        Game* game = Game::Instance();
        e.car = game && game->CarObject();
        entries.push_back(std::move(e));
    }
    void Initialized() { Record("GameInitialized"); }
    void CarLoaded() { Record("CarLoaded"); }
    void CountDown() { Record("CountDownBegins"); }
    void DestroyCar() { ++destroyCar; }
};

using Screens = std::vector<std::string>;

// The set-up of a run, in place and again: the first play of a mission shows the briefing, a
// restart skips it (the count-down begins at once), a change of mission type shows it again.
TEST_F(RunFixture, InitSetsUpTheRunInOrderAndRestartsInPlace) {
    Game* game = LoadRun(eMission::Checkpoint, 0);
    ASSERT_NE(game, nullptr);
    BusRecorder bus;
    engine::Time::SetTimeScale(0.5f);
    Step(2);

    ASSERT_EQ(bus.Events(), (std::vector<std::string>{"GameInitialized", "CarLoaded"}));
    const BusRecorder::Entry& initialized = bus.entries[0];
    EXPECT_EQ(initialized.timeScale, 1.0f) << "the set-up puts time back to normal first";
    EXPECT_EQ(initialized.screens, (Screens{"GuiControlSelection", "GuiMission", "GuiTutorialMission"}))
        << "the control-layout popup the first time only";
    EXPECT_FALSE(initialized.car) << "the car is spawned a frame after the set-up";
    EXPECT_TRUE(bus.entries[1].car);
    Mission* mission = catalogue->MissionInstance();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(IMissionGame::Instance(), game);
    const engine::Vector3 start = mission->PlayerSpawnPoint()->position();
    EXPECT_LT(glm::distance(game->CarObject()->transform()->position(), start), 0.01f);
    EXPECT_FALSE(mission->Initated()) << "a mission waits for its count-down";
    EXPECT_EQ(game->MissionScoreMultiplier(), 1.0f);

    GameMessenger::Broadcast(GameMessageType::CountDownEnds);
    EXPECT_TRUE(mission->Initated());
    EXPECT_TRUE(game->GetCarController()->GetCanShift());

    struct Case {
        const char* what;
        eMission type;
        int restartedBefore;
        std::vector<std::string> events;
        Screens screens;
        int restartedAfter;
    };
    const Case cases[] = {
        {"restart", eMission::Checkpoint, 1, {"CountDownBegins", "GameInitialized", "CarLoaded"}, {"GuiMission"}, 1},
        {"type change", eMission::Arrive, 3, {"GameInitialized", "CarLoaded"}, {"GuiMission", "GuiTutorialMission"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        catalogue->MissionInfo = {c.type, 0};
        catalogue->RestartedTimes = c.restartedBefore;
        bus.entries.clear();
        game->Init();
        Step(2);
        EXPECT_EQ(bus.Events(), c.events);
        const BusRecorder::Entry* init = bus.Find("GameInitialized");
        ASSERT_NE(init, nullptr);
        EXPECT_EQ(init->screens, c.screens);
        EXPECT_EQ(catalogue->RestartedTimes, c.restartedAfter);
        EXPECT_EQ(catalogue->LastType, c.type);
        EXPECT_EQ(Game::Instance(), game) << "set up again on the same object";
    }
}

// Free ride: stored land spawn; after a fall the water spawn (the flag is cleared); in a mission
// its own spawn point, whatever the flag says (which then stays set).
TEST_F(RunFixture, SpawnPointFollowsTheKindOfRun) {
    struct Case {
        eMission type;
        bool fellInWater;
        std::vector<std::string> allowed;
        bool flagAfter;
    };
    const Case cases[] = {
        {eMission::Freeride, false, {"Land A", "Land B"}, false},
        {eMission::Freeride, true, {"Water A", "Water B"}, false},
        {eMission::Checkpoint, true, {"SpawnPoint"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.fellInWater);
        Configuration::Instance().IsFallInWater = c.fellInWater;
        Game* game = LoadRun(c.type);
        ASSERT_NE(game, nullptr);
        Step(2);
        ASSERT_NE(game->PlayerSpawnPoint(), nullptr);
        const std::string chosen = game->PlayerSpawnPoint()->gameObject()->name();
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), chosen), c.allowed.end()) << chosen;
        EXPECT_EQ(Configuration::Instance().IsFallInWater, c.flagAfter);
        ASSERT_NE(game->CarObject(), nullptr);
        EXPECT_LT(glm::distance(game->CarObject()->transform()->position(), game->PlayerSpawnPoint()->position()), 0.01f);
    }
    Configuration::Instance().IsFallInWater = false;
}

// Free ride pays half of every stunt, also when it is set up again in place; a mission after it
// pays in full. Free ride runs from its set-up: it has no count-down.
TEST_F(RunFixture, FreeRideStartsAtOnceAndKeepsItsHalfMultiplier) {
    Game* game = LoadRun(eMission::Freeride);
    ASSERT_NE(game, nullptr);
    BusRecorder bus;
    Step(2);
    EXPECT_EQ(bus.Events(), (std::vector<std::string>{"GameInitialized", "CarLoaded"}));
    EXPECT_EQ(bus.entries[0].screens, Screens{"GuiControlSelection"}) << "no mission panel or briefing in free ride";
    EXPECT_TRUE(game->GetCanSpawnIACars());
    const struct {
        eMission type;
        float multiplier;
    } runs[] = {{eMission::Freeride, 0.5f}, {eMission::Freeride, 0.5f}, {eMission::Checkpoint, 1.0f}};
    for (const auto& run : runs) {
        catalogue->MissionInfo = {run.type, 0};
        game->Init();
        Step(2);
        EXPECT_EQ(game->MissionScoreMultiplier(), run.multiplier) << static_cast<int>(run.type);
    }
    // The traffic waits until the mission has started.
    EXPECT_FALSE(game->GetCanSpawnIACars());
    GameMessenger::Broadcast(GameMessageType::CountDownEnds);
    EXPECT_TRUE(game->GetCanSpawnIACars());
}

// The grid of the match's players: each further player 4 m to the left of and 3 m behind the
// previous one; a race's opponents then alternate sides, 3 m further back each.
TEST(SpawnGridTest, PlayersAndRaceOpponentsStandOnTheGrid) {
    const engine::Vector3 right{1, 0, 0}, forward{0, 0, 1};
    struct Case {
        int players;
        std::vector<engine::Vector3> places;
        std::vector<engine::Vector3> opponents;  // the next two opponents after the players
    };
    const Case cases[] = {
        {1, {{0, 0, 0}}, {{-4, 0, -3}, {0, 0, -6}}},
        {2, {{0, 0, 0}, {-4, 0, -3}}, {{-8, 0, -6}, {-4, 0, -9}}},
        {3, {{0, 0, 0}, {-4, 0, -3}, {-8, 0, -6}}, {{-12, 0, -9}, {-8, 0, -12}}},
        {4, {{0, 0, 0}, {-4, 0, -3}, {-8, 0, -6}, {-12, 0, -9}}, {{-16, 0, -12}, {-12, 0, -15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        SpawnGrid grid({0, 0, 0}, right, forward);
        EXPECT_EQ(grid.Players(c.players), c.places);
        for (const engine::Vector3& expected : c.opponents) EXPECT_EQ(grid.NextOpponent(), expected);
    }
}

// A race with four opponents: 4 m left and 3 m back, 6 m back, 4 m left and 9 m back, 12 m back,
// then the player swaps with the fourth. A drag race uses its places in order; an opponent
// without a place is not spawned. Opponent ids never repeat.
TEST_F(RunFixture, RaceOpponentsTakeTheirPlacesWithDistinctIds) {
    TestRace::Opponents() = {{eCar::carGolf, 0, 1}, {eCar::carBeetle, 0, 2}, {eCar::carPanda, 0, 0},
                             {eCar::carClio, 0, 3}};
    Game* game = LoadRun(eMission::Race);
    ASSERT_NE(game, nullptr);
    Step(2);
    auto* race = dynamic_cast<TestRace*>(catalogue->MissionInstance());
    ASSERT_NE(race, nullptr);
    const engine::Vector3 spawn = race->PlayerSpawnPoint()->position();
    const std::vector<CarController*> opponents = game->OpponentIaCarControllers();
    ASSERT_EQ(opponents.size(), 4u);
    const std::vector<engine::Vector3> expected = {{-4, 0, -3}, {0, 0, -6}, {-4, 0, -9}, {0, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_LT(glm::distance(opponents[i]->transform()->position(), spawn + expected[i]), 0.01f) << i;
    EXPECT_LT(glm::distance(game->CarObject()->transform()->position(), spawn + engine::Vector3(0, 0, -12)), 0.01f)
        << "the player starts from the back";
    EXPECT_EQ(race->handedOpponents, opponents);
    EXPECT_EQ(race->handedPlayer, game->GetCarController());
    std::set<std::string> ids;
    for (CarController* opponent : opponents) {
        EXPECT_TRUE(opponent->IsOpponentCar());
        EXPECT_FALSE(opponent->GetCanShift());
        const int id = std::stoi(opponent->Id());
        EXPECT_GE(id, 1000);
        EXPECT_LE(id, 9998);
        ids.insert(opponent->Id());
    }
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_FALSE(game->GetCarController()->IsOpponentCar());

    // Drag race: two places for three opponents.
    engine::Scene& scene = engine::SceneManager::Instance().GetActiveScene();
    TestRace::Places() = {RunFixture::Point(scene, "Lane 1", {10, 0.3f, 50}), RunFixture::Point(scene, "Lane 2", {20, 0.3f, 50})};
    TestRace::Opponents().resize(3);
    testsupport::LogCapture log;
    catalogue->MissionInfo = {eMission::DragRace, 0};
    game->Init();
    Step(2);
    const std::vector<CarController*> drag = game->OpponentIaCarControllers();
    ASSERT_EQ(drag.size(), 2u);
    // Compared on the ground plane: the cars settle on their springs.
    auto flat = [](const engine::Vector3& v) { return engine::Vector3(v.x, 0, v.z); };
    EXPECT_LT(glm::distance(flat(drag[0]->transform()->position()), engine::Vector3(10, 0, 50)), 0.01f);
    EXPECT_LT(glm::distance(flat(drag[1]->transform()->position()), engine::Vector3(20, 0, 50)), 0.01f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no place for opponent 3"));
}

// A car without a template spawns nothing and says so; the run goes on without a car.
TEST_F(RunFixture, MissingCarTemplateSpawnsNothingAndLogsAnError) {
    Game* game = LoadRun(eMission::Freeride);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(PrefabsList::Instance(), nullptr);
    PrefabsList::Instance()->Cars.clear();
    testsupport::LogCapture log;
    BusRecorder bus;
    Step(10);
    EXPECT_EQ(game->CarObject(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no car template for carGolf"));
    EXPECT_NE(bus.Find("CarLoaded"), nullptr);
    EXPECT_EQ(game->GetPlayerCarDirection(), CardinalDirection::North);
}

// Leaving the scene clears the registered controller, so the next load of the scene gets its own.
TEST_F(RunFixture, ReloadedSceneGetsItsOwnWorkingController) {
    Game* first = LoadRun(eMission::Freeride);
    ASSERT_NE(first, nullptr);
    Step(2);
    Game* second = LoadRun(eMission::Freeride);
    ASSERT_NE(second, nullptr);
    Step(2);
    EXPECT_EQ(Game::Instance(), second);
    EXPECT_EQ(IMissionGame::Instance(), second);
    EXPECT_NE(second->CarObject(), nullptr);
    ASSERT_TRUE(engine::SceneManager::Instance().LoadScene("SceneMenu"));
    Step();
    EXPECT_EQ(Game::Instance(), nullptr);
    EXPECT_EQ(IMissionGame::Instance(), nullptr);
}

// A car wrecked early is announced every frame until 20 s of play, and no longer from then on.
TEST_F(RunFixture, EarlyWreckIsAnnouncedEveryFrameUntilTwentySeconds) {
    Game* game = LoadRun(eMission::Freeride);
    ASSERT_NE(game, nullptr);
    Step(2);
    ASSERT_NE(game->GetCarCollision(), nullptr);
    BusRecorder bus;
    game->SetCarCollidedFactor(0.99f);
    Step(10);
    EXPECT_EQ(bus.destroyCar, 0);
    game->SetCarCollidedFactor(1.0f);
    Step(10);
    EXPECT_EQ(bus.destroyCar, 10);
    while (game->TimePlay() < 20.0f) Step();
    const int atTwenty = bus.destroyCar;
    Step(10);
    EXPECT_EQ(bus.destroyCar, atTwenty);
}

TEST(GameRemoteValues, DriftMultiplierThatDoesNotParseFallsBackToTheDefault) {
    const struct {
        const char* text;
        float expected;
    } cases[] = {{"0.05", 0.05f}, {"0.1", 0.1f}, {" 2.5 ", 2.5f}, {"1e-2", 0.01f}, {"0,1", 0.05f},
                 {"", 0.05f},     {"abc", 0.05f}, {"0.1x", 0.05f}, {"nan", 0.05f}, {"inf", 0.05f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Game::ParseDriftScoreMultiplier(c.text), c.expected) << c.text;
}

}  // namespace
