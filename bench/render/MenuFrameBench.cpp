// One frame of the car-selection menu, a car for sale on show, with its interface drawn: the world's frame (layout, scripts,
// the null renderer) and the draw lists of every canvas, as the window's overlay builds them. The
// argument switches the texts' sprite sheet off (0: a <sprite=N> draws nothing, as before the
// sheet existed) or on (1: the coin pictures of the price and coin labels), so the pictures' cost
// is the difference.
//
//   build/release/bin/bench_menu_frame
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/Backends.h"
#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiDrawList.h"
#include "garage/menu/GuiCarSelection.h"

namespace {

void BM_MenuFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "citydrive-bench-menu";
    std::filesystem::create_directories(data);
    engine::DataFolder::SetPath(data);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
    engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
    const std::string sheet = engine::SpriteSheet::DefaultPath();
    if (state.range(0) == 0) engine::SpriteSheet::SetDefaultPath("ui/sprites/none.json");
    {
        AppOptions options;
        options.headless = true;
        engine::World world(Backends::MakeClock(options));
        if (!Backends::Install(world, options)) {
            state.SkipWithError("the headless backends did not install");
            return;
        }
        RegisterGameTypes();
        if (!world.sceneManager().LoadScene("SceneMenu")) {
            state.SkipWithError("SceneMenu did not load");
            return;
        }
        for (int i = 0; i < 30; ++i) world.Frame();
        // A car not owned yet, so the buy button shows its price behind the coin picture.
        if (auto* menu = engine::GameObject::FindObjectOfType<GuiCarSelection>()) menu->setCar(eCar::carTeslaRoadster);
        for (int i = 0; i < 30; ++i) world.Frame();
        engine::GlyphAtlas atlas(engine::FontRegistry::Shared());
        engine::UiDrawList list;
        std::size_t quads = 0;
        for (auto _ : state) {
            world.Frame();
            quads = 0;
            for (const engine::Canvas* canvas : engine::Canvas::RootCanvasesInDrawOrder()) {
                list.Clear();
                canvas->BuildDrawList(list, &atlas);
                quads += list.QuadCount();
            }
            benchmark::DoNotOptimize(quads);
        }
        state.counters["quads"] = static_cast<double>(quads);
    }
    engine::SpriteSheet::SetDefaultPath(sheet);
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
