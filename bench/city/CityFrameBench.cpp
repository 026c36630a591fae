// Per-frame cost of the generated city with its traffic, headless (no drawing), on a fixed 60 Hz
// clock: the whole engine frame (physics step, every component's update, the traffic's rays and
// overlaps) with 10 to 40 cars of the pool driving around a player car that drives a loop.
// BM_CityFrame is the traffic alone; BM_CityLifeFrame adds the pedestrians (the shipped bodies
// walking in the window around the player) and the police cars, which chase the player past them.
//
// Instruction counts of the timed frames alone (steady on a loaded machine): set
// CITYDRIVE_BENCH_FRAMES=N to run N frames a case and count with
//   valgrind --tool=callgrind --instr-atstart=no build/release/bin/bench_city --benchmark_filter=CityLifeFrame/40
// (instrumentation is on only around the timed loop); instructions per frame = Ir / N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "city/AICarScript.h"
#include "city/CityBuilder.h"
#include "city/CityLayers.h"
#include "city/IaCarList.h"
#include "city/People.h"
#include "core/PrefabsList.h"
#include "city/TrafficContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "vehicle/VehicleComponents.h"

namespace {

nlohmann::json City(int cars, bool life) {
    std::ifstream in(std::string(CITYDRIVE_SOURCE_DIR) + "/assets/city/SceneInGame.city.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    auto city = nlohmann::json::parse(s.str());
    // The city's pool holds 36 cars; beyond that the bench adds copies (never bills cars) so the
    // growth can be read up to 40.
    auto& pool = city["pool"];
    for (std::size_t k = pool.size(); k < static_cast<std::size_t>(cars); ++k) {
        auto copy = pool[k % pool.size()];
        copy["name"] = "IaCar_extra_" + std::to_string(k);
        copy["bills"] = false;
        pool.push_back(copy);
    }
    pool.erase(pool.begin() + cars, pool.end());
    if (!life)
        for (const char* key : {"peopleGroups", "peopleSlots", "police"}) city.erase(key);
    return city;
}

void CityFrame(benchmark::State& state, bool life) {
    const int cars = static_cast<int>(state.range(0));
    auto clock = std::make_unique<engine::ManualClock>();
    auto* manual = clock.get();
    engine::World world(std::move(clock));
    world.EmplaceSystem<engine::PhysicsSystem>(0);
    engine::Random::Global().InitState(7);
    TrafficContext::Reset();
    const auto root = engine::Resources::Root();
    engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
    // The city's parked and police cars are car models: their parts must be known to load them.
    VehicleComponents::Register();
    if (life) {
        auto* list = engine::GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
        for (const char* p : {"Red", "Blue", "Green", "Yellow", "Purple", "Orange"})
            list->_Peoples.push_back({std::string("prefabs/people/Pedestrian_") + p + ".json"});
    }
    CityBuilder::Build(City(cars, life), world.sceneManager().GetActiveScene());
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
    long bodies = 0;
    // The slots stay for the whole run (only their bodies come and go), so they are gathered once.
    const std::vector<People*> slots = engine::GameObject::FindObjectsOfType<People>(true);
    const auto start = std::chrono::steady_clock::now();
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        frame();
        for (People* slot : slots) bodies += slot->_bodyActive.Get() ? 1 : 0;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double iterations = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["ms_per_frame"] = ms / iterations;
    state.counters["cars_placed"] = placed;
    if (life) state.counters["pedestrians"] = static_cast<double>(bodies) / iterations;
    TrafficContext::Reset();
    engine::Resources::SetRoot(root);
}

void BM_CityFrame(benchmark::State& state) { CityFrame(state, false); }
void BM_CityLifeFrame(benchmark::State& state) { CityFrame(state, true); }

}  // namespace

int main(int argc, char** argv) {
    for (auto* bench : {benchmark::RegisterBenchmark("BM_CityFrame", BM_CityFrame),
                        benchmark::RegisterBenchmark("BM_CityLifeFrame", BM_CityLifeFrame)}) {
        bench->Arg(10)->Arg(20)->Arg(30)->Arg(40)->Unit(benchmark::kMicrosecond);
        if (const char* frames = std::getenv("CITYDRIVE_BENCH_FRAMES")) bench->Iterations(std::max(1, std::atoi(frames)));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
