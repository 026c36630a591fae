// Costs of the advert path: one result delivered to the registered listeners (screens and the run
// controller), and a whole trigger through the Android layer, the native bridge and the simulated
// device back to the listeners.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"
#include "platform/KvAds.h"
#include "platform/SimulatedDevice.h"

namespace {

struct Quiet : IKVListener {
    void onAdLoadClosed(bool) override {}
    void onAdWinClosed(bool v) override { heard += v ? 1 : 2; }
    void onAdLoseClosed(bool) override {}
    void onAdExitClosed(bool) override {}
    void onAdRewardedClosed(bool v) override { heard += v ? 1 : 2; }
    void onAdsServerRequestCompleted() override {}
    void onAdRewardInterstitialClosed(bool) override {}
    long long heard = 0;
};

struct Setup {
    explicit Setup(KvAdsSetup setup, int listeners) {
        world = std::make_unique<engine::World>(std::make_unique<engine::ManualClock>());
        ads = engine::GameObject::Create("KvAds")->AddComponent<KvAds>(std::move(setup));
        for (int i = 0; i < listeners; ++i) {
            quiet.push_back(std::make_unique<Quiet>());
            ads->AddListener(quiet.back().get());
        }
    }
    ~Setup() {
        quiet.clear();
        world.reset();
    }
    std::unique_ptr<engine::World> world;
    KvAds* ads = nullptr;
    std::vector<std::unique_ptr<Quiet>> quiet;
};

void BM_KvAdsDeliverResult(benchmark::State& state) {
    Setup s({}, static_cast<int>(state.range(0)));
    const std::string method = "onAdWinClosedResult";
    const std::optional<std::string> data = std::string("true");
    for (auto _ : state) s.ads->CallbackListener(method, data);
    benchmark::DoNotOptimize(s.quiet.front()->heard);
}
BENCHMARK(BM_KvAdsDeliverResult)->Arg(1)->Arg(10)->Arg(100);

void BM_AndroidWinDeclinedByDevice(benchmark::State& state) {
    SimulatedDevice device;
    device.state.interstitialLoaded = false;  // the plugin declines at once, so every trigger completes here
    KvAdsSetup setup;
    setup.platform = RuntimePlatform::Android;
    setup.bridge = &device;
    Setup s(setup, 10);
    for (auto _ : state) s.ads->OnWin();
    benchmark::DoNotOptimize(s.quiet.front()->heard);
}
BENCHMARK(BM_AndroidWinDeclinedByDevice);

}  // namespace

BENCHMARK_MAIN();
