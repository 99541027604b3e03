// The interval for n = 100, 1000 and 10000 at x = n / 2, x = 1 and x = n / 100:
// the widest table, the limits at the bounds, and a skewed distribution.
#include <benchmark/benchmark.h>

#include "interval/interval.h"

namespace {

void BM_ComputeInterval(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int x = static_cast<int>(state.range(1));
    for (auto _ : state) {
        IntervalResult r = ComputeInterval(n, x);
        benchmark::DoNotOptimize(r);
    }
}

void Cases(benchmark::internal::Benchmark* b)
{
    for (int n : { 100, 1000, 10000 }) {
        b->Args({ n, n / 2 });
        b->Args({ n, 1 });
        if (n / 100 != 1)
            b->Args({ n, n / 100 });
    }
}

} // namespace

BENCHMARK(BM_ComputeInterval)->Apply(Cases)->ArgNames({ "n", "x" })->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
