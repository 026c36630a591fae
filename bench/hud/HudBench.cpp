// Cost of the in-game HUD per frame: the starter car driven by a finger held on the HUD's throttle
// while another turns the wheel, with and without the packaged HUD (ui/IngameHud.json) over it. The
// difference is the HUD's share of the frame: its components' work, the interface system's two
// layout passes and the event system turning two touches into pointer events.
//
// Both cases drive the same: the run without the HUD replays, frame by frame, the throttle and
// steering the HUD's fingers gave (recorded first), and both put the car back at its start every
// lap, so the car's speed and path, and so the physics' share, are the same in both (`kmh`).
#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiReflection.h"
#include "engine/ui/UiSystem.h"
#include "missions/IngameHolderManager.h"
#include "missions/Mission.h"
#include "missions/MissionsComponents.h"
#include "ui/LocalisationTypes.h"
#include "vehicle/CarController.h"
#include "vehicle/CarControls.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/HudGame.h"
#include "vehicle/VehicleComponents.h"

namespace {

using namespace engine;

// Frames before the car is put back at its start.
constexpr int kLap = 600;

struct Drive {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "citydrive-bench-hud";
    Input input;
    std::unique_ptr<World> world;
    CarController* car = nullptr;
    IngameHolderManager* hud = nullptr;
    std::shared_ptr<CarControls> controls;
    std::vector<std::pair<float, float>> replay;  // throttle and steering per frame of a lap (no HUD)
    Vector3 start{0.0f};
    int frame = 0;
    double kmh = 0.0;

    explicit Drive(bool withHud) {
        std::filesystem::create_directories(data);
        DataFolder::SetPath(data);
        RegisterUiTypes();
        LocalisationTypes::Register();
        VehicleComponents::Register();
        MissionsComponents::Register();
        Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        world = std::make_unique<World>(std::make_unique<ManualClock>(1.0 / 60.0));
        world->EmplaceSystem<PhysicsSystem>(0);
        auto& ui = world->EmplaceSystem<UiSystem>(10, &input);
        ui.SetScreenSize({1280, 720});
        input.SetScreen(1280, 720);
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({8000, 1, 8000});
        controls = GameObject::Create("Controls")->AddComponent<ControlsManager>()->CreateControl("0");
        car = Template::Load("cars/carGolf.json")->Instantiate(Vector3(0, 0.5f, 0), Quaternion(1, 0, 0, 0))->GetComponent<CarController>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        HudGame::Reset();
        HudGame::Services().playerCar = [this] { return car; };
        for (int i = 0; i < 30; ++i) Frame();
        start = car->transform()->position();
        if (withHud) {
            hud = Template::Load("ui/IngameHud.json")->Instantiate()->GetComponent<IngameHolderManager>();
            GameMessenger::Broadcast(GameMessageType::GameInitialized);
            GameMessenger::Broadcast(GameMessageType::CarLoaded);
            Frame();
            const glm::vec2 throttle = Centre("HUD/Movement/Throttle");
            input.BeginFrame();
            input.InjectTouchDown(1, throttle);
            input.InjectTouchDown(2, Centre("HUD/Steering/LeftArrow"));
            world->Frame();
        }
        Restart();
    }
    ~Drive() {
        world.reset();
        HudGame::Reset();
        PlayerPrefs::Close();
        std::filesystem::remove_all(data);
    }
    glm::vec2 Centre(const char* path) const {
        return RectTransform::Of(hud->transform()->Find(path)->gameObject())->canvasRect().center();
    }
    void Frame() {
        input.BeginFrame();
        world->Frame();
    }
    // Standing at the start again, facing the same way.
    void Restart() {
        car->transform()->SetPositionAndRotation(start, Quaternion(1, 0, 0, 0));
        if (auto* body = car->CarRigidbody()) {
            body->SetVelocity(Vector3(0.0f));
            body->SetAngularVelocity(Vector3(0.0f));
        }
    }
    // One frame of the drive: the HUD's fingers, or the recorded lap replayed.
    void Step() {
        if (frame > 0 && frame % kLap == 0) Restart();
        if (!hud && !replay.empty()) {
            const auto& [throttle, steer] = replay[static_cast<std::size_t>(frame % kLap)];
            controls->throttleInput = throttle;
            controls->steerInput = steer;
        }
        Frame();
        kmh += car->veloKmh;
        ++frame;
    }
};

// One lap of the HUD's throttle and steering, as the no-HUD case replays them.
std::vector<std::pair<float, float>> RecordHudLap() {
    Drive drive(true);
    std::vector<std::pair<float, float>> lap;
    for (int i = 0; i < kLap; ++i) {
        drive.Step();
        lap.emplace_back(drive.controls->throttleInput, drive.controls->steerInput);
    }
    return lap;
}

void BM_DrivenFrame(benchmark::State& state) {
    const bool withHud = state.range(0) != 0;
    std::vector<std::pair<float, float>> lap;
    if (!withHud) lap = RecordHudLap();
    Drive drive(withHud);
    drive.replay = std::move(lap);
    for (auto _ : state) drive.Step();
    state.counters["kmh"] = drive.kmh / static_cast<double>(std::max(1, drive.frame));  // mean over the run
}
BENCHMARK(BM_DrivenFrame)->Arg(0)->Arg(1)->ArgName("hud")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
