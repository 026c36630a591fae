#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderComponents.h"
#include "missions/CarRace.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionTemplate.h"
#include "missions/MissionsComponents.h"
#include "missions/RaceCarWayPoints.h"
#include "missions/WayPointSettings.h"
#include "tests/missions/MissionFixture.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/CarUpgrades.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/VehicleComponents.h"

// The race driver on a small fixture road: flat ground, a route of a few points, one opponent of a
// real car template driven only through its input record. The rules themselves are pure functions
// checked by tables first.

namespace {

using engine::Vector3;

// ---------------------------------------------------------------------------------------------
// The rules

TEST(CarRaceRules, BendBrakingByAngleAndSpeed) {
    struct Case {
        float angle, kmh;
        bool brakes;
    };
    const Case cases[] = {
        {180, 300, false},  // a straight never brakes
        {120, 300, false},  // u = 0.33: not sharp enough
        {90, 100, false},   // u = 0.5, below 105 km/h
        {90, 110, true},
        {20, 52, false},    // a hairpin, u = 0.89: brakes above 52.5 km/h
        {20, 53, true},
        {20, 10, false},
        {20, -80, false},   // backwards counts as standing
    };
    for (const Case& c : cases)
        EXPECT_EQ(CarRace::BendBraking(c.angle, c.kmh), c.brakes) << c.angle << " degrees at " << c.kmh;
}

// The corner rule: a bend's speed from its angle, and braking when the car could no longer shed
// the speed above it in the metres left (6 m/s2 on the speedometer's scale of 5.5 km/h per m/s).
TEST(CarRaceRules, CornerSpeedAndBrakingDistance) {
    struct Bend {
        float angle, kmh;  // kmh < 0: no limit
    };
    const Bend bends[] = {{180, -1}, {172, -1}, {150, 120}, {120, 60}, {90, 40}, {20, 22.5f}, {0, 20}};
    for (const Bend& b : bends) {
        if (b.kmh < 0)
            EXPECT_GT(CarRace::BendSpeedKmh(b.angle), 1000.0f) << b.angle;
        else
            EXPECT_NEAR(CarRace::BendSpeedKmh(b.angle), b.kmh, 0.01f) << b.angle;
    }
    struct Case {
        float kmh, bendKmh, distance;
        bool brakes;
    };
    const Case cases[] = {
        {100, 40, 0, true},     // at the bend, too fast
        {39, 40, 0, false},     // at the bend's speed
        {100, 40, 20, true},    // 20 m shed down to 40 from 94 km/h only
        {100, 40, 50, false},   // 50 m shed down to 40 from 141 km/h
        {200, 40, 100, true},   // 100 m shed down to 40 from 195 km/h
        {190, 40, 100, false},
        {60, 40, -5, true},     // already within the bend's advance
        {300, CarRace::BendSpeedKmh(180), 0, false},  // a straight never brakes
    };
    for (const Case& c : cases)
        EXPECT_EQ(CarRace::CornerBraking(c.kmh, c.bendKmh, c.distance, 5.5f), c.brakes)
            << c.kmh << " km/h, bend " << c.bendKmh << " in " << c.distance << " m";
}

// Backing is over once the second after the obstacle has run out and the car no longer reverses:
// stopped, or already driving off forwards (a knock can carry it through the stop sideways).
TEST(CarRaceRules, BackingOver) {
    struct Case {
        float backTimer, speedKmh, forwardKmh;
        bool over;
    };
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f, true},     // stopped
        {0.5f, 3.0f, 0.0f, false},    // the obstacle was seen less than a second ago
        {0.0f, 20.0f, 0.0f, false},   // still reversing
        {0.0f, 20.0f, 18.0f, true},   // sent forwards, sliding: never below 5 km/h in all
        {0.3f, 20.0f, 18.0f, false},
        {0.0f, 6.0f, 4.0f, false},    // creeping forwards while it slides back
    };
    for (const Case& c : cases)
        EXPECT_EQ(CarRace::BackingOver(c.backTimer, c.speedKmh, c.forwardKmh), c.over)
            << c.backTimer << " s, " << c.speedKmh << " km/h, " << c.forwardKmh << " km/h forwards";
}

