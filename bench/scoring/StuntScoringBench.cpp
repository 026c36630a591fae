// The per-frame cost of the run's stunt checks (distance, over 180, drift, hang time, overtakes,
// collision), with a listener on each of the bus events they raise, as the HUD's bonus feed has.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/GameMessenger.h"
#include "core/IStuntCar.h"
#include "core/StuntScoring.h"
#include "engine/core/LifetimeToken.h"

namespace {

// A scripted car whose slip and air state depend only on t, so every run feeds the checks the same
// sequence.
struct DriftingCar : IStuntCar {
    float t = 0.0f;
    float Velo() const override { return 25.0f; }
    float VeloKmh() const override { return 140.0f; }
    float LateralSlip() const override { return 2.0f * std::sin(t); }  // swings side to side
    // In the air for the first 0.7 of every 3 seconds, about 42 of 180 frames, so hang time
    // repeatedly starts and ends.
    bool InAir() const override { return std::fmod(t, 3.0f) < 0.7f; }
    float BodySpeed() const override { return 25.0f; }
    bool IsOpponent() const override { return false; }
    float TakeDistance() override { return 0.4f; }
    // No time is ever handed over, so the over 180 check is called each frame with nothing to add.
    float TakeOver180Time() override { return 0.0f; }
    bool InCollision() const override { return false; }
    float LastCollisionFactor() const override { return 0.0f; }
};

// One handler serves all four event types, so the total mixes their values and only gives the
// deliveries a visible result.
struct Feed {
    void Heard(int value) { total += value; }
    const engine::LifetimeToken& lifetime() const { return token; }
    engine::LifetimeToken token;
    long long total = 0;
};

void BM_StuntChecksPerFrame(benchmark::State& state) {
    Feed feed;
    for (auto type : {GameMessageType::UpdateDrift, GameMessageType::UpdateHangTime, GameMessageType::UpdateOverTake,
                      GameMessageType::distance})
        GameMessenger::AddListener(type, &feed, &Feed::Heard);
    StuntScoring scoring;
    // Reset once, outside the loop: all iterations form one continuous run, and scoring state
    // carries from frame to frame.
    scoring.ResetRun();
    DriftingCar car;
    constexpr float dt = 1.0f / 60.0f;
    int frame = 0;
    for (auto _ : state) {
        car.t += dt;
        // Every 30th frame, twice per simulated second, an overtake is added before the checks, so
        // CheckOvertakes can see it in the same frame.
        if (++frame % 30 == 0) scoring.AddOvertake(&car);
        scoring.CheckDistance(&car);
        scoring.CheckOver180(&car);
        scoring.CheckDrift(&car, false, dt);
        scoring.CheckHangTime(&car, dt);
        scoring.CheckOvertakes(&car);
        benchmark::DoNotOptimize(scoring.CheckCollision(&car, dt));
    }
    benchmark::DoNotOptimize(feed.total);
    // The feed lives on this function's stack, so the same four registrations are removed before
    // it goes.
    for (auto type : {GameMessageType::UpdateDrift, GameMessageType::UpdateHangTime, GameMessageType::UpdateOverTake,
                      GameMessageType::distance})
        GameMessenger::RemoveListener(type, &feed, &Feed::Heard);
}
BENCHMARK(BM_StuntChecksPerFrame);

}  // namespace

BENCHMARK_MAIN();
