// The "Teori" window's work: the exact distribution of each model and
// replacement pair at its heaviest parameters, and for a series of 2000 of
// the heaviest candidates the report with its text, the charts alone, the
// whole window (report with the event's frequency and band, text and every
// chart drawn into its bitmap), the event's part alone, and the window's
// work when the class changes the event.
// Model 3 with replacement and N = R = 10000 is the heaviest window: its
// distribution is a sum of 10000 waits, each step a pass over the window so
// far, and that sum is most of the window's time; the long geometric tail of
// one red ball in 10000 costs less. The budget for the whole window is 50
// ms. Run by hand: build-dir/bench/theory_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <iterator>
#include <vector>

#include "lesson/lesson.h"
#include "model/model.h"
#include "platform/qtcanvas.h"
#include "simulation/series.h"
#include "theory/distribution.h"
#include "theory/eventfrequency.h"
#include "theory/theorychart.h"
#include "theory/theorytext.h"
#include "theory/theorywindow.h"
#include "window_surroundings.h"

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

Model ModelOf(const Setting& s)
{
    Model m;
    m.Kind = *ModelKindFromNumber(s.model);
    m.BallCount = s.N;
    m.RedCount = s.R;
    m.DrawCount = s.n;
    m.NoReplacement = s.noReplacement;
    m.Code = s.name;
    return m;
}

// The window keeps its workspace from one distribution to the next, and so
// does every loop here.
void BM_ExactDistribution(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    state.SetLabel(s.name);
    const Model m = ModelOf(s);
    DistributionWorkspace workspace;
    for (auto _ : state) {
        ExactDistribution d = ExactDistributionOf(m, workspace);
        benchmark::DoNotOptimize(d.Probabilities.data());
    }
}

// A series of 2000 for a setting: outcomes spread over the body of its
// distribution as a real series would be, in the order a batch records them.
Series SeriesOf(const Setting& s)
{
    const ExactDistribution d = ExactDistributionOf(ModelOf(s));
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
    std::vector<int> scrambled;
    for (int i = 1; i <= MaxRuns; ++i)
        scrambled.push_back(outcomes[static_cast<size_t>((i * 7919) % MaxRuns)]);
    return Series::FromOutcomes(scrambled);
}

void BM_Report(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    state.SetLabel(s.name);
    const Model model = ModelOf(s);
    const Series series = SeriesOf(s);
    DistributionWorkspace workspace;
    for (auto _ : state) {
        TheoryReport r = BuildTheoryReport(model, series, true, workspace);
        StringList lines = TheoryLines(r);
        benchmark::DoNotOptimize(lines.data());
    }
}

// The window's surroundings with a lesson that shows the setting's series.
struct TheorySurroundings : WindowSurroundings {
    explicit TheorySurroundings(const Setting& s)
    {
        lesson.ChooseModel(ModelOf(s));
        lesson.EditSeries() = SeriesOf(s);
        lesson.SetHasSeries(true);
    }
};

// The whole window as a change notice rebuilds it: report, text into the
// memo and every chart into the bitmap. The budget is 50 ms for a series of
// 2000 of the heaviest model.
void BM_Window(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    state.SetLabel(s.name);
    TheorySurroundings surroundings(s);
    TheoryWindow window(surroundings.Parts());
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.BuildTheory();
        benchmark::DoNotOptimize(window.TheoryBitmap.constBits());
    }
    window.hide();
}

// Another x for the event, as "Mindst/Højst x" or the field gives it: the
// event's frequency and band, the text and the charts again.
void BM_EventChange(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    state.SetLabel(s.name);
    TheorySurroundings surroundings(s);
    TheoryWindow window(surroundings.Parts());
    window.show();
    QApplication::processEvents();
    const int median = window.Report.Event.Event.X;
    int step = 0;
    for (auto _ : state) {
        window.TakeEventLimit(median + (step++ % 2));
        benchmark::DoNotOptimize(window.TheoryBitmap.constBits());
    }
    window.hide();
}

// The event's part of the report alone: the running shares, the exact band
// for 1..2000 experiments and the interval.
void BM_EventFrequency(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    state.SetLabel(s.name);
    const TheoryReport report = BuildTheoryReport(ModelOf(s), SeriesOf(s), true);
    for (auto _ : state) {
        EventFrequency e = EventFrequencyOf(report.Event.Event, report.Exact, report.Outcomes, MaxRuns);
        benchmark::DoNotOptimize(e.Band.data());
    }
}

// The charts alone, drawn onto a bitmap through the one entry point that the
// window, the picture copy and the printout share.
void BM_Charts(benchmark::State& state)
{
    const Setting& s = kSettings[state.range(0)];
    state.SetLabel(s.name);
    const TheoryReport report = BuildTheoryReport(ModelOf(s), SeriesOf(s), true);
    QImage scrap(1, 1, QImage::Format_RGB32);
    QtCanvas measure(&scrap);
    QImage bitmap(880, TheoryChartsHeight(measure), QImage::Format_RGB32);
    QtCanvas canvas(&bitmap);
    for (auto _ : state) {
        bitmap.fill(Qt::white);
        DrawTheoryCharts(canvas, report, 0, bitmap.width());
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}

void Settings(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < static_cast<int>(std::size(kSettings)); ++i)
        b->Arg(i);
    b->Unit(benchmark::kMillisecond);
}

// Candidates for the heaviest window: the costliest distributions (model 3
// with replacement and many red balls), the longest ones (one red ball of
// 10000 with replacement: a window of some 400000 outcomes) and the widest
// binomial.
void WindowSettings(benchmark::internal::Benchmark* b)
{
    for (int i : {0, 1, 3, 5, 7})
        b->Arg(i);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ExactDistribution)->Apply(Settings);
BENCHMARK(BM_Report)->Apply(WindowSettings);
BENCHMARK(BM_Window)->Apply(WindowSettings);
BENCHMARK(BM_Charts)->Apply(WindowSettings);
BENCHMARK(BM_EventChange)->Apply(WindowSettings);
BENCHMARK(BM_EventFrequency)->Apply(WindowSettings);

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
