#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"

namespace testsupport {

/// A headless world over a temporary assets folder holding the four game scenes (empty) and a fresh
/// settings store.
class LoadingFixture : public GameWorldFixture {
protected:
    LoadingFixture() {
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(assets.Path());
        for (const char* scene : {"SceneMenu", "SceneInGame", "SceneMissions", "SceneMultiplayer"}) {
            WriteAsset(std::string("scenes/") + scene + ".json",
                       std::string(R"({"name": ")") + scene + R"(", "objects": [{"name": "Marker"}]})");
        }
    }
    ~LoadingFixture() override {
        world.reset();
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_previousRoot);
        engine::PlayerPrefs::DeleteAll();
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        const auto file = assets.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::string ActiveScene() { return engine::SceneManager::Instance().GetActiveScene().name(); }

    /// Steps frames until `done` holds, at most `limit` frames; true when it held. Scene documents
    /// are read on a worker thread, so each frame leaves it a moment.
    bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }

    TempDir data;
    TempDir assets;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace testsupport
