// Whole series of 2000 experiments for the heaviest settings, each beside its
// bound: a bare loop of the same number of generator steps that only turns
// each step into a ball. Run by hand: scripts/bench.sh
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <vector>

#include "shell/Zorvel_erkl.h"
#include "simulation/progresswindow.h"
#include "simulation/drawing.h"
#include "simulation/series.h"

namespace {

struct Setting {
    int model, N, R, n;
    bool noReplacement;
};

const Setting kSettings[] = {
    {3, 10000, 10000, 0, false},
    {3, 10000, 10000, 0, true},
    {1, 2000, 1000, 2000, true},
    {2, 10000, 1, 0, false},
};

constexpr uint32_t kStartSeed = 20261215u;

void Apply(const Setting& s)
{
    InitSharedState();
    ModelNo = s.model;
    BallCount = s.N;
    RedCount = s.R;
    DrawCount = s.n;
    NoReplacement = s.noReplacement;
}

int Experiment(int model)
{
    int x = 0;
    if (model == 1)
        ExperimentModel1(false, x);
    else if (model == 2)
        ExperimentModel2(false, x);
    else
        ExperimentModel3(x);
    return x;
}

// Generator steps that one series from kStartSeed takes, found by walking the
// generator from the start seed to the seed the series leaves behind.
uint64_t StepsOfSeries(const Setting& s)
{
    Apply(s);
    RandomSeed = kStartSeed;
    for (int e = 0; e < MaxRuns; ++e)
        Experiment(s.model);
    const uint32_t end = RandomSeed;
    uint64_t steps = 0;
    for (uint32_t seed = kStartSeed; seed != end; seed = seed * 134775813u + 1u)
        ++steps;
    return steps;
}

// The plain rules, one DrawBall per step, for comparison.
int PlainModel3()
{
    static std::vector<uint8_t> drawn, seen;
    drawn.assign(BallCount + 1, 0);
    seen.assign(BallCount + 1, 0);
    int count = 0, redSeen = 0;
    do {
        int ball;
        do
            ball = DrawBall();
        while (drawn[ball]);
        if (!seen[ball] && ball <= RedCount)
            ++redSeen;
        if (NoReplacement)
            drawn[ball] = 1;
        seen[ball] = 1;
        ++count;
    } while (redSeen < RedCount);
    return count;
}

void SetStepCounters(benchmark::State& state, uint64_t steps)
{
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["ns_per_step"] = benchmark::Counter(
        static_cast<double>(steps) * state.iterations() * 1e-9,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Series(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    const uint64_t steps = StepsOfSeries(s);
    for (auto _ : state) {
        RandomSeed = kStartSeed;
        long long sum = 0;
        for (int e = 0; e < MaxRuns; ++e)
            sum += Experiment(s.model);
        benchmark::DoNotOptimize(sum);
    }
    SetStepCounters(state, steps);
}

void BM_Bound(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    const uint64_t steps = StepsOfSeries(s);
    const uint64_t N = static_cast<uint64_t>(s.N);
    for (auto _ : state) {
        uint32_t seed = kStartSeed;
        uint64_t sum = 0;
        for (uint64_t i = 0; i < steps; ++i) {
            seed = seed * 134775813u + 1u;
            sum += (seed * N) >> 32;
        }
        benchmark::DoNotOptimize(sum);
    }
    SetStepCounters(state, steps);
}

void BM_PlainModel3(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    const uint64_t steps = StepsOfSeries(s);
    for (auto _ : state) {
        RandomSeed = kStartSeed;
        long long sum = 0;
        for (int e = 0; e < MaxRuns; ++e)
            sum += PlainModel3();
        benchmark::DoNotOptimize(sum);
    }
    SetStepCounters(state, steps);
}

class NoViews : public SeriesViews {
public:
    void RefreshView() override {}
    void BuildResultsList() override {}
    void BuildOverview() override {}
    void BuildBarChart() override {}
};

// The batch as the program runs it: progress window, one event dispatch and
// one gauge update per experiment, the frequency table kept up to date.
void BM_RealBatch(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    const uint64_t steps = StepsOfSeries(s);
    ProgressWindow window;
    NoViews views;
    for (auto _ : state) {
        Apply(s);
        RandomSeed = kStartSeed;
        CurrentView = 1;
        ResetSeries(views);
        RequestedRuns = MaxRuns;
        RunsDone = MaxRuns;
        RunBatch(window, views);
        benchmark::DoNotOptimize(OutcomeMean);
    }
    SetStepCounters(state, steps);
}

void Args(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < 4; ++i)
        b->Arg(i);
    b->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BM_Bound)->Apply(Args);
BENCHMARK(BM_Series)->Apply(Args);
BENCHMARK(BM_RealBatch)->Apply(Args);
BENCHMARK(BM_PlainModel3)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
