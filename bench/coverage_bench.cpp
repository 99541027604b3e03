// A coverage run of 100 series of 100 experiments, ball by ball, for a
// model-1 box drawn without replacement and a model-2 box drawn with
// replacement (bound: 50 ms each), and the exact coverage for 2000
// experiments (bound: 20 ms) at chances in the middle, off centre and near 0.
#include <benchmark/benchmark.h>

#include "coverage/coverage.h"
#include "model/model.h"
#include "simulation/generator.h"

namespace {

class NoProgress : public ProgressHost {
public:
    void ShowProgress() override { }
    void DispatchPendingEvents() override { }
    void SetGauge(int) override { }
    bool ProgressVisible() const override { return true; }
    void HideProgress() override { }
};

struct Setting {
    int model, N, R, n;
    bool noReplacement;
    CoverageEvent event;
};

// Events near the middle of each distribution, so every series gives an
// interval away from the closed forms: model 1 has mean 6, model 2 mean 33.
const Setting kSettings[] = {
    { 1, 100, 30, 20, true, { CoverageEventKind::AtMost, 6 } },
    { 2, 100, 3, 0, false, { CoverageEventKind::AtLeast, 25 } },
};

void BM_CoverageRun(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    Model model;
    model.Number = s.model;
    model.BallCount = s.N;
    model.RedCount = s.R;
    model.DrawCount = s.n;
    model.NoReplacement = s.noReplacement;
    Generator generator(20261215u);
    NoProgress progress;
    for (auto _ : state) {
        CoverageRun run = RunCoverage(model, s.event, 100, 100, generator, progress);
        if (run.Outcome != CoverageOutcome::Drawn)
            state.SkipWithError("run not drawn");
        benchmark::DoNotOptimize(run);
    }
}

void BM_ExactCoverage(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const double p = state.range(1) / 10000.0 + 1.7e-6; // off the grid
    for (auto _ : state) {
        double c = ExactCoverage(n, p);
        benchmark::DoNotOptimize(c);
    }
}

} // namespace

BENCHMARK(BM_CoverageRun)->Arg(0)->Arg(1)->ArgName("setting")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactCoverage)
    ->Args({ 2000, 5000 })
    ->Args({ 2000, 3412 })
    ->Args({ 2000, 100 })
    ->Args({ 2000, 3 })
    ->Args({ 100, 3412 })
    ->ArgNames({ "n", "p_x10000" })
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