TEST(CarRaceRules, WaypointAngleSteerTargetAndEasing) {
    EXPECT_NEAR(CarRace::WaypointAngleAt({0, 0, 0}, {0, 0, 50}, {0, 0, 100}), 180.0f, 1e-3f);
    EXPECT_NEAR(CarRace::WaypointAngleAt({0, 0, 0}, {0, 0, 50}, {50, 0, 50}), 90.0f, 1e-3f);
    const float hairpin = glm::radians(20.0f);
    EXPECT_NEAR(CarRace::WaypointAngleAt({0, 0, 0}, {0, 0, 50}, {50 * std::sin(hairpin), 0, 50 - 50 * std::cos(hairpin)}),
                20.0f, 1e-2f);

    struct Steer {
        Vector3 point;
        float target;
    };
    // The car at the origin facing +Z, its right +X.
    const Steer steers[] = {
        {{0, 0, 30}, 0.0f}, {{30, 0, 30}, 0.5f}, {{-30, 0, 30}, -0.5f}, {{30, 0, 0}, 1.0f}, {{10, 0, -30}, 1.0f}};
    for (const Steer& s : steers)
        EXPECT_NEAR(CarRace::SteerTarget({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, s.point), s.target, 1e-3f)
            << s.point.x << "," << s.point.z;

    struct Ease {
        float from, to, dt, expected;
    };
    const Ease eases[] = {{0, 1, 1.0f / 60, 0.25f}, {0, -0.5f, 1.0f / 60, -0.125f}, {0.2f, 1, 0.1f, 1.0f}, {1, 1, 0.5f, 1.0f}};
    for (const Ease& e : eases) EXPECT_NEAR(CarRace::EaseSteer(e.from, e.to, e.dt), e.expected, 1e-5f);
}

TEST(CarRaceRules, ThrottleEasesOffOnRearSlip) {
    struct Case {
        float throttle, rearSlip, dt, expected;
    };
    const Case cases[] = {
        {0.0f, 0.5f, 0.5f, 0.5f},   // gripping: toward 1
        {1.0f, 1.5f, 0.5f, 0.5f},   // sliding: toward 0
        {1.0f, -1.5f, 0.25f, 0.75f},  // either way round
        {0.0f, 0.0f, 3.0f, 1.0f},   // a long frame goes all the way, never past
        {0.4f, 1.0f, 0.0f, 0.4f},   // 1 is still gripping; a zero frame changes nothing
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CarRace::EaseThrottle(c.throttle, c.rearSlip, c.dt), c.expected, 1e-5f) << c.rearSlip;
}

TEST(CarRaceRules, RolledOverAndHelpForce) {
    struct Up {
        Vector3 up;
        bool rolled;
    };
    const Up ups[] = {{{0, 1, 0}, false}, {{0.5f, 0.85f, 0}, false}, {{1, 0, 0}, true}, {{0, 0.3f, 0.95f}, true}, {{0, -1, 0}, true}};
    for (const Up& u : ups) EXPECT_EQ(CarRace::IsRolledOver(u.up), u.rolled) << u.up.x << "," << u.up.y << "," << u.up.z;

    struct Help {
        Vector3 force, velocity;
        float slip, steer;
        bool applies;
    };
    const Help helps[] = {
        {{10, 0, 0}, {0, 0, 20}, 0.5f, 0.3f, true},     // across the way the car moves, slip and steer agree
        {{10, 0, 0}, {0, 0, 20}, -0.5f, 0.3f, false},   // they disagree
        {{0, 0, 10}, {0, 0, 20}, 0.5f, 0.3f, false},    // along the way it moves
        {{10, 0, 9}, {0, 0, 20}, 0.5f, 0.3f, true},     // 42 degrees off: far enough
        {{10, 0, 30}, {0, 0, 20}, 0.5f, 0.3f, false},   // 18 degrees off: too near
        {{-10, 0, 0}, {0, 0, 20}, -0.5f, -0.3f, true},
        {{0, 0, 0}, {0, 0, 20}, 0.0f, 0.0f, false},     // no steering, no force
    };
    for (const Help& h : helps)
        EXPECT_EQ(CarRace::HelpForceApplies(h.force, h.velocity, h.slip, h.steer), h.applies)
            << h.force.x << "," << h.force.z << " slip " << h.slip << " steer " << h.steer;
}

// ---------------------------------------------------------------------------------------------
// The fixture road

class CarRaceRoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RenderComponents::Register();
        engine::PhysicsRegistration::Register();
        VehicleComponents::Register();
        MissionsComponents::Register();
        auto clock = std::make_unique<engine::ManualClock>();
        _clock = clock.get();
        world = std::make_unique<engine::World>(std::move(clock));
        world->EmplaceSystem<engine::PhysicsSystem>(0);
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
        ground->SetTag("City");
        registry = engine::GameObject::Create("Controls")->AddComponent<ControlsManager>();
        catalogue = MissionScriptable::FromJson({{"paths", {{"Race", "m/"}}},
                                                 {"modes", {{{"type", "Race"}, {"count", 1}}}},
                                                 {"newMissions", nlohmann::json::array()}});
        ASSERT_TRUE(catalogue);
        catalogue->MissionInfo = {eMission::Race, 0};
        game.missions = catalogue.get();
        IMissionGame::SetInstance(&game);
    }
    void TearDown() override {
        IMissionGame::SetInstance(nullptr);
        world.reset();
        catalogue.reset();
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_previousRoot);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _clock->Advance(1.0 / 60.0);
            world->Frame();
        }
    }

    /// The running mission with a route through `points` (y 0).
    void Race(const std::vector<Vector3>& points) {
        nlohmann::json children = nlohmann::json::array();
        for (std::size_t i = 0; i < points.size(); ++i)
            children.push_back({{"name", "WayPoint" + std::to_string(i)},
                                {"position", {points[i].x, points[i].y, points[i].z}},
                                {"components", {{{"type", "WayPointSettings"}}}}});
        const nlohmann::json document = {
            {"name", "Race0"},
            {"components", {{{"type", "Mission"}, {"fields", {{"_missionNumber", 0}}}}}},
            {"children", {{{"name", "RaceCarWayPoints"}, {"components", {{{"type", "RaceCarWayPoints"}}}}, {"children", children}}}}};
        std::string error;
        auto mission = MissionTemplate::FromTemplate(engine::Template::FromJson("Race0", document, &error));
        ASSERT_TRUE(mission) << error;
        _mission = mission;
        ASSERT_TRUE(catalogue->instantiateMission(mission.get()));
    }

    /// An opponent of template `name` at `at` facing +Z, with automatic reverse and its driver,
    /// standing until `Start`.
    CarRace* Opponent(const std::string& name = "carGolf", const Vector3& at = {0, 0.3f, 0}, bool autoReverse = true) {
        std::string error;
        auto t = engine::Template::Load("cars/" + name + ".json", &error);
        EXPECT_TRUE(t) << error;
        if (!t) return nullptr;
        engine::GameObject* object = t->Instantiate(at, engine::Quaternion(1, 0, 0, 0));
        car = object->GetComponent<CarController>();
        car->SetId("7");
        controls = registry->CreateControl("7");
        car->SetControls(controls);
        car->setIsOpponentCar(true);
        car->_autoReverse = autoReverse;
        car->SetCanShift(false);
        return object->AddComponent<CarRace>();
    }

    /// The count-down's end: the car may shift and the driver gets full throttle.
    void Start(CarRace& driver) {
        car->SetCanShift(true);
        driver.SetPrepared();
    }

    engine::GameObject* Wall(const Vector3& at, const Vector3& size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetTag("City");
        wall->transform()->SetPosition(at);
        wall->AddComponent<engine::BoxCollider>()->SetSize(size);
        return wall;
    }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<MissionScriptable> catalogue;
    FakeGame game;
    ControlsManager* registry = nullptr;
    std::shared_ptr<CarControls> controls;
    CarController* car = nullptr;

