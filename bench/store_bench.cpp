// Cost of a settings-store flush (one committed WAL transaction with a full sync) for
// 1, 10 and 100 written keys. The store lives in FENNORA_BENCH_DIR, or the current
// folder, because a temporary folder in memory would hide the sync.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;

fs::path benchDir() {
    const char* dir = std::getenv("FENNORA_BENCH_DIR");
    fs::path base = dir && *dir ? fs::path(dir) : fs::current_path();
    return base / ("store_bench." + std::to_string(::getpid()));
}

double percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[index];
}

void BM_StoreFlush(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const fs::path dir = benchDir();
    fs::remove_all(dir);
    fs::create_directories(dir);

    std::vector<double> micros;
    {
        fen::SettingsStore store;
        store.openInDirectory(dir);
        // A store of realistic size: a few hundred keys already there.
        for (int i = 0; i < 400; ++i)
            store.setInteger("game_4_5_attempt_" + std::to_string(i) + "_score", i);
        store.flush();

        std::vector<std::string> names;
        for (int i = 0; i < keys; ++i) names.push_back("u1_medal_4_" + std::to_string(i));
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (const auto& name : names) store.setInteger(name, round);
            const auto start = std::chrono::steady_clock::now();
            const bool ok = store.flush();
            const auto end = std::chrono::steady_clock::now();
            if (!ok) state.SkipWithError("flush failed");
            const double seconds = std::chrono::duration<double>(end - start).count();
            state.SetIterationTime(seconds);
            micros.push_back(seconds * 1e6);
        }
    }
    fs::remove_all(dir);

    state.counters["p50_us"] = percentile(micros, 0.50);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.SetItemsProcessed(state.iterations() * keys);
}

BENCHMARK(BM_StoreFlush)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
