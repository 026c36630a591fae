// Costs of the services every frame of play leans on: an event on the bus (the stunt counters raise
// several per frame), a typed remote-configuration read (consumers read at the point of use) and a
// remote record parsed from its JSON text (screens parse theirs when they open).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameMessenger.h"
#include "engine/core/LifetimeToken.h"
#include "platform/RateRemoteData.h"
#include "platform/RemoteConfigManager.h"

namespace {

struct Counter {
    void OnValue(int value) { total += value; }
    const engine::LifetimeToken& lifetime() const { return token; }
    long long total = 0;
    engine::LifetimeToken token;
};

void BM_GameMessengerBroadcast(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Counter>> counters;
    for (int i = 0; i < listeners; ++i) {
        counters.push_back(std::make_unique<Counter>());
        GameMessenger::AddListener(GameMessageType::UpdateDrift, counters.back().get(), &Counter::OnValue);
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) GameMessenger::Broadcast(GameMessageType::UpdateDrift, 3);
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    // A plain number of nanoseconds (an inverted rate would print as seconds).
    state.counters["ns_per_handler"] = ns / (static_cast<double>(std::max<std::int64_t>(1, state.iterations())) * listeners);
    for (auto& c : counters) GameMessenger::RemoveListener(GameMessageType::UpdateDrift, c.get(), &Counter::OnValue);
}
BENCHMARK(BM_GameMessengerBroadcast)->Arg(1)->Arg(10)->Arg(100);

void BM_RemoteGetValueLong(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RemoteConfigManager::GetValueLong("EpicContainerKeysNedeed"));
}
BENCHMARK(BM_RemoteGetValueLong);

void BM_RemoteGetValueDoubleFromText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RemoteConfigManager::GetValueDouble("drift_score_multiplier"));
}
BENCHMARK(BM_RemoteGetValueDoubleFromText);

void BM_RateRemoteDataFromJson(benchmark::State& state) {
    const std::string text = RemoteConfigManager::GetValueString("New_Rate_Reward_Data");
    for (auto _ : state) benchmark::DoNotOptimize(RateRemoteData::FromJson(text));
}
BENCHMARK(BM_RateRemoteDataFromJson);

}  // namespace

BENCHMARK_MAIN();
