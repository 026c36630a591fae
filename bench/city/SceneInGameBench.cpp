// The real in-game scene as the program opens it: "SceneInGame" with the generated city, its traffic
// pool (40 cars: the city's 36 and copies, or the count a case names) and the run the program wires
// into it (run controller, player car on its spawn point, car camera rig, the HUD). The player's car
// moves along its street at 54 km/h with a finger held on the HUD's throttle pedal. One frame is the
// whole engine frame (input, HUD, physics, every component, traffic, drawing).
//
//   build/release/bin/bench_city_window --benchmark_filter=Headless     (no display needed)
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/release/bin/bench_city_window
//
// Instruction counts of the timed frames alone (steady on a loaded machine): set
// CITYDRIVE_BENCH_FRAMES=N to run N frames a case and count with
//   valgrind --tool=callgrind --instr-atstart=no build/release/bin/bench_city_window --benchmark_filter=Headless/40
// (instrumentation is on only around the timed loop); instructions per frame = Ir / N.
// Each start frame's own count: CITYDRIVE_BENCH_FRAME_DUMPS=1 and --benchmark_filter=RunStart under
// the same valgrind line write one callgrind dump per frame of one run (the first is the load frame).
// `BM_RunStartFramesPaced` runs the same frames a frame period apart, as a player's run goes.
//
// CITYDRIVE_BENCH_SCREENSHOT=FILE writes a PNG of one window frame (see InGameRun).
//
// The window case needs a display; without one it reports an error and the headless cases still run.
// Minimum times are the library's --benchmark_min_time when given, else 2 s headless and 3 s in the
// window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS
#endif

#include "app/GameTypes.h"
#include "city/CityBuilder.h"
#include "city/CityLayers.h"
#include "city/AICarScript.h"
#include "city/IaCarList.h"
#include "city/TrafficContext.h"
#include "core/run/Game.h"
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
#include "engine/core/Time.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Display.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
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
constexpr int kTouchFinger = 1;

