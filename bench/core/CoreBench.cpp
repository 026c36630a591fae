// Costs of the object model's hot paths: per-component Update dispatch and template instantiation.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;
    float value = 0.0f;
    engine::Ref<engine::Transform> target;
    static void Reflect(engine::TypeBuilder<Ticker>& t) {
        t.Field("ticks", &Ticker::ticks).Field("value", &Ticker::value).Field("target", &Ticker::target);
    }

protected:
    void Update() override { ++ticks; }
};

// Per frame: every component's Update (plus the frame's fixed costs, spread over them). Fixed steps
// are pushed out of the way so the figure is the Update pass.
void BM_UpdateDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world(std::make_unique<engine::ManualClock>(1.0 / 60.0));
    engine::Time::SetFixedDeltaTime(1e6f);
    for (int i = 0; i < count / 10; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Car");
        for (int c = 0; c < 10; ++c) go->AddComponent<Ticker>();
    }
    world.Frame();  // Start calls
    for (auto _ : state) world.Frame();
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(count) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

// Instantiating (and destroying) a template of 50 objects, each with a component of three fields,
// one of them a reference resolved inside the copy.
void BM_Instantiate50(benchmark::State& state) {
    engine::World world(std::make_unique<engine::ManualClock>(1.0 / 60.0));
    engine::TypeRegistry::Register<Ticker>("Ticker");
    nlohmann::json doc = {{"name", "Block"}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < 49; ++i) {
        nlohmann::json fields = {{"ticks", i}, {"value", 0.5}, {"target", {{"ref", "."}}}};
        nlohmann::json component = {{"type", "Ticker"}, {"fields", fields}};
        doc["children"].push_back({{"name", "Part" + std::to_string(i)},
                                   {"position", {i, 0, 0}},
                                   {"components", nlohmann::json::array({component})}});
    }
    auto block = engine::Template::FromJson("bench", doc);
    for (auto _ : state) {
        engine::GameObject* copy = block->Instantiate();
        benchmark::DoNotOptimize(copy);
        engine::Object::DestroyImmediate(copy);
    }
    state.counters["us_per_instantiate"] =
        benchmark::Counter(1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Instantiate50);

}  // namespace

BENCHMARK_MAIN();
