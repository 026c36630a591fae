// What localisation costs at start-up and per frame: loading the 17 language files, a text lookup
// (screens look texts up when they open, HUD labels every frame), number and date formatting,
// line breaking and fitting a 3D label with the engine's shaping.
#include <chrono>

#include <benchmark/benchmark.h>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageText.h"

namespace {

// A world holding the manager, as the game has it (no logger: logging off, as in release).
struct Languages {
    engine::World world{std::make_unique<engine::ManualClock>()};
    LanguageManager* manager = engine::GameObject::Create("Languages")->AddComponent<LanguageManager>();
};

void BM_LoadAllLanguages(benchmark::State& state) {
    Languages languages;
    for (auto _ : state) {
        languages.manager->LoadResources();
        benchmark::DoNotOptimize(languages.manager->IsLoaded());
    }
}
BENCHMARK(BM_LoadAllLanguages)->Unit(benchmark::kMillisecond);

void BM_GetValue(benchmark::State& state) {
    Languages languages;
    languages.manager->LoadResources();
    languages.manager->SetCurrentLanguage(GameLanguages::japanese);
    for (auto _ : state) benchmark::DoNotOptimize(languages.manager->GetValue("tut_state12_bis_2"));
}
BENCHMARK(BM_GetValue);

void BM_NumberToString(benchmark::State& state) {
    Languages languages;
    languages.manager->SetCurrentLanguage(GameLanguages::german);
    double value = 12345.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Configuration::NumberToString(value, 2));
        value += 1.0;
    }
}
BENCHMARK(BM_NumberToString);

void BM_DateTimeToString(benchmark::State& state) {
    Languages languages;
    languages.manager->SetCurrentLanguage(GameLanguages::english);
    DateTime date = DateTimeLocalNow();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Configuration::DateTimeToString(date));
        date += std::chrono::minutes{1};
    }
}
BENCHMARK(BM_DateTimeToString);

void BM_DividirTexto(benchmark::State& state) {
    const std::string text = "Complete missions, earn coins and buy new cars to drive through the whole city.";
    for (auto _ : state) benchmark::DoNotOptimize(Configuration::DividirTexto(text, 20));
}
BENCHMARK(BM_DividirTexto);

// One 3D label re-applied with box fitting: what every label costs after a language change.
void BM_FitWorldLabel(benchmark::State& state) {
    Languages languages;
    languages.manager->LoadResources();
    languages.manager->SetCurrentLanguage(GameLanguages::russian);
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->AddComponent<engine::TextMesh>()->SetCharacterSize(0.1f);
    LanguageText& text = *sign->AddComponent<LanguageText>();
    text._id = "tut_state12_bis_2";
    text.enableRect3D = true;
    text._rectMesh3D.width = 1.5f;
    for (auto _ : state) text.ChangeLanguage(true);
}
BENCHMARK(BM_FitWorldLabel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
