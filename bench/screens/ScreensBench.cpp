// What the screen stack costs. The stack is not stored: every open, close and front test searches
// the scene for tagged objects, so the cost grows with the number of objects in the loaded scenes
// (the city has a few thousand). Measured: one open-and-close pair with three screens open, and one
// front test, in scenes of 0, 1000 and 5000 other objects.
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "core/CoreComponents.h"
#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "ui/GuiManager.h"
#include "ui/ScreenTypes.h"

namespace {

struct Stack {
    explicit Stack(int otherObjects) {
        CoreComponents::Register();
        ScreenTypes::Register();
        previousRoot = engine::Resources::Root();
        root = std::filesystem::temp_directory_path() / "citydrive-bench-screens";
        std::filesystem::create_directories(root / "gui");
        engine::Resources::SetRoot(root);
        auto* list = engine::GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
        for (const char* name : {"GuiA", "GuiB", "GuiC", "GuiPopup"}) {
            std::ofstream(root / "gui" / (std::string(name) + ".json")) << R"({"name": ")" << name << R"(", "tag": "Gui"})";
            list->Gui.push_back({std::string("gui/") + name + ".json"});
        }
        engine::GameObject::Create("GUICamera")->AddComponent<engine::Camera>()->transform()->SetPosition({0, 1000, -5});
        for (int i = 0; i < otherObjects; ++i) engine::GameObject::Create("Prop");
        manager = engine::GameObject::Create("GuiManager")->AddComponent<GuiManager>();
        for (const char* name : {"GuiA", "GuiB", "GuiC"}) manager->AddGui(name);
        world.Frame();
    }
    ~Stack() {
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(previousRoot);
    }
    engine::World world{std::make_unique<engine::ManualClock>(1.0 / 60.0)};
    std::filesystem::path root, previousRoot;
    GuiManager* manager = nullptr;
};

void BM_OpenAndClosePopup(benchmark::State& state) {
    Stack stack(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::GameObject* popup = stack.manager->AddGui("GuiPopup");
        stack.manager->DestroyGui(popup);
        stack.world.Frame();  // the closed popup goes at the end of the frame
    }
}
BENCHMARK(BM_OpenAndClosePopup)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    Stack stack(static_cast<int>(state.range(0)));
    for (auto _ : state) stack.world.Frame();
}
BENCHMARK(BM_EmptyFrame)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_FrontTest(benchmark::State& state) {
    Stack stack(static_cast<int>(state.range(0)));
    engine::GameObject* front = engine::GameObject::Find("GuiC");
    for (auto _ : state) benchmark::DoNotOptimize(stack.manager->getIsFrontGui(front));
}
BENCHMARK(BM_FrontTest)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
