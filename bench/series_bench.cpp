// Whole series of 2000 experiments for the heaviest settings, each beside its
// bound: a bare loop of the same number of generator steps that only turns
// each step into a ball. Run by hand: scripts/bench.sh
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <vector>

#include "lesson/lesson.h"
#include "simulation/batch.h"
#include "simulation/drawing.h"
#include "simulation/progresswindow.h"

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

Model ModelOf(const Setting& s)
{
    Model m;
    m.Kind = *ModelKindFromNumber(s.model);
    m.BallCount = s.N;
    m.RedCount = s.R;
    m.DrawCount = s.n;
    m.NoReplacement = s.noReplacement;
    return m;
}

int Experiment(const Model& model, Generator& generator)
{
    if (ModelNumber(model.Kind) == 1)
        return ExperimentModel1(model, generator);
    if (ModelNumber(model.Kind) == 2)
        return ExperimentModel2(model, generator);
    return ExperimentModel3(model, generator);
}

// Generator steps that one series from kStartSeed takes, found by walking the
// generator from the start seed to the state the series leaves behind.
uint64_t StepsOfSeries(const Setting& s)
{
    const Model model = ModelOf(s);
    Generator generator(kStartSeed);
    for (int e = 0; e < MaxRuns; ++e)
        Experiment(model, generator);
    uint64_t steps = 0;
    for (uint32_t state = kStartSeed; state != generator.State(); state = Generator::Next(state))
        ++steps;
    return steps;
}

// The plain rules, one DrawBall per step, for comparison. The flag tables are
// the caller's, so that they are allocated once.
int PlainModel3(const Model& m, Generator& g, std::vector<uint8_t>& drawn, std::vector<uint8_t>& seen)
{
    drawn.assign(static_cast<size_t>(m.BallCount) + 1, 0);
    seen.assign(static_cast<size_t>(m.BallCount) + 1, 0);
    int count = 0, redSeen = 0;
    do {
        int ball;
        do
            ball = g.DrawBall(m.BallCount);
        while (drawn[ball]);
        if (!seen[ball] && ball <= m.RedCount)
            ++redSeen;
        if (m.NoReplacement)
            drawn[ball] = 1;
        seen[ball] = 1;
        ++count;
    } while (redSeen < m.RedCount);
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
    const Model model = ModelOf(s);
    for (auto _ : state) {
        Generator generator(kStartSeed);
        long long sum = 0;
        for (int e = 0; e < MaxRuns; ++e)
            sum += Experiment(model, generator);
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
            seed = Generator::Next(seed);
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
    const Model model = ModelOf(s);
    std::vector<uint8_t> drawn, seen;
    for (auto _ : state) {
        Generator generator(kStartSeed);
        long long sum = 0;
        for (int e = 0; e < MaxRuns; ++e)
            sum += PlainModel3(model, generator, drawn, seen);
        benchmark::DoNotOptimize(sum);
    }
    SetStepCounters(state, steps);
}

// The batch as the program runs it: progress window, one event dispatch and
// one gauge update per experiment, the frequency table kept up to date.
void BM_RealBatch(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    const uint64_t steps = StepsOfSeries(s);
    ProgressWindow window;
    Lesson lesson;
    lesson.ChooseModel(ModelOf(s));
    for (auto _ : state) {
        lesson.EmptySeries();
        lesson.RandomSource().SetState(kStartSeed);
        RunBatch(lesson, MaxRuns, window);
        double mean = lesson.CurrentSeries().Mean();
        benchmark::DoNotOptimize(mean);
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
