// What the start-up chain costs from the launcher scene to the menu on the headless backends, with
// the real scene documents and templates: the first launch of an installation (a fresh data folder)
// and a later one (the folder the first left). The chain's own waits are counted in frames at 60
// frames a second, but the services' stand-ins answer after delays of wall-clock time (the
// dependency check, the remote fetch), so the figure is the wall time to the menu, not a frame count.
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "app/GameTypes.h"
#include "core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "rewards/ReferralManager.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets";

// One start-up; returns the frames it took (0 when the menu was not reached).
int StartToMenu() {
    engine::World world(std::make_unique<engine::ManualClock>(1.0 / 60.0));
    if (!world.sceneManager().LoadScene("SceneLauncher")) return 0;
    for (int frame = 1; frame <= 20000; ++frame) {
        world.Frame();
        if (world.sceneManager().GetActiveScene().name() == "SceneMenu") return frame;
        // Scene documents are read on a worker thread; a frame with nothing else to do leaves it the core.
        std::this_thread::yield();
    }
    return 0;
}

void BM_StartupToMenu(benchmark::State& state) {
    const bool firstLaunch = state.range(0) == 0;
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    RegisterGameTypes();
    engine::Resources::SetRoot(kAssets);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "citydrive-bench-startup";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::DataFolder::SetPath(folder);
    for (auto _ : state) {
        state.PauseTiming();
        // Each start-up is a new process's: the once-per-process flags start cleared.
        Configuration::Instance().IsLoadGame = false;
        ReferralManager::ResetForTests();
        if (firstLaunch) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
        }
        engine::PlayerPrefs::Open(folder);
        state.ResumeTiming();
        const int frames = StartToMenu();
        state.PauseTiming();
        engine::PlayerPrefs::Close();
        state.ResumeTiming();
        if (frames == 0) {
            state.SkipWithError("the menu was not reached");
            break;
        }
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
}
BENCHMARK(BM_StartupToMenu)->Arg(0)->Arg(1)->ArgName("later_launch")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
