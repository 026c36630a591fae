// What localisation costs at start-up and per frame: loading the 17 language files, a text lookup
// (screens look texts up when they open, HUD labels every frame), number and date formatting,
// line breaking and fitting a 3D label with the engine's shaping.
#include <chrono>

#include <benchmark/benchmark.h>

#include "core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageText.h"
#include "ui/WorldTextLabel.h"

namespace {

// Lookups log a debug line each; the release game runs with debug logging off.
struct QuietLog {
    QuietLog() { engine::Log::SetMinimumLevel(engine::LogLevel::Error); }
};
const QuietLog quiet;

void BM_LoadAllLanguages(benchmark::State& state) {
    for (auto _ : state) {
        LanguageManager manager;
        manager.LoadResources();
        benchmark::DoNotOptimize(manager.IsLoaded());
    }
}
BENCHMARK(BM_LoadAllLanguages)->Unit(benchmark::kMillisecond);

void BM_GetValue(benchmark::State& state) {
    LanguageManager manager;
    manager.LoadResources();
    manager.SetCurrentLanguage(GameLanguages::japanese);
    for (auto _ : state) benchmark::DoNotOptimize(manager.GetValue("tut_state12_bis_2"));
}
BENCHMARK(BM_GetValue);

void BM_NumberToString(benchmark::State& state) {
    LanguageManager manager;
    manager.SetCurrentLanguage(GameLanguages::german);
    double value = 12345.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Configuration::NumberToString(value, 2));
        value += 1.0;
    }
}
BENCHMARK(BM_NumberToString);

void BM_DateTimeToString(benchmark::State& state) {
    LanguageManager manager;
    manager.SetCurrentLanguage(GameLanguages::english);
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
    LanguageManager manager;
    manager.LoadResources();
    manager.SetCurrentLanguage(GameLanguages::russian);
    WorldTextLabel label;
    label.settings.characterSize = 0.1f;
    LanguageText text(label);
    text._id = "tut_state12_bis_2";
    text.enableRect3D = true;
    text._rectMesh3D.width = 1.5f;
    text.Start();
    for (auto _ : state) text.ChangeLanguage(true);
}
BENCHMARK(BM_FitWorldLabel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
