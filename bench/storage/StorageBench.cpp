// Cost of the writes the game makes while playing: a stored setting (every coin, every option) and an
// atomic data file (mission progress, upgrades). Run from the build folder:
//   bin/bench_storage --benchmark_format=json
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

// A fresh folder on the same disk as a real data folder would be (the system temp folder).
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "citydrive-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void SetPerWrite(benchmark::State& state) {
    // Wall-clock microseconds per iteration: the rate counter inverted, scaled to microseconds.
    state.counters["us_per_write"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlayerPrefsSetInt(benchmark::State& state) {
    BenchFolder folder;
    if (!engine::PlayerPrefs::Open(folder.Path())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    // The game writes across a few hundred keys (coins, unlocks, options), so the keys rotate.
    const int keyCount = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < keyCount; ++i) keys.push_back("key" + std::to_string(i));
    int i = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt(keys[static_cast<size_t>(i % keyCount)], i);
        ++i;
    }
    SetPerWrite(state);
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PlayerPrefsSetInt)->Arg(1)->Arg(500)->UseRealTime();

void BM_PlayerPrefsSetString(benchmark::State& state) {
    BenchFolder folder;
    if (!engine::PlayerPrefs::Open(folder.Path())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    // A new value on every write (the store skips writing a value the key already holds): the
    // first bytes carry the iteration number.
    std::string value(static_cast<size_t>(state.range(0)), 'v');
    unsigned n = 0;
    for (auto _ : state) {
        for (size_t b = 0; b < sizeof n && b < value.size(); ++b) value[b] = static_cast<char>('a' + ((n >> (4 * b)) & 15));
        ++n;
        engine::PlayerPrefs::SetString("fixedDateUnity", value);
    }
    SetPerWrite(state);
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PlayerPrefsSetString)->Arg(32)->Arg(4096)->UseRealTime();

void BM_PlayerPrefsGetInt(benchmark::State& state) {
    BenchFolder folder;
    engine::PlayerPrefs::Open(folder.Path());
    engine::PlayerPrefs::SetInt("volume_level", 3);
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("volume_level"));
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PlayerPrefsGetInt);

void BM_DataFolderWriteAtomic(benchmark::State& state) {
    BenchFolder folder;
    const std::filesystem::path file = folder.Path() / "MissionsData.bin";
    const std::string bytes(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        if (!engine::DataFolder::WriteAtomic(file, bytes)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    SetPerWrite(state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_DataFolderWriteAtomic)->Arg(4 << 10)->Arg(256 << 10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
