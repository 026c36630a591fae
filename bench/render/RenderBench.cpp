// Frame cost of a city block scene: 3,000 static boxes and 100 moving ones at 1280x720.
//
//   build/release/bin/bench_render --benchmark_filter=Null        (no display needed)
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/release/bin/bench_render
//
// The OpenGL case needs a display; without one it reports an error and the null case still runs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

using namespace engine;

// A grid of buildings with streets between them, cars driving the streets.
class CityScene : public RenderSource {
public:
    // The component benchmark below uses both counts too, so the two null-backend cases stay
    // comparable only while they share them.
    static constexpr int kStatic = 3000;
    static constexpr int kMoving = 100;

    CityScene() {
        for (int i = 0; i < 6; ++i) {
            const float t = static_cast<float>(i) / 6.0f;
            // Six wall colours, with t running from 0 to 5/6: red rises from 0.5 to about 0.83
            // while blue falls from 0.6 to 0.35. Each material has its own allocation, so the
            // pointers kept in the draw items survive the vector growing.
            _walls.push_back(std::make_unique<Material>("wall", glm::vec4(0.5f + 0.4f * t, 0.55f, 0.6f - 0.3f * t, 1)));
        }
        _car.color = {0.9f, 0.1f, 0.1f, 1};
        _ground.color = {0.3f, 0.32f, 0.3f, 1};
        // The side is rounded up so that every building gets a cell: the root of 3000 is about
        // 54.8, giving 55 columns. The last row, gz 54, is only partly filled, with 30 buildings.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(kStatic))));
        for (int i = 0; i < kStatic; ++i) {
            const int gx = i % side, gz = i / side;
            // Heights come from the cell and not from a random source, so each run draws the same
            // city. The remainder is 0 to 16, giving 3 to 19 units, and the centre is placed at
            // half the height.
            const float h = 3.0f + static_cast<float>((gx * 7 + gz * 13) % 17);
            const glm::vec3 p(static_cast<float>(gx - side / 2) * 12.0f, h * 0.5f, static_cast<float>(gz) * 12.0f);
            Add(_box.get(), _walls[static_cast<std::size_t>((gx + gz) % 6)].get(), glm::scale(glm::translate(glm::mat4(1), p), {8, h, 8}));
        }
        Add(_plane.get(), &_ground, glm::scale(glm::translate(glm::mat4(1), {0, 0, 320}), {70, 1, 70}));
        // Cars occupy the tail of the list, from index 3001 after 3000 buildings and the ground.
        // Step finds them by this offset, so anything static must be added before this line. Their
        // identity matrices are placeholders until the first Step.
        _firstMoving = _items.size();
        for (int i = 0; i < kMoving; ++i) Add(_box.get(), &_car, glm::mat4(1));
    }

    // Places each car from the time alone, without building on its last position. Lanes lie midway
    // between building columns, from -114 to 114, and z wraps at 600. At time 0, cars 0 and 20
    // share lane -114: car 20 starts at 740, which wraps to 140.
    void Step(float time) {
        for (int i = 0; i < kMoving; ++i) {
            const float lane = static_cast<float>(i % 20 - 10) * 12.0f + 6.0f;
            const float z = std::fmod(time * 15.0f + static_cast<float>(i) * 37.0f, 600.0f);
            DrawItem& d = _items[_firstMoving + static_cast<std::size_t>(i)];
            d.model = glm::scale(glm::translate(glm::mat4(1), {lane, 0.75f, z}), {2, 1.5f, 4.5f});
            // The bounds are in world space, so they have to be recomputed whenever the model
            // matrix changes; otherwise they would describe where the car used to be.
            d.worldBounds = _box->LocalBounds().Transformed(d.model);
        }
    }

    // Appends a copy of all 3101 items without looking at the view, so this copying is part of the
    // measured frame and culling is left to the render system.
    void CollectDraws(const CameraView&, std::vector<DrawItem>& out) override { out.insert(out.end(), _items.begin(), _items.end()); }

    // The camera and light are registered by address, so the caller must keep both in place while
    // frames are rendered. The last row is at z 648, 688 ahead of the camera along z and inside
    // the far clip of 800. The fog settings are static and outlast the scene.
    static void Setup(RenderSystem& rs, CameraView& cam, LightData& sun) {
        cam.projection.farClip = 800.0f;
        cam.projection.SetPose({0, 60, -40}, glm::angleAxis(glm::radians(25.0f), glm::vec3(1, 0, 0)));
        rs.AddCamera(&cam);
        sun.direction = {0.3f, -1.0f, 0.5f};
        rs.AddLight(&sun);
        RenderSettings::fog = true;
        RenderSettings::fogStartDistance = 200;
        RenderSettings::fogEndDistance = 700;
    }

private:
    // Items hold plain pointers and own nothing; the meshes and materials belong to the scene's
    // members. Moving a scene would leave items pointing at the old object's car and ground
    // materials.
    void Add(const Mesh* mesh, const Material* m, const glm::mat4& model) {
        DrawItem d;
        d.mesh = mesh;
        d.material = m;
        d.model = model;
        d.worldBounds = mesh->LocalBounds().Transformed(model);
        _items.push_back(d);
    }

    std::shared_ptr<Mesh> _box = MeshFactory::Builtin("Box");
    std::shared_ptr<Mesh> _plane = MeshFactory::Builtin("Plane");
    std::vector<std::unique_ptr<Material>> _walls;
    Material _car{"car"};
    Material _ground{"ground"};
    std::vector<DrawItem> _items;
    std::size_t _firstMoving = 0;
};

