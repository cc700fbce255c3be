// The full search against a plain next_permutation scan with the same four tests.
#include "Board.h"
#include "FindSolutions.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>

// Times two ways to find the labellings that satisfy the rule, each counting its reports.
// DoNotOptimize keeps the count alive, so the compiler cannot drop the work as unused.
static void BM_FindSolutions(benchmark::State& state) {
    for (auto _ : state) {
        int reports = 0;
        FindSolutions([&] {
            ++reports;
            return ReportAnswer::OK;
        });
        benchmark::DoNotOptimize(reports);
    }
}
BENCHMARK(BM_FindSolutions);

static void BM_NextPermutationBaseline(benchmark::State& state) {
    for (auto _ : state) {
        Digits d;
        // The scan must start in ascending order: next_permutation returns false after the last
        // ordering, so a later start would skip the earlier ones.
        std::iota(d.begin(), d.end(), 1);
        int reports = 0;
        do {
            if (SatisfiesRule(d)) {
                // 48 is the character 0, so digit 5 is stored as the character 5.
                for (int k = 0; k < kRegionCount; ++k) RegionLabels[k] = char(48 + d[k]);
                ++reports;
            }
        } while (std::next_permutation(d.begin(), d.end()));
        benchmark::DoNotOptimize(reports);
    }
}
BENCHMARK(BM_NextPermutationBaseline);

BENCHMARK_MAIN();
