#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/Backends.h"
#include "app/GameTypes.h"
#include "core/Configuration.h"
#include "core/LevelUpgradeResolve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "garage/FeedbackAccesoriesController.h"
#include "garage/GiftManager.h"
#include "garage/MyStore.h"
#include "garage/menu/CarInformationSource.h"
#include "garage/menu/GuiCarSelection.h"
#include "garage/menu/GuiCarStatsBars.h"
#include "tests/support/TempDir.h"

namespace menutest {

/// The program's headless world over a fresh data folder, with the real assets: scenes are
/// loaded by name and buttons pressed by name, as a player would.
class MenuWorld : public ::testing::Test {
protected:
    MenuWorld() {
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(data.Path());
        engine::PlayerPrefs::DeleteAll();
        // A returning player: the first-run tutorial is over (it is tested on its own).
        engine::PlayerPrefs::SetInt("tutorialState", 12);
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        Configuration::Instance().CarSelectionShowed = false;
        CarInformationSource::Reset();
        GiftManager::Instance().Clear();
        LevelUpgradeResolve::Unload();
        FeedbackAccesoriesController::Unload();
        StartWorld();
    }
    ~MenuWorld() override {
        world.reset();
        engine::PlayerPrefs::Close();
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_previousRoot);
    }

    /// A new world (the old one, if any, goes first: only one can live).
    void StartWorld() {
        world.reset();
        AppOptions options;
        options.headless = true;
        world = std::make_unique<engine::World>(Backends::MakeClock(options));
        ASSERT_TRUE(Backends::Install(*world, options));
        RegisterGameTypes();
        // Injected input arrives inside the frame, where the window's pump would deliver it.
        world->GetSystem<engine::InputModule>()->SetEventPump([this] {
            for (auto& inject : _pending) inject(engine::InputModule::Active());
            _pending.clear();
        });
    }

    /// Runs `inject` on the input inside the next frame.
    void Inject(std::function<void(engine::Input&)> inject) { _pending.push_back(std::move(inject)); }

    void Load(const std::string& scene, int frames = 10) {
        ASSERT_TRUE(world->sceneManager().LoadScene(scene));
        Step(frames);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Frame();
    }

    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }

    /// Presses the button at `path` (as a click would); false when there is none or it is off.
    static bool Press(const std::string& path) {
        engine::GameObject* object = Find(path);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!button || !button->isActiveAndEnabled() || !button->interactable) return false;
        button->Press();
        return true;
    }

    static GuiCarSelection* Menu() { return engine::GameObject::FindObjectOfType<GuiCarSelection>(); }
    static MyStore* Store() { return MyStore::Instance(); }
    static float Silver() { return Store()->FindCurrency(eCurrency::coin1)->stock(); }
    static bool Owned(eCar car) { return Store()->FindCar(car)->IsBought(); }
    static bool Shown(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;

private:
    std::filesystem::path _previousRoot;
    std::vector<std::function<void(engine::Input&)>> _pending;
};

}  // namespace menutest
