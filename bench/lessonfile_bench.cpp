// Writing and reading a lesson file of a full series: 2000 outcomes of model
// 3 with N = R = 10000, the longest numbers a series holds. Goal: under 20 ms
// each. Run by hand: build/bench/lessonfile_bench
#include <benchmark/benchmark.h>

#include <string>

#include "lesson/lessonfile.h"

namespace {

LessonContent FullLesson()
{
    LessonContent content;
    Model& model = content.CurrentModel;
    model.Kind = ModelKind::UntilAllRed;
    model.BallCount = 10000;
    model.RedCount = 10000;
    model.NoReplacement = false;
    model.Code = "Zorvel3(10000,10000,ja)";
    content.Heading = "Klasse 7.b, tirsdag";
    // Numbers of draws around the 98000 that collecting all 10000 balls takes.
    Generator generator(20261215u);
    for (int i = 0; i < MaxRuns; ++i)
        content.Outcomes.push_back(80000 + generator.DrawBall(40000));
    content.HasSeries = true;
    content.GeneratorState = generator.State();
    content.View = {ResultsPage::BarChart, false, true};
    return content;
}

void BM_WriteLessonFile(benchmark::State& state)
{
    const LessonContent content = FullLesson();
    for (auto _ : state) {
        std::string text = WriteLessonFile(content);
        benchmark::DoNotOptimize(text);
    }
}

void BM_ReadLessonFile(benchmark::State& state)
{
    const std::string text = WriteLessonFile(FullLesson());
    for (auto _ : state) {
        LessonFileReading reading = ReadLessonFile(text);
        if (!reading.Content)
            state.SkipWithError(reading.Problem.c_str());
        benchmark::DoNotOptimize(reading);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

BENCHMARK(BM_WriteLessonFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLessonFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
