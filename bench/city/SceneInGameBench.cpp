// The real in-game scene as the program opens it: "SceneInGame" with the generated city, its traffic
// pool and a player car built from the starter template, driving north from the default start with a
// chase camera. One frame is the whole engine frame (physics, every component, traffic, drawing).
//
//   build/release/bin/bench_city_window --benchmark_filter=Headless     (no display needed)
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/release/bin/bench_city_window
//
// The window case needs a display; without one it reports an error and the headless case still runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "city/CityLoader.h"
#include "city/CityLayers.h"
#include "city/TrafficContext.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Display.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlsManager.h"

namespace {

// The program's own frame order (app/Backends.cpp).
constexpr int kUiOrder = -900;
constexpr int kPhysicsOrder = 0;
constexpr int kAudioOrder = 500;
// The player starts at the start marker's default and drives north; past this it goes back.
constexpr float kStartZ = 80.0f;
constexpr float kTurnBackZ = 560.0f;

class InGameRun {
public:
    explicit InGameRun(bool headless) {
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        auto clock = std::make_unique<engine::ManualClock>();
        _clock = clock.get();
        _world = std::make_unique<engine::World>(std::move(clock));
        engine::DisplayOptions display;
        display.headless = headless;
        // Measure what the machine can draw, not the frame cap.
        display.window.vsync = false;
        display.window.frameCap = 0;
        auto opened = engine::Display::Start(display);
        _windowed = opened->Windowed();
        if (_windowed) _renderer = opened->GetWindow()->GlRenderer();
        _display = opened.get();
        auto& input = _world->EmplaceSystem<engine::InputModule>(engine::InputModule::kOrder);
        if (engine::Window* window = opened->GetWindow()) input.SetEventPump([window] { window->PumpEvents(); });
        _world->EmplaceSystem<engine::PhysicsSystem>(kPhysicsOrder);
        _world->EmplaceSystem<engine::AudioModule>(kAudioOrder, std::make_unique<engine::SilentAudioBackend>());
        _world->EmplaceSystem<engine::RenderModule>(engine::RenderModule::kOrder, std::move(opened));
        _world->EmplaceSystem<engine::UiSystem>(kUiOrder, &input.GetInput());
        RegisterGameTypes();
        engine::Random::Global().InitState(7);
        TrafficContext::Reset();
        CityLoader::BuildWithScene("SceneInGame");
        _loaded = _world->sceneManager().LoadScene("SceneInGame");
        if (!_loaded) return;

        auto* registry = engine::GameObject::Create("Controls")->AddComponent<ControlsManager>();
        _controls = registry->CreateControl("player");
        _controls->throttleInput = 0.6f;
        _controls->gearInput = "D";
        auto car = engine::Template::Load("cars/carGolf.json");
        engine::GameObject* player = car ? car->Instantiate(engine::Vector3(2.5f, 0.8f, kStartZ), engine::Quaternion(1, 0, 0, 0)) : nullptr;
        if (!player) {
            _loaded = false;
            return;
        }
        player->SetTag("Car");
        player->SetLayer(CityLayers::kPlayerCar);
        _car = player->GetComponent<CarController>();
        if (_car) _car->SetId("player");
        _player = player->transform();
        _camera = engine::GameObject::FindWithTag("MainCamera");
        // Warm up: the zones place the pool around the player and the caches fill.
        for (int i = 0; i < 600; ++i) Frame();
    }

    ~InGameRun() {
        _world.reset();
        TrafficContext::Reset();
        engine::Resources::SetRoot({});
    }

    bool loaded() const { return _loaded; }
    bool windowed() const { return _windowed; }
    const std::string& renderer() const { return _renderer; }
    const engine::FrameStats& stats() const { return _display->Renderer().LastFrame(); }

    void Frame() {
        const engine::Vector3 p = _player->position();
        if (p.z > kTurnBackZ) {
            // Back to the start: the bench wants the same streets in view, not the sea wall.
            _player->SetPositionAndRotation({2.5f, 0.8f, kStartZ}, engine::Quaternion(1, 0, 0, 0));
            if (engine::Rigidbody* body = _car ? _car->CarRigidbody() : nullptr) {
                body->SetVelocity(engine::Vector3(0.0f));
                body->SetAngularVelocity(engine::Vector3(0.0f));
            }
        }
        if (_camera) {
            // A chase view like the car camera's: behind and above, looking a little ahead.
            const engine::Vector3 at = _player->position();
            _camera->transform()->SetPosition(at + engine::Vector3(0.0f, 3.5f, -8.0f));
            _camera->transform()->LookAt(at + engine::Vector3(0.0f, 1.0f, 10.0f));
        }
        _clock->Advance(1.0 / 60.0);
        _world->Frame();
    }

private:
    std::unique_ptr<engine::World> _world;
    engine::ManualClock* _clock = nullptr;
    engine::Display* _display = nullptr;
    std::shared_ptr<CarControls> _controls;
    CarController* _car = nullptr;
    engine::Transform* _player = nullptr;
    engine::GameObject* _camera = nullptr;
    std::string _renderer;
    bool _windowed = false;
    bool _loaded = false;
};

void Run(benchmark::State& state, bool headless) {
    InGameRun run(headless);
    if (!headless && !run.windowed()) {
        state.SkipWithError("no window could be opened (run under xvfb-run)");
        return;
    }
    if (!run.loaded()) {
        state.SkipWithError("SceneInGame or the player car could not be loaded");
        return;
    }
    if (!headless) state.SetLabel(run.renderer());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) run.Frame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["ms_per_frame"] = ms / frames;
    state.counters["fps"] = 1000.0 * frames / ms;
    state.counters["submitted"] = run.stats().submitted;
    state.counters["visible"] = run.stats().visible;
    state.counters["drawCalls"] = run.stats().drawCalls;
}

// The whole frame with the null renderer: simulation plus collecting, culling and ordering.
void BM_SceneInGameHeadless(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_SceneInGameHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The same frame drawn into a 1280x720 window (Mesa's software renderer under Xvfb).
void BM_SceneInGameWindow(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_SceneInGameWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
