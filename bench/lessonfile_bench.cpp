// Writing and reading a lesson file of a full series: 2000 outcomes of model
// 3 with N = R = 10000, the longest numbers a series holds. Goal: under 20 ms
// each. And refusing files made to break the reader: one nested 100 000 deep
// and one of the largest size read, each at once (goal: under 20 ms).
// Run by hand: build/bench/lessonfile_bench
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

// The full lesson with an unknown field of `extra` before its version.
std::string WithField(const std::string& extra)
{
    std::string text = WriteLessonFile(FullLesson());
    text.insert(text.find("\"version\""), "\"x\": " + extra + ", ");
    return text;
}

void Refuse(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        LessonFileReading reading = ReadLessonFile(text);
        if (reading.Content)
            state.SkipWithError("read");
        benchmark::DoNotOptimize(reading);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_RefuseNestedHundredThousandDeep(benchmark::State& state)
{
    Refuse(state, WithField(std::string(100000, '[') + std::string(100000, ']')));
}

void BM_RefuseLargerThanALesson(benchmark::State& state)
{
    Refuse(state, WithField("\"" + std::string(MaxLessonFileBytes, ' ') + "\""));
}

BENCHMARK(BM_WriteLessonFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseNestedHundredThousandDeep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseLargerThanALesson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLessonFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
