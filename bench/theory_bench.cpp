// The "Teori" window's work: the exact distribution of each model and
// replacement pair at its heaviest parameters (model 3 with replacement and
// N = R = 10000 is the heaviest of all), the report of a series of 2000, and
// the whole window built for a series of 2000 (report, text and both
// pictures drawn into its bitmap). Run by hand: build-dir/bench/theory_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <iterator>
#include <vector>

#include "shell/Zorvel_erkl.h"
#include "simulation/series.h"
#include "theory/Teori.h"
#include "theory/distribution.h"
#include "theory/theorychart.h"
#include "theory/theorytext.h"

namespace {

struct Setting {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
};

const Setting kSettings[] = {
    {"model3_with_N10000_R10000", 3, 10000, 10000, 0, false},
    {"model3_with_N10000_R5000", 3, 10000, 5000, 0, false},
    {"model3_with_N10000_R100", 3, 10000, 100, 0, false},
    {"model3_with_N10000_R1", 3, 10000, 1, 0, false},
    {"model3_without_N10000_R1", 3, 10000, 1, 0, true},
    {"model2_with_N10000_R1", 2, 10000, 1, 0, false},
    {"model2_without_N10000_R1", 2, 10000, 1, 0, true},
    {"model1_with_N10000_R5000_n2000", 1, 10000, 5000, 2000, false},
    {"model1_without_N10000_R5000_n2000", 1, 10000, 5000, 2000, true},
};

DistributionModel ModelOf(const Setting& s)
{
    DistributionModel m;
    m.ModelNo = s.model;
    m.N = s.N;
    m.R = s.R;
    m.n = s.n;
    m.NoReplacement = s.noReplacement;
    return m;
}

void BM_ExactDistribution(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    state.SetLabel(s.name);
    const DistributionModel m = ModelOf(s);
    for (auto _ : state) {
        ExactDistribution d = ExactDistributionOf(m);
        benchmark::DoNotOptimize(d.Probabilities.data());
    }
}

class NoViews : public SeriesViews {
public:
    void RefreshView() override { }
    void BuildResultsList() override { }
    void BuildOverview() override { }
    void BuildBarChart() override { }
};

// A series of 2000 for the heaviest model: outcomes spread over its body
// as a real series would be, recorded the way a batch records them.
void HeaviestSeries()
{
    const Setting& s = kSettings[0];
    InitSharedState();
    ModelNo = s.model;
    BallCount = s.N;
    RedCount = s.R;
    DrawCount = s.n;
    NoReplacement = s.noReplacement;
    ModelCode = "Zorvel3(10000,10000,ja)";
    const ExactDistribution d = ExactDistributionOf(ModelOf(s));
    NoViews views;
    RunsDone = MaxRuns;
    ResetSeries(views);
    CurrentView = 0;
    // The outcome at each of 2000 evenly spaced levels of P(X <= x), in a
    // scrambled order so the running mean wanders as in a real series.
    std::vector<int> outcomes;
    double cumulative = d.MassBelow;
    int k = d.First;
    for (int i = 0; i < MaxRuns; ++i) {
        const double level = (i + 0.5) / MaxRuns;
        while (cumulative + d.P(k) < level && k < d.Last())
            cumulative += d.P(k++);
        outcomes.push_back(k);
    }
    for (int i = 1; i <= MaxRuns; ++i)
        RecordOutcome(i, outcomes[static_cast<size_t>((i * 7919) % MaxRuns)]);
    FinishBatch(MaxRuns, views);
}

void BM_Report(benchmark::State& state)
{
    HeaviestSeries();
    for (auto _ : state) {
        TheoryReport r = BuildTheoryReport();
        StringList lines = TheoryLines(r);
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_Window(benchmark::State& state)
{
    HeaviestSeries();
    TTeoriForm window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.BuildTheory();
        benchmark::DoNotOptimize(window.TeoriBitmap.constBits());
    }
    window.hide();
}

void Settings(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < static_cast<int>(std::size(kSettings)); ++i)
        b->Arg(i);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ExactDistribution)->Apply(Settings);
BENCHMARK(BM_Report)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window)->Unit(benchmark::kMillisecond);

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
