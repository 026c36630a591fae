#pragma once
// The program's world for the tests of the whole game: set up over a data folder exactly as main()
// sets it up (store, assets, backends, the start-up wiring), headless. Shared by the app tests, the
// main road and the real start-up test, which are executables of their own.
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/Backends.h"
#include "app/GameStartup.h"
#include "core/Configuration.h"
#include "core/LevelUpgradeResolve.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/menu/CarInformationSource.h"

namespace apptest {

/// Stores in `folder` that the first-run tutorial is over, as a returning player's data has it; call
/// it before the program starts over the folder. A fresh install meets the tutorial on the menu.
inline void SeedReturningPlayer(const std::filesystem::path& folder) {
    engine::PlayerPrefs::Close();
    std::filesystem::create_directories(folder);
    if (!engine::PlayerPrefs::Open(folder)) return;
    engine::PlayerPrefs::SetInt("tutorialState", static_cast<int>(eTutorialState::tutorialFinished));
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
}

/// A headless world of `width` x `height` over `folder`, wired as the program is; null when the
/// store or the backends cannot start. Process-wide state a previous world left is reset first.
/// `assets` replaces the packaged assets folder (a test's copy of it); `advertsWatched` is the
/// program's --adverts-watched (below 0: adverts declined at once).
inline std::unique_ptr<engine::World> StartProgramWorld(const std::filesystem::path& folder, int width = 1280,
                                                        int height = 720, const std::filesystem::path& assets = {},
                                                        float advertsWatched = -1.0f) {
    engine::PlayerPrefs::Close();
    engine::DataFolder::SetPath(folder);
    if (!engine::PlayerPrefs::Open(folder)) return nullptr;
    engine::Resources::SetRoot(assets.empty() ? std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets" : assets);
    Configuration::Instance().CarSelectionShowed = false;
    CarInformationSource::Reset();
    LevelUpgradeResolve::Unload();
    AppOptions options;
    options.headless = true;
    options.windowWidth = width;
    options.windowHeight = height;
    options.advertsWatched = advertsWatched;
    auto world = std::make_unique<engine::World>(Backends::MakeClock(options));
    if (!Backends::Install(*world, options)) return nullptr;
    GameStartup::Wire();
    return world;
}

/// Ends a world StartProgramWorld made and lets go of the store and the loaded assets.
inline void StopProgramWorld(std::unique_ptr<engine::World>& world) {
    world.reset();
    engine::PlayerPrefs::Close();
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace apptest
