// Per-frame cost of the generated city with its traffic, headless (no drawing), on a fixed 60 Hz
// clock: the whole engine frame (physics step, every component's update, the traffic's rays and
// overlaps) with 10 to 40 cars of the pool driving around a player car that drives a loop.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "city/AICarScript.h"
#include "city/CityBuilder.h"
#include "city/CityLayers.h"
#include "city/IaCarList.h"
#include "city/TrafficContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"

namespace {

nlohmann::json City(int cars) {
    std::ifstream in(std::string(CITYDRIVE_SOURCE_DIR) + "/assets/city/SceneInGame.city.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    auto city = nlohmann::json::parse(s.str());
    auto& pool = city["pool"];
    pool.erase(pool.begin() + cars, pool.end());
    return city;
}

void BM_CityFrame(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    auto clock = std::make_unique<engine::ManualClock>();
    auto* manual = clock.get();
    engine::World world(std::move(clock));
    world.EmplaceSystem<engine::PhysicsSystem>(0);
    engine::Random::Global().InitState(7);
    TrafficContext::Reset();
    CityBuilder::Build(City(cars), world.sceneManager().GetActiveScene());
    auto* player = engine::GameObject::Create("PlayerCar");
    player->SetTag("Car");
    player->SetLayer(CityLayers::kPlayerCar);
    player->AddComponent<engine::BoxCollider>()->SetSize({1.9f, 1.4f, 4.4f});
    player->transform()->SetPosition({2.5f, 0.0f, -200.0f});
    // Warm up: one minute of driving so the zones have placed the pool around the player.
    float z = -200.0f, dir = 1.0f;
    auto frame = [&] {
        z += dir * 0.25f;
        if (z > 300.0f || z < -200.0f) dir = -dir;
        player->transform()->SetPosition({dir > 0 ? 2.5f : -2.5f, 0.0f, z});
        player->transform()->SetEulerAngles({0.0f, dir > 0 ? 0.0f : 180.0f, 0.0f});
        manual->Advance(1.0 / 60.0);
        world.Frame();
    };
    for (int i = 0; i < 3600; ++i) frame();
    int placed = 0;
    for (auto& car : engine::GameObject::FindObjectOfType<IaCarList>()->_IaCars)
        placed += car->_farCrash ? 0 : 1;
    for (auto _ : state) frame();
    state.counters["ms_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cars_placed"] = placed;
    TrafficContext::Reset();
}

}  // namespace

BENCHMARK(BM_CityFrame)->Arg(10)->Arg(20)->Arg(30)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