// The rate divides iterations by the measured time, so 300 frames in 3 seconds show as 100. The
// other two counters describe the last frame only and are not averages.
void Report(benchmark::State& state, const RenderSystem& rs) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["visible"] = rs.LastFrame().visible;
    state.counters["drawCalls"] = rs.LastFrame().drawCalls;
}

// Collect, cull and order per frame with nothing drawn: what headless runs pay for rendering.
void BM_NullBackendCityFrame(benchmark::State& state) {
    RenderSystem rs(std::make_unique<NullBackend>(1280, 720));
    CityScene scene;
    CameraView cam;
    LightData sun;
    CityScene::Setup(rs, cam, sun);
    rs.AddSource(&scene);
    float t = 0.0f;
    for (auto _ : state) {
        scene.Step(t += 1.0f / 60.0f);
        rs.Render();
        rs.Present();
    }
    Report(state, rs);
}
BENCHMARK(BM_NullBackendCityFrame)->Unit(benchmark::kMillisecond);

// The same frame drawn into a 1280x720 window (Mesa's software renderer under Xvfb in CI).
void BM_OpenGlCityFrame(benchmark::State& state) {
    WindowSettings ws;
    // With vertical sync on, presenting would wait for the display and hide the cost of the frame.
    ws.vsync = false;
    ws.frameCap = 0;  // measure what the renderer can do, not the cap
    std::string error;
    auto window = Window::Open(ws, &error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    state.SetLabel(window->GlRenderer());
    // The backend refers to the window, which is declared first and therefore destroyed after the
    // render system.
    RenderSystem rs(std::make_unique<GlBackend>(*window));
    CityScene scene;
    CameraView cam;
    LightData sun;
    CityScene::Setup(rs, cam, sun);
    rs.AddSource(&scene);
    float t = 0.0f;
    for (auto _ : state) {
        window->PumpEvents();
        scene.Step(t += 1.0f / 60.0f);
        rs.Render();
        rs.Present();
    }
    Report(state, rs);
}
// Wall time is used because drawing may run on other threads or the graphics processor, which this
// thread's CPU time would miss.
BENCHMARK(BM_OpenGlCityFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The same city as game objects with MeshRenderer components in a world on the null backend: what a
// headless run of the game pays per frame for rendering (transforms read, culling, ordering).
void BM_NullBackendCityComponents(benchmark::State& state) {
    RenderSystem rs(std::make_unique<NullBackend>(1280, 720));
    // The previous system is kept so it can be put back at the end. The inner block destroys the
    // world, with its renderers, camera and light, while this system is still current and alive.
    RenderSystem* previous = RenderSystem::SetCurrent(&rs);
    {
        World world(std::make_unique<ManualClock>(1.0 / 60.0));
        world.EmplaceSystem<RenderModule>(RenderModule::kOrder, &rs);
        auto box = MeshFactory::Builtin("Box");
        std::vector<std::shared_ptr<const Material>> walls;
        for (int i = 0; i < 6; ++i) {
            walls.push_back(std::make_shared<const Material>("wall", glm::vec4(0.5f + 0.07f * static_cast<float>(i), 0.55f, 0.6f, 1)));
        }
        // The grid and heights match CityScene, but there is no ground plane, so this case has
        // 3100 renderers against 3101 items there.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(CityScene::kStatic))));
        for (int i = 0; i < CityScene::kStatic; ++i) {
            const int gx = i % side, gz = i / side;
            const float h = 3.0f + static_cast<float>((gx * 7 + gz * 13) % 17);
            GameObject* go = GameObject::Create("Building");
            go->transform()->SetPosition({static_cast<float>(gx - side / 2) * 12.0f, h * 0.5f, static_cast<float>(gz) * 12.0f});
            go->transform()->SetLocalScale({8, h, 8});
            auto* mr = go->AddComponent<MeshRenderer>();
            mr->SetMesh(box);
            mr->SetSharedMaterial(walls[static_cast<std::size_t>((gx + gz) % 6)]);
        }
        std::vector<Transform*> cars;
        auto red = std::make_shared<const Material>("car", glm::vec4(0.9f, 0.1f, 0.1f, 1));
        for (int i = 0; i < CityScene::kMoving; ++i) {
            GameObject* go = GameObject::Create("Car");
            go->transform()->SetLocalScale({2, 1.5f, 4.5f});
            auto* mr = go->AddComponent<MeshRenderer>();
            mr->SetMesh(box);
            mr->SetSharedMaterial(red);
            cars.push_back(go->transform());
        }
        GameObject* camObject = GameObject::Create("Camera");
        camObject->SetTag("MainCamera");
        camObject->transform()->SetPosition({0, 60, -40});
        camObject->transform()->SetEulerAngles({25, 0, 0});
        camObject->AddComponent<Camera>()->SetFarClipPlane(800);
        GameObject::Create("Sun")->AddComponent<Light>();
        float t = 0.0f;
        for (auto _ : state) {
            t += 1.0f / 60.0f;
            for (int i = 0; i < CityScene::kMoving; ++i) {
                const float lane = static_cast<float>(i % 20 - 10) * 12.0f + 6.0f;
                // Only the position is written each frame; the scale set at creation stays. The
                // motion formula is the one in CityScene::Step.
                cars[static_cast<std::size_t>(i)]->SetPosition({lane, 0.75f, std::fmod(t * 15.0f + static_cast<float>(i) * 37.0f, 600.0f)});
            }
            // Rendering happens inside the world's frame through the render module, so the loop
            // makes no Render or Present call of its own.
            world.Frame();
        }
        Report(state, rs);
    }
    // The local render system is about to be destroyed, so it must not remain the current one.
    RenderSystem::SetCurrent(previous);
}
BENCHMARK(BM_NullBackendCityComponents)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
