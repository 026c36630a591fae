// Cost of the race driver's step: one frame of `CarRace` for each opponent (its three sphere casts
// included: obstacle, wall and car ahead), on cars from the real templates driving along a route
// past a row of buildings. The world is not stepped inside the loop, so only the drivers count.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderComponents.h"
#include "missions/CarRace.h"
#include "missions/IMissionGame.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionTemplate.h"
#include "missions/MissionsComponents.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/VehicleComponents.h"

namespace {

// The driver with its frame callable from here.
class SteppedCarRace : public CarRace {
public:
    // Calls the driver's Update directly, outside World::Frame. Repeated calls therefore work from
    // the clock time and physics state left by the last world frame, plus whatever the driver
    // itself changes.
    void Step() { Update(); }
};

class BenchGame : public IMissionGame {
public:
    // Not owned. It has to be set before the instance is published, and the catalogue must outlive
    // its use.
    MissionScriptable* missions = nullptr;
    MissionScriptable* MissionManager() override { return missions; }
    engine::GameObject* CarGameObject() override { return nullptr; }
    float CarVelocity() override { return 0.0f; }
    std::optional<float> CarCollidedFactor() override { return std::nullopt; }
    void SetCarCollidedFactor(float) override {}
    engine::Transform* MainCamera() override { return nullptr; }
    void ResetMissionScore() override {}
    void ManageIaCars(bool) override {}
    void AddReviveListener(IRevive&) override {}
    void RemoveReviveListener(IRevive&) override {}
};

// Builds the mission in template form: a root with the Mission component and one child that holds
// the 40 way points. In the nested braces the innermost pair is a key and its value, the next
// level makes it an object, and the outer level makes a one-element array.
nlohmann::json RaceDocument() {
    nlohmann::json points = nlohmann::json::array();
    // The points run straight along x = 2.5 from z = 30 to z = 30 + 25 * 39 = 1005.
    for (int i = 0; i < 40; ++i)
        points.push_back({{"name", "WayPoint" + std::to_string(i)},
                          {"position", {2.5, 0, 30 + 25 * i}},
                          {"components", {{{"type", "WayPointSettings"}}}}});
    return {{"name", "Race0"},
            {"components", {{{"type", "Mission"}, {"fields", {{"_missionNumber", 0}}}}}},
            {"children", {{{"name", "RaceCarWayPoints"}, {"components", {{{"type", "RaceCarWayPoints"}}}}, {"children", points}}}}};
}

void BM_CarRaceStep(benchmark::State& state) {
    // The registrations come before any template is used, because templates name their components
    // by strings such as "Mission".
    engine::RenderComponents::Register();
    engine::PhysicsRegistration::Register();
    VehicleComponents::Register();
    MissionsComponents::Register();
    engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
    auto clock = std::make_unique<engine::ManualClock>();
    // The world takes ownership of the clock, so this plain pointer is kept for advancing it. It
    // is valid until world.reset().
    engine::ManualClock* c = clock.get();
    auto world = std::make_unique<engine::World>(std::move(clock));
    world->EmplaceSystem<engine::PhysicsSystem>(0);
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // The box is 1 high, so a centre at -0.5 puts its top at y = 0.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
    for (int i = 0; i < 12; ++i) {  // a street of buildings either side
        for (float side : {-31.5f, 31.5f}) {
            engine::GameObject* b = engine::GameObject::Create("Building");
            b->SetTag("City");
            // Buildings come in pairs, with centres at z = 16.5 and 53.5, then 116.5 and 153.5,
            // and so on. Being 33 wide at x = 31.5 on either side, they leave a street from x =
            // -15 to 15.
            b->transform()->SetPosition({side, 5, 16.5f + 100.0f * static_cast<float>(i / 2) + 37.0f * static_cast<float>(i % 2)});
            b->AddComponent<engine::BoxCollider>()->SetSize({33, 10, 33});
        }
    }
    auto* registry = engine::GameObject::Create("Controls")->AddComponent<ControlsManager>();

    auto catalogue = MissionScriptable::FromJson(
        {{"paths", {{"Race", "m/"}}}, {"modes", {{{"type", "Race"}, {"count", 1}}}}, {"newMissions", nlohmann::json::array()}});
    // Selects mission 0 of the Race mode, matching `_missionNumber` in RaceDocument().
    catalogue->MissionInfo = {eMission::Race, 0};
    BenchGame game;
    game.missions = catalogue.get();
    // The instance is a plain pointer to a local, so it is cleared below before `game` goes out of
    // scope.
    IMissionGame::SetInstance(&game);
    auto mission = MissionTemplate::FromTemplate(engine::Template::FromJson("Race0", RaceDocument()));
    catalogue->instantiateMission(mission.get());

    const char* templates[] = {"carGolf", "carCamaro", "carPorsche911", "carAudiR8"};
    const int opponents = static_cast<int>(state.range(0));
    std::vector<SteppedCarRace*> drivers;
    std::vector<CarController*> cars;
    for (int i = 0; i < opponents; ++i) {
        const std::string id = std::to_string(100 + i);
        auto t = engine::Template::Load(std::string("cars/") + templates[i % 4] + ".json");
        // Two staggered columns, each car 3 further back: (2.5, 0), (-1.5, -3), (2.5, -6), (-1.5,
        // -9) in x and z. The even cars start in line with the way points.
        auto* car = t->Instantiate(engine::Vector3(i % 2 ? -1.5f : 2.5f, 0.3f, -3.0f * static_cast<float>(i)),
                                   engine::Quaternion(1, 0, 0, 0))->GetComponent<CarController>();
        car->SetId(id);
        // Each car gets controls under its own id, so the drivers do not steer each other's cars.
        car->SetControls(registry->CreateControl(id));
        car->setIsOpponentCar(true);
        car->_autoReverse = true;
        drivers.push_back(car->gameObject()->AddComponent<SteppedCarRace>());
        cars.push_back(car);
    }
    // 240 frames of 1/60 s are 4 s. The first 10 run before the cars may shift and the drivers are
    // marked prepared, which leaves 230 frames of racing before the timing starts.
    for (int i = 0; i < 240; ++i) {  // set up, start and get going
        if (i == 10)
            for (std::size_t k = 0; k < drivers.size(); ++k) {
                cars[k]->SetCanShift(true);
                drivers[k]->SetPrepared();
            }
        c->Advance(1.0 / 60.0);
        world->Frame();
    }
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        for (SteppedCarRace* driver : drivers) driver->Step();
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    // The clock covers the whole loop, so the time is divided by iterations and cars: 8000 us for
    // 1000 iterations with 4 opponents gives 2 us.
    state.counters["us_per_opponent"] = us / (static_cast<double>(state.iterations()) * opponents);
    IMissionGame::SetInstance(nullptr);
    // The world goes while the catalogue and the mission still exist, and the asset root is
    // emptied after it. The library may call this function several times, and each call builds
    // everything again.
    world.reset();
    engine::Resources::SetRoot({});
}
BENCHMARK(BM_CarRaceStep)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