// The committed city with its pool cut or grown to `cars` (copies of the city's own cars, never
// bills cars), as the city bench does.
nlohmann::json City(int cars) {
    std::ifstream in(std::string(CITYDRIVE_SOURCE_DIR) + "/assets/city/SceneInGame.city.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    auto city = nlohmann::json::parse(s.str());
    auto& pool = city["pool"];
    for (std::size_t k = pool.size(); k < static_cast<std::size_t>(cars); ++k) {
        auto copy = pool[k % pool.size()];
        copy["name"] = "IaCar_extra_" + std::to_string(k);
        copy["bills"] = false;
        pool.push_back(copy);
    }
    pool.erase(pool.begin() + std::min<std::ptrdiff_t>(cars, static_cast<std::ptrdiff_t>(pool.size())), pool.end());
    return city;
}

class InGameRun {
public:
    // `warmUp` frames run before the caller's frames (0: the caller sees the run from its start).
    InGameRun(bool headless, int cars, int warmUp) {
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        auto clock = std::make_unique<engine::ManualClock>();
        _clock = clock.get();
        _world = std::make_unique<engine::World>(std::move(clock));
        engine::DisplayOptions display;
        display.headless = headless;
        // Measure what the machine can draw, not the frame cap.
        display.window.vsync = false;
        display.window.frameCap = 0;
        // CITYDRIVE_BENCH_SCREENSHOT=FILE: a PNG of the window's frame CITYDRIVE_BENCH_SCREENSHOT_FRAME
        // (700 unless given: the first timed frames), to compare the look of two builds.
        if (const char* shot = std::getenv("CITYDRIVE_BENCH_SCREENSHOT"); shot && !headless) {
            display.screenshotPath = shot;
            const char* at = std::getenv("CITYDRIVE_BENCH_SCREENSHOT_FRAME");
            display.frames = at ? std::max(1, std::atoi(at)) : 700;
        }
        auto opened = engine::Display::Start(display);
        _windowed = opened->Windowed();
        if (_windowed) _renderer = opened->GetWindow()->GlRenderer();
        _display = opened.get();
        auto& input = _world->EmplaceSystem<engine::InputModule>(engine::InputModule::kOrder);
        _input = &input.GetInput();
        _input->SetScreen(1280, 720);
        if (engine::Window* window = opened->GetWindow()) input.SetEventPump([window] { window->PumpEvents(); });
        _world->EmplaceSystem<engine::PhysicsSystem>(kPhysicsOrder);
        _world->EmplaceSystem<engine::AudioModule>(kAudioOrder, std::make_unique<engine::SilentAudioBackend>());
        _world->EmplaceSystem<engine::RenderModule>(engine::RenderModule::kOrder, std::move(opened));
        _world->EmplaceSystem<engine::UiSystem>(kUiOrder, &input.GetInput());
        RegisterGameTypes();
        engine::Random::Global().InitState(7);
        TrafficContext::Reset();
        // The mission catalogue start-up holds, linked where the program links it: the run
        // controller and the city's access points read it from the scene's first frame.
        _catalogue = MissionScriptable::Load();
        if (_catalogue) _catalogue->LoadStates();
        Game::SetMissionCatalogueSource([this] { return _catalogue.get(); });
        MissionScreens::Services().missionManager = [this] { return _catalogue.get(); };
        _world->sceneManager().AddSceneLoadedListener([city = City(cars)](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() == "SceneInGame") CityBuilder::Build(city, scene);
        });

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
        if (auto* pool = engine::GameObject::FindObjectOfType<IaCarList>()) _poolSize = static_cast<int>(pool->_IaCars.size());
        for (int i = 0; i < warmUp; ++i) Frame();
        if (auto* pool = engine::GameObject::FindObjectOfType<IaCarList>())
            for (auto& car : pool->_IaCars) _trafficDriving += car && !car->_farCrash ? 1 : 0;
    }

    ~InGameRun() {
        _world.reset();
        Game::SetMissionCatalogueSource({});
        MissionScreens::Services().missionManager = nullptr;
        TrafficContext::Reset();
        engine::Resources::SetRoot({});
    }

    bool loaded() const { return _loaded; }
    bool windowed() const { return _windowed; }
    const std::string& renderer() const { return _renderer; }
    int trafficDriving() const { return _trafficDriving; }
    int poolSize() const { return _poolSize; }
    bool ownCar() const { return _camera != nullptr; }

    const engine::FrameStats& stats() const { return _display->Renderer().LastFrame(); }

    void Frame() {
        if (_player) {
            if (!_pressing) PressThrottle();
            // The run's car stands still in a headless run of today's scene whatever its pedal
            // says, so the bench moves it along its street at 54 km/h (set each frame: every run
            // sees the same streets and zone changes), with the finger held on the HUD's pedal.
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
    // A finger on the HUD's throttle pedal, where the interface laid it out.
    void PressThrottle() {
        engine::GameObject* pedal = engine::GameObject::Find("HUD/Movement/Throttle");
        if (!pedal) pedal = engine::GameObject::Find("IngameHud/HUD/Movement/Throttle");
        engine::RectTransform* rect = pedal ? engine::RectTransform::Of(pedal) : nullptr;
        if (rect) {
            _throttleAt = rect->canvasRect().center();
            _input->InjectTouchDown(kTouchFinger, _throttleAt);
        }
        _pressing = true;
    }

    std::unique_ptr<MissionScriptable> _catalogue;
    std::unique_ptr<engine::World> _world;
    engine::Input* _input = nullptr;
    glm::vec2 _throttleAt{0.0f};
    bool _pressing = false;
    float _along = 0.0f;
    int _poolSize = 0;
    engine::ManualClock* _clock = nullptr;
    engine::Display* _display = nullptr;
    CarController* _car = nullptr;
    engine::Transform* _player = nullptr;
    engine::GameObject* _camera = nullptr;  // set only when the bench drives the view itself
    engine::Vector3 _startPosition{0.0f};
    engine::Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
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

void Run(benchmark::State& state, bool headless, int cars) {
    InGameRun run(headless, cars, 600);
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
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) run.Frame();
    CALLGRIND_STOP_INSTRUMENTATION;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["ms_per_frame"] = ms / frames;
    // CPU time of every thread (llvmpipe shades on its own threads): steadier than wall time on a
    // shared machine.
    state.counters["cpu_ms_per_frame"] = (ProcessCpuMs() - cpuStart) / frames;
    state.counters["fps"] = 1000.0 * frames / ms;
    state.counters["pool"] = run.poolSize();
    state.counters["traffic"] = run.trafficDriving();
    state.counters["own_car"] = run.ownCar() ? 1 : 0;
    if (headless) return;  // a headless frame collects and draws nothing: no render figures
    state.counters["submitted"] = run.stats().submitted;
    state.counters["visible"] = run.stats().visible;
    state.counters["drawCalls"] = run.stats().drawCalls;
    state.counters["cameras"] = run.stats().cameras;
    state.counters["triangles"] = static_cast<double>(run.stats().triangles);
}

// The whole frame as the headless program runs it: the simulation, the cameras readied, nothing
// collected or drawn (nobody sees it). The argument is the traffic pool's size (the cost per added car is the slope).
void BM_SceneInGameHeadless(benchmark::State& state) { Run(state, true, static_cast<int>(state.range(0))); }

// The same frame drawn into a 1280x720 window (Mesa's software renderer under Xvfb).
void BM_SceneInGameWindow(benchmark::State& state) { Run(state, false, 40); }

// The first 300 frames of a run, each timed on its own, from the scene's load (the frame that runs
// every Start of the city is the load's, counted apart as `load_frame_ms`): the worst frame against
// the median. A frame that walks the whole scene (a look-up by name or kind) shows up here. Wall
// time (`worst_to_median`) and the main thread's CPU time (`cpu_worst_to_median`): on a shared
// machine a frame the scheduler held up reads long on the wall clock only.
//
// `paced`: each frame starts one frame period after the last, as the program's own loop paces a
// player's run (World::Run at the target frame rate), instead of back to back. The work is the same
// (the clock is the run's own, a 60th of a second a frame); what differs is the state the machine
// is in when a frame begins. Back to back, every frame finds the one before it still in the caches,
// so the median is a warm frame that a run at 60 frames a second never has.
void RunStartFrames(benchmark::State& state, bool paced) {
    constexpr int kFrames = 300;
    struct Figures {
        std::vector<double> worstToMedian, worst, median, worstAt;
        // Adds one run's frames (the load frame already taken off).
        void Add(const std::vector<double>& ms) {
            std::vector<double> sorted = ms;
            std::nth_element(sorted.begin(), sorted.begin() + kFrames / 2, sorted.end());
            const double med = sorted[kFrames / 2];
            const auto topAt = std::max_element(ms.begin(), ms.end());
            worstAt.push_back(static_cast<double>(topAt - ms.begin() + 1));
            worstToMedian.push_back(*topAt / med);
            worst.push_back(*topAt);
            median.push_back(med);
        }
    };
    auto threadCpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    Figures wall, cpu;
    std::vector<double> loadFrame;
    // Under callgrind, one dump per frame (the load frame is the first): its instruction count.
    const bool perFrameCounts = std::getenv("CITYDRIVE_BENCH_FRAME_DUMPS") != nullptr;
    const int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
    const auto framePeriod = std::chrono::nanoseconds(1'000'000'000LL / fps);
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<InGameRun>(true, 40, 0);
        if (!run->loaded()) {
            state.SkipWithError("SceneInGame or the player car could not be loaded");
            return;
        }
        state.ResumeTiming();
        std::vector<double> ms, cpuMs;
        ms.reserve(kFrames + 1);
        cpuMs.reserve(kFrames + 1);
        for (int i = 0; i <= kFrames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = threadCpuMs();
            if (perFrameCounts) CALLGRIND_START_INSTRUMENTATION;
            run->Frame();
            if (perFrameCounts) {
                CALLGRIND_STOP_INSTRUMENTATION;
                CALLGRIND_DUMP_STATS;
            }
            cpuMs.push_back(threadCpuMs() - c0);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            if (paced) std::this_thread::sleep_until(t0 + framePeriod);
        }
        state.PauseTiming();
        loadFrame.push_back(ms.front());
        ms.erase(ms.begin());
        cpuMs.erase(cpuMs.begin());
        wall.Add(ms);
        cpu.Add(cpuMs);
        run.reset();
        state.ResumeTiming();
    }
    auto mean = [](const std::vector<double>& v) {
        double sum = 0.0;
        for (double x : v) sum += x;
        return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
    };
    auto top = [](const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    state.counters["worst_to_median"] = top(wall.worstToMedian);
    state.counters["worst_ms"] = top(wall.worst);
    state.counters["median_ms"] = mean(wall.median);
    state.counters["worst_frame"] = wall.worstAt.empty() ? 0.0 : wall.worstAt.back();  // which frame, in the last run
    state.counters["cpu_worst_to_median"] = top(cpu.worstToMedian);
    state.counters["cpu_worst_ms"] = top(cpu.worst);
    state.counters["cpu_worst_frame"] = cpu.worstAt.empty() ? 0.0 : cpu.worstAt.back();
    state.counters["load_frame_ms"] = mean(loadFrame);
}

// True when the command line sets the minimum time itself.
bool MinTimeGiven(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_min_time", 20) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Registered here so a --benchmark_min_time on the command line is obeyed: a minimum time set
    // on a registration would override it.
    const bool ownMinTime = !MinTimeGiven(argc, argv);
    auto* headless = benchmark::RegisterBenchmark("BM_SceneInGameHeadless", BM_SceneInGameHeadless);
    headless->Arg(40)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
    auto* window = benchmark::RegisterBenchmark("BM_SceneInGameWindow", BM_SceneInGameWindow);
    window->Unit(benchmark::kMillisecond)->UseRealTime();
    if (const char* frames = std::getenv("CITYDRIVE_BENCH_FRAMES")) {
        headless->Iterations(std::max(1, std::atoi(frames)));
        window->Iterations(std::max(1, std::atoi(frames)));
    } else if (ownMinTime) {
        headless->MinTime(2.0);
        window->MinTime(3.0);
    }
    const bool frameDumps = std::getenv("CITYDRIVE_BENCH_FRAME_DUMPS") != nullptr;
    benchmark::RegisterBenchmark("BM_RunStartFrames", [](benchmark::State& state) { RunStartFrames(state, false); })
        ->Iterations(frameDumps ? 1 : 3)
        ->Unit(benchmark::kMillisecond);
    // Paced frames count the same instructions: no second set of dumps.
    if (!frameDumps)
        benchmark::RegisterBenchmark("BM_RunStartFramesPaced", [](benchmark::State& state) { RunStartFrames(state, true); })
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