private:
    engine::ManualClock* _clock = nullptr;
    std::filesystem::path _previousRoot;
    std::shared_ptr<const MissionTemplate> _mission;
};

TEST_F(CarRaceRoad, RoutePointsWrapOnceThenGiveNone) {
    Race({{0, 0, 20}, {0, 0, 50}, {0, 0, 80}});
    auto* route = engine::GameObject::FindObjectOfType<RaceCarWayPoints>();
    ASSERT_TRUE(route);
    ASSERT_EQ(route->GetWaypointCount(), 3);
    struct Case {
        int index;
        int expected;  // -1: none
    };
    const Case cases[] = {{0, 0}, {2, 2}, {3, 0}, {4, 1}, {5, 2}, {6, -1}, {-1, -1}};
    for (const Case& c : cases) {
        engine::Transform* point = route->GetWaypoint(c.index);
        if (c.expected < 0) {
            EXPECT_EQ(point, nullptr) << c.index;
        } else {
            EXPECT_EQ(point, route->transform()->GetChild(c.expected)) << c.index;
        }
    }
    EXPECT_EQ(route->WaypointPositions(), (std::vector<Vector3>{{0, 0, 20}, {0, 0, 50}, {0, 0, 80}}));
    EXPECT_EQ(route->GetComponentInChildren<WayPointSettings>()->WaypointRadius(), 30.0f);
}

