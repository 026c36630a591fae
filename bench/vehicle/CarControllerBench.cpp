// Cost of driven cars per frame: the car controller (frame and physics step) with the vehicle
// package and Bullet under it, for cars built from the real templates.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/VehicleComponents.h"

namespace {

void BM_DrivenCarsFrame(benchmark::State& state) {
    VehicleComponents::Register();
    engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
    auto clock = std::make_unique<engine::ManualClock>();
    // The raw pointer is taken before the world takes ownership of the clock, and is valid only
    // until world.reset().
    engine::ManualClock* c = clock.get();
    auto world = std::make_unique<engine::World>(std::move(clock));
    world->EmplaceSystem<engine::PhysicsSystem>(0);
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // A box 1 high centred at -0.5 puts the road surface at y = 0.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
    auto* registry = engine::GameObject::Create("Controls")->AddComponent<ControlsManager>();
    auto t = engine::Template::Load("cars/carGolf.json");
    const int cars = static_cast<int>(state.range(0));
    for (int i = 0; i < cars; ++i) {
        const std::string id = std::to_string(i);
        // The control and its car are tied together by the same id string, so each car has its own
        // throttle and steering.
        auto controls = registry->CreateControl(id);
        controls->throttleInput = 1.0f;
        controls->steerInput = 0.3f;
        controls->gearInput = "D";
        // Cars start in rows of eight, 12 apart across and 40 apart along. Car 10 stands at x =
        // 24, z = 40, because 10 / 8 is cut to 1.
        auto* car = t->Instantiate(engine::Vector3(static_cast<float>(i % 8) * 12.0f, 0.8f, static_cast<float>(i / 8) * 40.0f),
                                   engine::Quaternion(1, 0, 0, 0))->GetComponent<CarController>();
        car->SetId(id);
    }
    // 120 frames of 1/60 s run two simulated seconds before timing starts.
    for (int i = 0; i < 120; ++i) {  // settle and get going
        c->Advance(1.0 / 60.0);
        world->Frame();
    }
    for (auto _ : state) {
        c->Advance(1.0 / 60.0);
        world->Frame();
    }
    // One item is one car for one frame, so the runs with 1, 8 and 32 cars can be compared.
    state.SetItemsProcessed(state.iterations() * cars);
    // The world is destroyed before the resource root is cleared.
    world.reset();
    engine::Resources::SetRoot({});
}
BENCHMARK(BM_DrivenCarsFrame)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
