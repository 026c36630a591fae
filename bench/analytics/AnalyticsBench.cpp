// Cost of one analytics report on the main thread: the stand-in service appends a JSON line to its
// log file per event, which is the part that could show in a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/AnalyticsManager.h"
#include "platform/LocalAnalyticsService.h"

namespace {

std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() / ("citydrive_bench_analytics_" + std::to_string(::getpid()) + ".jsonl");
}

const std::vector<AnalyticsParameter> kParams = {{"lose", std::string("park - 003")}, {"games_played", std::int64_t{3}}};

void BM_AnalyticsEventToFile(benchmark::State& state) {
    const auto file = BenchFile();
    LocalAnalyticsService service(file);
    service.SetCollectionEnabled(true);
    int n = 0;
    for (auto _ : state) {
        service.LogEvent("missions", kParams);
        if (++n == 1000) {  // keep the in-memory copy small so the figure is the append itself
            n = 0;
            service.ClearRecords();
        }
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_AnalyticsEventToFile);

void BM_AnalyticsEventInMemory(benchmark::State& state) {
    LocalAnalyticsService service;
    service.SetCollectionEnabled(true);
    int n = 0;
    for (auto _ : state) {
        service.LogEvent("missions", kParams);
        if (++n == 1000) {  // keep the in-memory copy small so the figure is the append itself
            n = 0;
            service.ClearRecords();
        }
    }
}
BENCHMARK(BM_AnalyticsEventInMemory);

void BM_AnalyticsSanitizeName(benchmark::State& state) {
    const std::string remote = "exp-42 <variant B> with a long tail of text";
    for (auto _ : state) benchmark::DoNotOptimize(AnalyticsManager::SanitizeName(remote));
}
BENCHMARK(BM_AnalyticsSanitizeName);

}  // namespace

BENCHMARK_MAIN();
