// What the mission screens cost to open. The mode information popup is rebuilt from its templates
// on every opening and every next-mode step (one row template per mission, each reading the
// progress store), so its cost grows with the missions of the mode. Measured: the level selector's
// opening, and one information popup opened and closed for a mode of 10 missions, over the
// packaged templates, headless.
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "core/CoreComponents.h"
#include "core/MissionsData.h"
#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiReflection.h"
#include "missions/GuiLevelSelector.h"
#include "missions/GuiModeInfo.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionsComponents.h"
#include "ui/GuiManager.h"
#include "ui/LocalisationTypes.h"
#include "ui/ScreenTypes.h"
#include "vehicle/VehicleComponents.h"

namespace {

// Headless setup shared by both benchmarks: an empty progress store, the packaged assets, the
// registered types and a world with a GuiManager. The services set here capture `this`, so the
// object must stay where it was built until its destructor clears them.
struct Screens {
    Screens() {
        data = std::filesystem::temp_directory_path() / "citydrive-bench-missions";
        std::filesystem::create_directories(data);
        engine::DataFolder::SetPath(data);
        engine::PlayerPrefs::Close();
        // Clears saved progress so that each run starts from the same mission states, whatever an
        // earlier run left.
        engine::PlayerPrefs::DeleteAll();
        MissionsData::Unload();
        // Remembered before the root is changed, so that the destructor can put it back.
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        engine::PhysicsRegistration::Register();
        engine::RenderComponents::Register();
        engine::RegisterUiTypes();
        CoreComponents::Register();
        ScreenTypes::Register();
        LocalisationTypes::Register();
        VehicleComponents::Register();
        MissionsComponents::Register();
        world.EmplaceSystem<engine::InputModule>(engine::InputModule::kOrder);
        // Needs the asset root and the type registrations above. The fixture owns the catalogue,
        // and the service below hands out a plain pointer to it.
        missions = MissionScriptable::Load();
        missions->LoadStates();
        MissionScreens::Services().missionManager = [this] { return missions.get(); };
        // Scene changes are swallowed, so a screen that asks for one stays in this world.
        MissionScreens::Services().loadScene = [](eScene) {};
        auto* registry = engine::GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
        registry->Cars.push_back({"cars/carGolf.json"});
        // Lists the two screens the benchmarks open; AddGui is later given the same names without
        // folder and extension.
        for (const char* screen : {"GuiLevelSelector", "GuiModeInfo"})
            registry->Gui.push_back({std::string("ui/") + screen + ".json"});
        engine::GameObject::Create("GUICamera")->AddComponent<engine::Camera>();
        manager = engine::GameObject::Create("GuiManager")->AddComponent<GuiManager>();
        // One untimed frame lets the new objects start before the first screen is opened.
        world.Frame();
    }
    // Runs before the members are destroyed. Clearing the services first drops the lambdas that
    // point to this object.
    ~Screens() {
        MissionScreens::Services() = {};
        engine::Resources::SetRoot(previousRoot);
        MissionsData::Unload();
        engine::PlayerPrefs::DeleteAll();
    }

    // Declared first and initialised in place, so the world exists before the constructor body
    // creates objects in it, and it is destroyed after the other members.
    engine::World world{std::make_unique<engine::ManualClock>(1.0 / 60.0)};
    std::unique_ptr<MissionScriptable> missions;
    GuiManager* manager = nullptr;
    std::filesystem::path data;
    std::filesystem::path previousRoot;
};

// One iteration is a full cycle: add the screen, run a frame, destroy it and run another frame.
// The reported time therefore includes the closing and two world frames, not just the opening.
void BM_OpenLevelSelector(benchmark::State& state) {
    Screens screens;
    for (auto _ : state) {
        engine::GameObject* selector = screens.manager->AddGui("GuiLevelSelector");
        screens.world.Frame();
        screens.manager->DestroyGui(selector);
        screens.world.Frame();
    }
}
BENCHMARK(BM_OpenLevelSelector)->Unit(benchmark::kMillisecond);

// The level selector is opened once, untimed, and stays open, so the loop measures the popup alone
// plus two world frames with the selector present.
void BM_OpenModeInformation(benchmark::State& state) {
    Screens screens;
    screens.manager->AddGui("GuiLevelSelector");
    screens.world.Frame();
    // Fetched after the selector has been added and has had a frame. The pointer is used
    // throughout the loop, so the selector must not be destroyed in it.
    GuiLevelSelector* selector = GuiLevelSelector::Instance();
    for (auto _ : state) {
        selector->ShowInfo(static_cast<int>(eMission::Arrive));
        screens.world.Frame();
        selector->closeBackgroundModeInfo();
        screens.world.Frame();
    }
}
BENCHMARK(BM_OpenModeInformation)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines the program's main, so another source linked with this one must not use the macro as
// well.
BENCHMARK_MAIN();
