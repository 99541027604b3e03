// The coverage window's work at the largest box of each model and draw mode:
// a run of 1000 series of 2000 experiments (budget: 100 ms), the window
// opened on the box with its default run of 100 series of 100 (budget: 200
// ms) and "Igen" in the window at 1000 series of 2000 (budget: 100 ms); and
// the exact coverage for 2000 experiments at chances in the middle, off
// centre and near 0. The event is the window's default, "højst" the median.
// Run by hand: build-dir/bench/coverage_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>
#include <string>

#include "coverage/coverage.h"
#include "coverage/coveragewindow.h"
#include "model/model.h"
#include "simulation/generator.h"
#include "theory/distribution.h"
#include "window_surroundings.h"

namespace {

struct Setting {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
};

// Model 3 with replacement and every ball red is the heaviest distribution,
// one red ball of 10000 with replacement the longest.
const Setting kSettings[] = {
    { "model1_with_N10000_R5000_n2000", 1, 10000, 5000, 2000, false },
    { "model1_without_N10000_R5000_n2000", 1, 10000, 5000, 2000, true },
    { "model2_with_N10000_R1", 2, 10000, 1, 0, false },
    { "model2_without_N10000_R1", 2, 10000, 1, 0, true },
    { "model3_with_N10000_R10000", 3, 10000, 10000, 0, false },
    { "model3_without_N10000_R100", 3, 10000, 100, 0, true },
};

Model ModelOf(const Setting& s, const std::string& code)
{
    Model m;
    m.Kind = *ModelKindFromNumber(s.model);
    m.BallCount = s.N;
    m.RedCount = s.R;
    m.DrawCount = s.n;
    m.NoReplacement = s.noReplacement;
    m.Code = code;
    return m;
}

// "højst" the median, as the window starts.
CoverageEvent MedianEvent(const Model& m) { return { CoverageEventKind::AtMost, MedianOutcome(ExactDistributionOf(m)) }; }

void BM_CoverageRun(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    state.SetLabel(s.name);
    const Model model = ModelOf(s, s.name);
    const CoverageEvent event = MedianEvent(model);
    Generator generator(20261215u);
    for (auto _ : state) {
        CoverageRun run = RunCoverage(model, event, MaxCoverageExperiments, MaxCoverageSeries, generator);
        if (run.Outcome != CoverageOutcome::Drawn)
            state.SkipWithError("run not drawn");
        benchmark::DoNotOptimize(run);
    }
}

// The window opened on the box until it has painted: the settings for the
// model, the run of 100 series of 100 and its picture. Between two openings
// the model is chosen again under another code, so every opening starts
// afresh as on a new model.
void BM_WindowOpen(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    state.SetLabel(s.name);
    WindowSurroundings surroundings;
    CoverageWindow window(surroundings.Parts());
    window.RandomSource().SetState(4711u);
    int opening = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.hide();
        surroundings.lesson.ChooseModel(ModelOf(s, std::string(s.name) + std::to_string(++opening)));
        QApplication::processEvents();
        state.ResumeTiming();
        window.show();
        QApplication::processEvents();
        if (window.Run.Outcome != CoverageOutcome::Drawn)
            state.SkipWithError("run not drawn");
        benchmark::DoNotOptimize(window.CoverageBitmap.constBits());
    }
    window.hide();
}

// "Igen" at 1000 series of 2000 until the window has painted.
void BM_WindowAgain(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    state.SetLabel(s.name);
    WindowSurroundings surroundings;
    surroundings.lesson.ChooseModel(ModelOf(s, s.name));
    CoverageWindow window(surroundings.Parts());
    window.RandomSource().SetState(4711u);
    window.show();
    QApplication::processEvents();
    window.trialsField->setText(QString::number(MaxCoverageExperiments));
    window.seriesField->setText(QString::number(MaxCoverageSeries));
    for (auto _ : state) {
        window.againButton->click();
        QApplication::processEvents();
        if (window.Run.Series.size() != static_cast<size_t>(MaxCoverageSeries))
            state.SkipWithError("run not drawn");
        benchmark::DoNotOptimize(window.CoverageBitmap.constBits());
    }
    window.hide();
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

void Settings(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < static_cast<int>(std::size(kSettings)); ++i)
        b->Arg(i);
    b->ArgName("setting");
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_CoverageRun)->Apply(Settings);
BENCHMARK(BM_WindowOpen)->Apply(Settings);
BENCHMARK(BM_WindowAgain)->Apply(Settings);
BENCHMARK(BM_ExactCoverage)
    ->Args({ 2000, 5000 })
    ->Args({ 2000, 3412 })
    ->Args({ 2000, 100 })
    ->Args({ 2000, 3 })
    ->Args({ 100, 3412 })
    ->ArgNames({ "n", "p_x10000" })
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