// The driver waits for the mission and the route, holds the car until the start, then passes the
// points in order and wraps to point 0, where the lap time starts again.
TEST_F(CarRaceRoad, DriverWaitsThenAdvancesAndWraps) {
    CarRace* driver = Opponent();
    Step(30);
    EXPECT_FALSE(driver->Initiated()) << "no mission yet";
    Race({{0, 0, 25}, {0, 0, 60}, {0, 0, 95}});
    Step(2);
    ASSERT_TRUE(driver->Initiated());
    EXPECT_EQ(driver->WaypointIndex(), 0);
    EXPECT_EQ(controls->throttleInput, 0.0f);
    Step(60);
    EXPECT_EQ(controls->gearInput, "N") << "waiting for the start";
    EXPECT_LT(std::abs(car->velo), 0.5f);

    Start(*driver);
    std::vector<int> seen = {driver->WaypointIndex()};
    float lapAtWrap = -1.0f;
    for (int frame = 0; frame < 60 * 20 && seen.size() < 4; ++frame) {
        const float lap = driver->TimeLap();
        Step();
        if (driver->WaypointIndex() != seen.back()) {
            seen.push_back(driver->WaypointIndex());
            if (driver->WaypointIndex() == 0) lapAtWrap = lap;
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_GT(lapAtWrap, 1.0f) << "the lap clock ran until the wrap";
    EXPECT_LT(driver->TimeLap(), 0.5f) << "and started again at it";
}

// A straight never brakes; a hairpin is braked for and reached at about its bend speed, below the
// 52.5 km/h above which the bend rule brakes; a car without automatic reverse keeps the start's
// throttle and never gets a computed pedal.
TEST_F(CarRaceRoad, BendBrakingOnAStraightAndAHairpin) {
    struct Case {
        const char* what;
        std::vector<Vector3> route;
        bool autoReverse;
        bool expectBrake;
    };
    const float a = glm::radians(20.0f);
    const std::vector<Case> cases = {
        // Long enough that the wrap's turn-about lies beyond the look-ahead for the whole run.
        {"straight", {{0, 0, 30}, {0, 0, 400}, {0, 0, 800}, {0, 0, 1200}, {0, 0, 1600}}, true, false},
        {"hairpin", {{0, 0, 30}, {0, 0, 120}, {300 * std::sin(a), 0, 120 - 300 * std::cos(a)}}, true, true},
        {"hairpin without automatic reverse", {{0, 0, 30}, {0, 0, 120}, {300 * std::sin(a), 0, 120 - 300 * std::cos(a)}},
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        CarRace* driver = Opponent("carGolf", {0, 0.3f, 0}, c.autoReverse);
        Race(c.route);
        Step(2);
        Start(*driver);
        bool braked = false, throttleKept = true;
        float arrival = -1.0f;  // speed where the hairpin's point is passed
        for (int frame = 0; frame < 60 * 20 && arrival < 0.0f; ++frame) {
            Step();
            if (driver->WaypointIndex() == 0) continue;  // the 180-degree turn-about of the wrap
            if (controls->brakeInput > 0.0f) braked = true;
            if (controls->throttleInput != 1.0f) throttleKept = false;
            if (driver->WaypointIndex() == 2) arrival = car->veloKmh;
        }
        EXPECT_EQ(braked, c.expectBrake);
        if (!c.autoReverse) {
            EXPECT_TRUE(throttleKept);
        }
        if (c.expectBrake) {
            ASSERT_GT(arrival, 0.0f) << "never reached the hairpin";
            EXPECT_LT(arrival, 52.5f);
            EXPECT_GT(arrival, 0.5f * CarRace::BendSpeedKmh(20.0f)) << "crawled to it";
        }
    }
}

// Blocked by a wall, the driver backs away for as long as it sees the wall plus a second, and
// drives on once the car is below 5 km/h.
TEST_F(CarRaceRoad, BackingLastsWhileTheWallIsSeenPlusASecond) {
    CarRace* driver = Opponent();
    Wall({0, 1.5f, 5.0f}, {12, 3, 1});
    Race({{0, 0, 60}, {0, 0, 120}});
    Step(2);
    Start(*driver);
    float lastSeen = -1.0f, ended = -1.0f, t = 0.0f;
    bool reversed = false;
    for (int frame = 0; frame < 60 * 10 && ended < 0.0f; ++frame) {
        Step();
        t += 1.0f / 60.0f;
        if (driver->GoingBack()) {
            if (glm::dot(car->CarRigidbody()->velocity(), car->transform()->forward()) < -0.5f) reversed = true;
            if (driver->BackTimer() >= 1.0f) lastSeen = t;
        } else if (lastSeen > 0.0f) {
            ended = t;
            EXPECT_LT(glm::length(car->CarRigidbody()->velocity()) * car->VeloToVeloKHM(), 5.0f)
                << "backing ends only below 5 km/h";
        }
    }
    EXPECT_TRUE(reversed) << "braking at a standstill reversed the car";
    ASSERT_GT(lastSeen, 0.0f) << "the wall was seen while backing";
    ASSERT_GT(ended, 0.0f) << "backing ended";
    EXPECT_GE(ended - lastSeen, 1.0f - 1.5f / 60.0f);
    EXPECT_LT(ended - lastSeen, 4.0f);
}

// SetPrepared before the driver knows the car's input record tries again every second.
TEST_F(CarRaceRoad, PreparedRetriesEverySecondUntilTheControlsAreKnown) {
    CarRace* driver = Opponent();
    driver->SetPrepared();
    Step(30);
    Race({{0, 0, 60}, {0, 0, 120}});
    Step(2);
    ASSERT_TRUE(driver->Initiated());
    EXPECT_EQ(controls->throttleInput, 0.0f) << "the set-up holds the car";
    Step(24);  // 0.9 s after the call
    EXPECT_EQ(controls->throttleInput, 0.0f);
    Step(9);  // 1.05 s
    EXPECT_EQ(controls->throttleInput, 1.0f);
}

// After the finish the car brakes to a stop in neutral and stays there.
TEST_F(CarRaceRoad, FinishedCarStopsInNeutral) {
    CarRace* driver = Opponent();
    Race({{0, 0, 30}, {0, 0, 400}, {0, 0, 800}});
    Step(2);
    Start(*driver);
    Step(60 * 5);
    ASSERT_GT(car->veloKmh, 60.0f);
    driver->SetFinished();
    Step(60 * 6);
    EXPECT_LT(std::abs(car->veloKmh), 2.0f);
    EXPECT_EQ(controls->gearInput, "N");
    EXPECT_EQ(controls->throttleInput, 0.0f);
    EXPECT_EQ(controls->steerInput, 0.0f);
    const float z = car->transform()->position().z;
    Step(60 * 3);
    EXPECT_NEAR(car->transform()->position().z, z, 0.5f) << "a stopped car neither creeps nor reverses";
}

// The opponents' cars of the packaged race and drag-race templates, and the end-to-end test's.
std::vector<std::string> OpponentCars() {
    std::vector<std::string> cars = {"carGolf", "carCamaro", "carPorsche911"};
    const std::filesystem::path missions = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets/missions";
    for (const char* mode : {"race", "dragrace"})
        for (const auto& entry : std::filesystem::directory_iterator(missions / mode)) {
            std::ifstream in(entry.path());
            const nlohmann::json document = nlohmann::json::parse(in);
            for (const auto& component : document.value("components", nlohmann::json::array()))
                for (const auto& opponent : component.value("fields", nlohmann::json::object()).value("_raceCarList", nlohmann::json::array())) {
                    const std::string name = opponent.value("_carType", "");
                    if (!name.empty() && std::find(cars.begin(), cars.end(), name) == cars.end()) cars.push_back(name);
                }
        }
    return cars;
}

// A square corner of the city's grid (docs/city.md): a 270 m street along x = 0 to the crossing
// at z = 300, then along z = 300 to the right or the left, with the route points as the circuits
// lay them (right-hand lane 2.5 m from the axis, one point in the middle of the turn). Every
// opponent's car brakes for it after a fast straight and gets round without running wide of the
// carriageway (8 m either side of the axis).
TEST_F(CarRaceRoad, EveryOpponentTakesASquareCorner) {
    const float kCrossing = 300.0f, kLane = 2.5f, kCarriageway = 8.0f;
    for (const std::string& name : OpponentCars()) {
        for (const float side : {1.0f, -1.0f}) {  // right, left
            SCOPED_TRACE(name + (side > 0 ? " turning right" : " turning left"));
            TearDown();
            SetUp();
            std::vector<Vector3> route;
            for (float z = 30.0f; z <= 270.5f; z += 240.0f / 9.0f) route.push_back({kLane, 0, z});
            // The middle of the lane's own turn: a quarter circle about the lanes' ends.
            const Vector3 centre{side * 10.0f, 0, kCrossing - 10.0f};
            const Vector3 end{kLane, 0, kCrossing - 10.0f};
            const float radius = glm::distance(centre, end);
            const Vector3 mid = centre + glm::normalize(Vector3(-side, 0, 1)) * radius;
            route.push_back(mid);
            for (float x = 30.0f; x <= 200.5f; x += 170.0f / 7.0f) route.push_back({side * x, 0, kCrossing - side * kLane});
            CarRace* driver = Opponent(name, {kLane, 0.3f, 10.0f});
            ASSERT_TRUE(driver);
            Race(route);
            Step(2);
            Start(*driver);
            const int corner = 10;  // the turn's point
            float top = 0.0f, entry = -1.0f, wide = 0.0f;
            bool round = false;
            for (int frame = 0; frame < 60 * 40 && !round; ++frame) {
                Step();
                const Vector3 at = car->transform()->position();
                if (driver->WaypointIndex() <= corner) top = std::max(top, car->veloKmh);
                if (driver->WaypointIndex() == corner + 1 && entry < 0.0f) entry = car->veloKmh;
                // Off the incoming street's carriageway, or out past the crossing and the outgoing
                // street's far side (cutting the inside of the turn is a racing line).
                if (at.z < kCrossing - kCarriageway) wide = std::max(wide, std::abs(at.x));
                wide = std::max(wide, at.z - kCrossing);
                round = driver->WaypointIndex() >= corner + 4;
            }
            std::printf("%-16s %s top %5.1f entry %5.1f widest %4.1f m %s\n", name.c_str(), side > 0 ? "right" : "left ",
                        top, entry, wide, round ? "" : "NOT ROUND");
            EXPECT_TRUE(round) << "never got round";
            EXPECT_LT(wide, kCarriageway) << "ran off the carriageway";
            EXPECT_GT(entry, 0.75f * CarRace::kSquareCornerKmh) << "crawled round";
        }
    }
}

TEST_F(CarRaceRoad, SettersReachTheDriverAndTheCar) {
    CarRace* driver = Opponent();
    driver->SetRubberBandingValue(1.35f);  // before the set-up found the upgrades
    EXPECT_FLOAT_EQ(car->GetComponent<CarUpgrades>()->_rubberBandingFactor, 1.35f);
    driver->SetStopFactor(0.4f);
    driver->SetHelp();
    driver->SetFinished();
    EXPECT_FLOAT_EQ(driver->StopFactor(), 0.4f);
    EXPECT_TRUE(driver->Help());
    EXPECT_TRUE(driver->Finished());
    EXPECT_FALSE(driver->IsDragRace());
}

}  // namespace
