// The real in-game scene as the program opens it: "SceneInGame" with the generated city, its traffic
// pool and the run the program wires into it (run controller, player car on its spawn point, car
// camera rig). The bench moves the car along its street at 54 km/h (set each frame, so the view and
// the traffic zones move the same way in every run). One frame is the whole engine frame (physics,
// every component, traffic, drawing).
//
//   build/release/bin/bench_city_window --benchmark_filter=Headless     (no display needed)
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/release/bin/bench_city_window
//
// The window case needs a display; without one it reports an error and the headless case still runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "city/CityLoader.h"
#include "city/CityLayers.h"
#include "city/AICarScript.h"
#include "city/IaCarList.h"
#include "city/TrafficContext.h"
#include "core/run/InGameScene.h"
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
// The car's run along its street: metres a frame, and how far before it starts over.
constexpr float kMetresPerFrame = 0.25f;
constexpr float kRunLength = 400.0f;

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

        InGameScene::BuildWithScene("SceneInGame");
        _loaded = _world->sceneManager().LoadScene("SceneInGame");
        if (!_loaded) return;
        // Give the run controller a moment to spawn the player's car.
        for (int i = 0; i < 30 && !(_car = engine::GameObject::FindObjectOfType<CarController>()); ++i) Frame();
        if (!_car) {
            // No run controller in this build: the starter car at the default start, and our own
            // chase view.
            auto* registry = engine::GameObject::FindObjectOfType<ControlsManager>();
            if (!registry) registry = engine::GameObject::Create("Controls")->AddComponent<ControlsManager>();
            auto car = engine::Template::Load("cars/carGolf.json");
            engine::GameObject* player = car ? car->Instantiate(engine::Vector3(2.5f, 0.8f, 80.0f), engine::Quaternion(1, 0, 0, 0)) : nullptr;
            if (!player) {
                _loaded = false;
                return;
            }
            player->SetTag("Car");
            player->SetLayer(CityLayers::kPlayerCar);
            _car = player->GetComponent<CarController>();
            registry->CreateControl("player");
            if (_car) _car->SetId("player");
            _camera = engine::GameObject::FindWithTag("MainCamera");
        }
        if (!_car) {
            _loaded = false;
            return;
        }
        _player = _car->transform();
        _startPosition = _player->position();
        _startRotation = _player->rotation();
        // Warm up: the zones place the pool around the player and the caches fill.
        for (int i = 0; i < 600; ++i) Frame();
        if (auto* pool = engine::GameObject::FindObjectOfType<IaCarList>())
            for (auto& car : pool->_IaCars) _trafficDriving += car && !car->_farCrash ? 1 : 0;
    }

    ~InGameRun() {
        _world.reset();
        TrafficContext::Reset();
        engine::Resources::SetRoot({});
    }

    bool loaded() const { return _loaded; }
    bool windowed() const { return _windowed; }
    const std::string& renderer() const { return _renderer; }
    int trafficDriving() const { return _trafficDriving; }
    bool ownCar() const { return _camera != nullptr; }

    const engine::FrameStats& stats() const { return _display->Renderer().LastFrame(); }

    void Frame() {
        if (_player) {
            _along = _along + kMetresPerFrame > kRunLength ? 0.0f : _along + kMetresPerFrame;
            const engine::Vector3 ahead = _startRotation * engine::Vector3(0.0f, 0.0f, 1.0f);
            const engine::Vector3 at = _startPosition + ahead * _along;
            _player->SetPositionAndRotation(at, _startRotation);
            if (engine::Rigidbody* body = _car->CarRigidbody()) {
                body->SetVelocity(engine::Vector3(0.0f));
                body->SetAngularVelocity(engine::Vector3(0.0f));
            }
            if (_camera) {
                // Our own chase view, like the car camera rig's: behind and above, looking ahead.
                _camera->transform()->SetPosition(at - ahead * 8.0f + engine::Vector3(0.0f, 3.5f, 0.0f));
                _camera->transform()->LookAt(at + ahead * 10.0f + engine::Vector3(0.0f, 1.0f, 0.0f));
            }
        }
        _clock->Advance(1.0 / 60.0);
        _world->Frame();
    }

private:
    std::unique_ptr<engine::World> _world;
    engine::ManualClock* _clock = nullptr;
    engine::Display* _display = nullptr;
    CarController* _car = nullptr;
    engine::Transform* _player = nullptr;
    engine::GameObject* _camera = nullptr;  // set only when the bench drives the view itself
    engine::Vector3 _startPosition{0.0f};
    engine::Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _along = 0.0f;
    int _trafficDriving = 0;
    std::string _renderer;
    bool _windowed = false;
    bool _loaded = false;
};

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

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
    const double cpuStart = ProcessCpuMs();
    for (auto _ : state) run.Frame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["ms_per_frame"] = ms / frames;
    // CPU time of every thread (llvmpipe shades on its own threads): steadier than wall time on a
    // shared machine, so before/after comparisons read it.
    state.counters["cpu_ms_per_frame"] = (ProcessCpuMs() - cpuStart) / frames;
    state.counters["fps"] = 1000.0 * frames / ms;
    state.counters["traffic"] = run.trafficDriving();
    state.counters["own_car"] = run.ownCar() ? 1 : 0;
    state.counters["submitted"] = run.stats().submitted;
    state.counters["visible"] = run.stats().visible;
    state.counters["drawCalls"] = run.stats().drawCalls;
    state.counters["cameras"] = run.stats().cameras;
    state.counters["triangles"] = static_cast<double>(run.stats().triangles);
}

// The whole frame with the null renderer: simulation plus collecting, culling and ordering.
void BM_SceneInGameHeadless(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_SceneInGameHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The same frame drawn into a 1280x720 window (Mesa's software renderer under Xvfb).
void BM_SceneInGameWindow(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_SceneInGameWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
