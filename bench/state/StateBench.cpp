// Cost of saving and loading the player's encrypted data files: the mission progress rewritten after
// every result and the upgrade tree after every purchase. Run from the build folder:
//   bin/bench_state --benchmark_format=json
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Crypto.h"
#include "core/LevelUpgradeResolve.h"
#include "core/MissionsData.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace {

// Points the static DataFolder at a temporary folder for the life of one benchmark. Each benchmark
// that saves files declares it first, so it is destroyed last, after the data has been unloaded.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "citydrive-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
        engine::DataFolder::SetPath(_path);
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    }
    ~BenchFolder() {
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }

private:
    std::filesystem::path _path;
};

// A full catalogue: ten missions in each numbered mode.
std::vector<MissionCatalogueEntry> Catalogue() {
    // Seven modes with ten missions each make 70 entries. The update benchmark relies on the ten
    // when it wraps its Race index.
    std::vector<MissionCatalogueEntry> list;
    for (eMission mode : {eMission::Park, eMission::Checkpoint, eMission::Arrive, eMission::Truck, eMission::Extreme,
                          eMission::Race, eMission::DragRace})
        list.push_back({mode, 10});
    return list;
}

// Call it after the loop, when the iteration count is final. The rate is iterations / 1e6 per
// second, then inverted: 5000 saves in 2 s give 0.005 / 2 = 0.0025, shown as 400 microseconds.
void PerUnit(benchmark::State& state, const char* name) {
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MissionsDataUpdateMission(benchmark::State& state) {
    BenchFolder folder;
    // The mission data is static, so whatever an earlier run left is dropped before the catalogue
    // is set up.
    MissionsData::Unload();
    MissionsData::InitMissionsDataStorage(Catalogue());
    int i = 0;
    for (auto _ : state) {
        // The index stays within the ten Race missions while the time keeps growing: i = 12 writes
        // mission 2 with 42.5.
        MissionsData::UpdateMission(eMission::Race, i % 10, eMissionState::completed, ePrize::gold, 30.5f + i);
        ++i;
    }
    PerUnit(state, "us_per_save");
    MissionsData::Unload();
}
BENCHMARK(BM_MissionsDataUpdateMission)->UseRealTime();

void BM_MissionsDataLoad(benchmark::State& state) {
    BenchFolder folder;
    MissionsData::Unload();
    MissionsData::InitMissionsDataStorage(Catalogue());
    for (auto _ : state) benchmark::DoNotOptimize(MissionsData::LoadFile());
    PerUnit(state, "us_per_load");
    MissionsData::Unload();
}
BENCHMARK(BM_MissionsDataLoad)->UseRealTime();

// Every car with every kind owned at all levels: the largest tree a player can have.
void FillTree() {
    // Makes twelve saves per car, four kinds times levels 1 to 3, and so belongs outside the timed
    // loop. A BenchFolder must already exist.
    LevelUpgradeResolve::Unload();
    LevelUpgradeResolve::InitUpgrades();
    for (int car = 0; car < kCarCount; ++car)
        for (auto kind : {eUpgradeIndex::UpgradeSpeed, eUpgradeIndex::UpgradeAcceleration, eUpgradeIndex::UpgradeGrip,
                          eUpgradeIndex::UpgradeRace})
            for (int level = 1; level <= 3; ++level)
                LevelUpgradeResolve::SaveLevelEquipped(static_cast<eCar>(car), kind, static_cast<eUpgradeLevel>(level));
}

void BM_LevelUpgradesSaveLevelEquipped(benchmark::State& state) {
    BenchFolder folder;
    FillTree();
    int i = 0;
    for (auto _ : state) {
        // The tree is already full, so these saves add no new car or kind. Levels cycle through 1,
        // 2 and 3: i = 5 saves level 3 for car 5.
        LevelUpgradeResolve::SaveLevelEquipped(static_cast<eCar>(i % kCarCount), eUpgradeIndex::UpgradeGrip,
                                               static_cast<eUpgradeLevel>(1 + i % 3));
        ++i;
    }
    PerUnit(state, "us_per_save");
    LevelUpgradeResolve::Unload();
}
BENCHMARK(BM_LevelUpgradesSaveLevelEquipped)->UseRealTime();

void BM_LevelUpgradesLoad(benchmark::State& state) {
    BenchFolder folder;
    FillTree();
    for (auto _ : state) benchmark::DoNotOptimize(LevelUpgradeResolve::LoadFile());
    PerUnit(state, "us_per_load");
    LevelUpgradeResolve::Unload();
}
BENCHMARK(BM_LevelUpgradesLoad)->UseRealTime();

void BM_CryptoRoundTrip(benchmark::State& state) {
    const std::string text(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        const auto cipher = Crypto::EncryptToBytes(text, Crypto::Password, Crypto::IV);
        benchmark::DoNotOptimize(Crypto::DecryptFromBytes(cipher, Crypto::Password, Crypto::IV));
    }
    // Bytes are counted once per round although each round both encrypts and decrypts them, so the
    // throughput shown is that of the whole round trip.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_CryptoRoundTrip)->Arg(4096)->Arg(65536);

}  // namespace

// The main function of bench_state, which also runs the benchmark registered in CloudBench.cpp. A
// second one in the same program would not link.
BENCHMARK_MAIN();
