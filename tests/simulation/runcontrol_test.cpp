// The run commands' core, step by step as the results window drives it: the
// count dialog's limit and reading, the batch on the lesson, with a progress
// stand-in that can cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "simulation/batch.h"
#include "simulation/drawing.h"
#include "simulation/runcontrol.h"
#include "simulation/trial.h"
#include "test_models.h"

namespace {

const char* NameOf(LessonChange change)
{
    switch (change) {
    case LessonChange::ModelChosen:
        return "model";
    case LessonChange::BatchEnded:
        return "batch";
    case LessonChange::TrialRun:
        return "trial";
    case LessonChange::Heading:
        return "heading";
    case LessonChange::Opened:
        return "opened";
    case LessonChange::Typed:
        return "typed";
    }
    return "?";
}

// Every notice, by name, in the order it came.
struct NoticeLog {
    explicit NoticeLog(Lesson& lesson) : subscription(lesson, [this](LessonChange c) { names.push_back(NameOf(c)); })
    {
    }
    std::vector<std::string> names;
    LessonSubscription subscription;
};

class CancellingProgress : public ProgressHost {
public:
    int cancelAfter = 0; // experiments; 0: never
    int experiments = 0;
    bool visible = false;
    bool shown = false;
    // Notices that came while the batch ran; there must be none.
    const NoticeLog* log = nullptr;
    size_t noticesBefore = 0;
    int noticesDuringBatch = 0;
    void ShowProgress() override { visible = shown = true; }
    void DispatchPendingEvents() override
    {
        if (log && log->names.size() != noticesBefore)
            ++noticesDuringBatch;
        if (cancelAfter > 0 && experiments == cancelAfter)
            visible = false;
        ++experiments;
    }
    void SetGauge(int) override {}
    bool ProgressVisible() const override { return visible; }
    void HideProgress() override { visible = false; }
};

// One command as the user gives it: the count typed in its dialog (0: the
// dialog is closed without a count), and cancelling after some experiments.
struct Step {
    const char* command; // "new", "continue", "repeat", "model", "trial"
    int count;
    int cancelAfter;
    int runsDone;       // experiments in the series afterwards
    int batchStart;     // experiments kept from before the batch
    int requestedAfter; // the count the batch was given
    int limitShown;     // the dialog's "max"; -1 when no dialog opens
    const char* notice; // the one notice the step gives; "" for none
};

struct Session {
    const char* name;
    std::vector<Step> steps;
};

class RunControl : public ::testing::TestWithParam<Session> {
protected:
    RunControl() { lesson.ChooseModel(Box(2, 10, 3, 0, false)); }

    // The dialog as the user fills it: the limit it shows, then the count
    // typed and OK, or closed without one.
    std::optional<int> CountDialog(CountMode mode, int count, int& limit)
    {
        limit = CountLimit(mode, lesson.CurrentSeries());
        if (count <= 0)
            return std::nullopt;
        const CountReading reading = ReadCount(std::to_string(count), limit);
        EXPECT_EQ(reading.State, CountInput::Accepted);
        return reading.Count;
    }

    Lesson lesson{Generator(4711)};
};

TEST_P(RunControl, CommandsKeepTheSeriesTheCountAndTheLimit)
{
    NoticeLog log(lesson);
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(std::string(step.command) + " " + std::to_string(step.count));
        CancellingProgress progress;
        progress.cancelAfter = step.cancelAfter;
        progress.log = &log;
        log.names.clear();
        int limit = -1;
        int requested = 0;
        const std::vector<int> before = lesson.CurrentSeries().Outcomes();
        int kept = 0;
        const std::string command = step.command;
        if (command == "model") {
            lesson.ChooseModel(lesson.CurrentModel());
        } else if (command == "trial") {
            lesson.ShowTrial(RunTrial(lesson.CurrentModel(), lesson.RandomSource()));
        } else if (command == "new") {
            // Only a given count replaces the series; without one all of it stays.
            const std::optional<int> count = CountDialog(CountMode::NewRun, step.count, limit);
            if (count) {
                requested = *count;
                lesson.EmptySeries();
                RunBatch(lesson, requested, progress);
            } else {
                kept = lesson.CurrentSeries().Size();
            }
        } else if (command == "continue") {
            kept = lesson.CurrentSeries().Size();
            requested = CountDialog(CountMode::Continue, step.count, limit).value_or(0);
            RunBatch(lesson, requested, progress);
        } else {
            requested = lesson.CurrentSeries().Size();
            lesson.EmptySeries();
            RunBatch(lesson, requested, progress);
        }
        EXPECT_EQ(progress.noticesDuringBatch, 0);
        const std::vector<std::string> expected =
            *step.notice ? std::vector<std::string>{step.notice} : std::vector<std::string>{};
        EXPECT_EQ(log.names, expected);
        const Series& series = lesson.CurrentSeries();
        EXPECT_EQ(lesson.HasSeries(), series.Size() > 0 && command != "model" && command != "trial");
        if (command == "model" || command == "trial") {
            EXPECT_EQ(series.Outcomes(), before) << "the series stays for a repeat to count";
            continue;
        }
        EXPECT_EQ(limit, step.limitShown);
        EXPECT_EQ(series.Size(), step.runsDone);
        EXPECT_EQ(kept, step.batchStart);
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + kept, series.Outcomes().begin()))
            << "a continued batch appends behind what was there";
        EXPECT_EQ(requested, step.requestedAfter);
        // Whatever happened, the table holds exactly the experiments done.
        EXPECT_EQ(series.CumCount(series.DistinctCount()), series.Size());
        EXPECT_EQ(SeriesFull(series), series.Size() == MaxRuns);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, RunControl,
    ::testing::Values(
        Session{"NewContinueRepeat",
                {{"new", 50, 0, 50, 0, 50, 2000, "batch"},
                 {"continue", 30, 0, 80, 50, 30, 1950, "batch"},
                 // The whole series again, from slot 1.
                 {"repeat", 0, 0, 80, 0, 80, -1, "batch"}}},
        Session{"ContinueToTheFull2000",
                {{"new", 1990, 0, 1990, 0, 1990, 2000, "batch"},
                 {"continue", 10, 0, 2000, 1990, 10, 10, "batch"},
                 // A full series: the dialog offers nothing, closing it changes nothing.
                 {"continue", 0, 0, 2000, 2000, 0, 0, ""}}},
        Session{"NewRunWithoutCountKeepsTheSeries",
                {{"new", 40, 0, 40, 0, 40, 2000, "batch"}, {"new", 0, 0, 40, 40, 0, 2000, ""}}},
        Session{"CancelledBatchesKeepWhatWasRecorded",
                {{"new", 100, 25, 26, 0, 100, 2000, "batch"},
                 {"continue", 100, 9, 36, 26, 100, 1974, "batch"},
                 // A repeat runs as many as the series holds.
                 {"repeat", 0, 0, 36, 0, 36, -1, "batch"}}},
        Session{"ModelAndTrialTakeTheSeriesAway",
                {{"new", 20, 0, 20, 0, 20, 2000, "batch"},
                 {"trial", 0, 0, 0, 0, 0, -1, "trial"},
                 {"new", 30, 0, 30, 0, 30, 2000, "batch"},
                 {"model", 0, 0, 0, 0, 0, -1, "model"},
                 {"new", 10, 0, 10, 0, 10, 2000, "batch"}}}),
    [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

// A command holds the notice while it runs: what waits is announced once,
// when the outermost hold ends, and it is the command's last change.
TEST(LessonNotice, HeldUntilTheCommandEnds)
{
    Lesson lesson;
    NoticeLog log(lesson);
    {
        LessonNoticeHold command(lesson);
        {
            LessonNoticeHold inner(lesson);
            lesson.Announce(LessonChange::TrialRun);
        }
        EXPECT_TRUE(log.names.empty());
        lesson.Announce(LessonChange::BatchEnded);
        EXPECT_TRUE(log.names.empty());
    }
    EXPECT_EQ(log.names, (std::vector<std::string>{"batch"}));
    // A hold with nothing to say says nothing.
    { LessonNoticeHold quiet(lesson); }
    EXPECT_EQ(log.names.size(), 1u);
    // Without a hold a change is told at once, to every observer while it lives.
    {
        NoticeLog second(lesson);
        lesson.Announce(LessonChange::Heading);
        EXPECT_EQ(second.names, (std::vector<std::string>{"heading"}));
    }
    lesson.Announce(LessonChange::ModelChosen);
    EXPECT_EQ(log.names, (std::vector<std::string>{"batch", "heading", "model"}));
}

TEST(CountDialog, NumbersAreCheckedAgainstTheRoomLeft)
{
    const Series series = Series::FromOutcomes(std::vector<int>(1990, 4));
    EXPECT_EQ(CountLimit(CountMode::Continue, series), 10);
    EXPECT_FALSE(SeriesFull(series));

    const struct {
        const char* text;
        CountInput result;
        std::optional<int> count;
    } cases[] = {
        {"1", CountInput::Accepted, 1},
        {"10", CountInput::Accepted, 10},
        {"11", CountInput::Refused, std::nullopt},
        {"0", CountInput::Refused, std::nullopt},
        {"", CountInput::Empty, std::nullopt},
        {" ", CountInput::Empty, std::nullopt},
        {"010", CountInput::Accepted, 10},
        {"x", CountInput::Refused, std::nullopt},
        {"-5", CountInput::Refused, std::nullopt},
        {"99999999999", CountInput::Refused, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const CountReading reading = ReadCount(c.text, 10);
        EXPECT_EQ(reading.State, c.result);
        EXPECT_EQ(reading.Count, c.count);
    }

    // New mode starts a series from nothing: the limit is the whole 2000.
    EXPECT_EQ(CountLimit(CountMode::NewRun, series), 2000);
    EXPECT_EQ(ReadCount("2000", 2000).Count, 2000);
    EXPECT_EQ(ReadCount("2001", 2000).State, CountInput::Refused);

    const Series full = Series::FromOutcomes(std::vector<int>(MaxRuns, 1));
    EXPECT_TRUE(SeriesFull(full));
    EXPECT_EQ(CountLimit(CountMode::Continue, full), 0);
    EXPECT_EQ(ReadCount("1", 0).State, CountInput::Refused);
}

// Parameters under which an experiment could never end: the batch runs
// nothing (no progress window), the outcomes stay, and the series is what
// it was before the batch.
struct Unrunnable {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
};

class UnrunnableBatch : public ::testing::TestWithParam<Unrunnable> {};

TEST_P(UnrunnableBatch, RunsNothingAndChangesNothing)
{
    const Unrunnable& p = GetParam();
    Lesson lesson(Generator(99));
    lesson.ChooseModel(Box(2, 10, 3, 0, false));
    CancellingProgress first;
    ASSERT_EQ(RunBatch(lesson, 5, first), 5);
    const Series before = lesson.CurrentSeries();
    const Generator generator = lesson.RandomSource();

    const Model model = Box(p.model, p.N, p.R, p.n, p.noReplacement);
    lesson.ChooseModel(model);
    CancellingProgress progress;
    EXPECT_FALSE(model.Runnable());
    EXPECT_EQ(RunBatch(lesson, 20, progress), 0);
    EXPECT_FALSE(progress.shown);
    EXPECT_EQ(lesson.CurrentSeries(), before);
    EXPECT_EQ(lesson.RandomSource(), generator);

    // The experiments themselves end at once too.
    Generator g(99);
    std::vector<int> balls;
    const int outcome = p.model == 1   ? ExperimentModel1Recorded(model, g, balls, TrialShownBalls)
                        : p.model == 2 ? ExperimentModel2Recorded(model, g, balls, TrialShownBalls)
                                       : ExperimentModel3(model, g);
    EXPECT_EQ(outcome, 0);
    const int direct = p.model == 1 ? ExperimentModel1(model, g) : p.model == 2 ? ExperimentModel2(model, g) : 0;
    EXPECT_EQ(direct, 0);
    EXPECT_EQ(g.State(), 99u);
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, UnrunnableBatch,
    ::testing::Values(Unrunnable{"Model1MoreDrawnThanBallsWithoutReplacement", 1, 10, 3, 11, true},
                      Unrunnable{"Model1BoxTooLarge", 1, 10001, 3, 5, false},
                      Unrunnable{"Model2NoRedBall", 2, 10, 0, 0, false},
                      Unrunnable{"Model2NoRedBallWithoutReplacement", 2, 10, 0, 0, true},
                      Unrunnable{"Model3MoreRedThanBalls", 3, 10, 11, 0, true},
                      Unrunnable{"Model3MoreRedThanBallsWithReplacement", 3, 10, 11, 0, false},
                      Unrunnable{"Model3NegativeRed", 3, 10, -1, 0, false},
                      Unrunnable{"EmptyBox", 2, 0, 0, 0, false}),
    [](const ::testing::TestParamInfo<Unrunnable>& info) { return std::string(info.param.name); });

TEST(RunnableBatch, BoundaryParametersRun)
{
    const Unrunnable cases[] = {
        {"Model1AllBallsDrawn", 1, 10, 3, 10, true},
        {"Model1MoreDrawnWithReplacement", 1, 10, 3, 2000, false},
        {"Model3EveryBallRed", 3, 10, 10, 0, true},
        {"Model2LargestBox", 2, 10000, 1, 0, false},
    };
    for (const auto& p : cases) {
        SCOPED_TRACE(p.name);
        Lesson lesson(Generator(20261215u));
        const Model model = Box(p.model, p.N, p.R, p.n, p.noReplacement);
        lesson.ChooseModel(model);
        CancellingProgress progress;
        EXPECT_TRUE(model.Runnable());
        EXPECT_EQ(RunBatch(lesson, 3, progress), 3);
        EXPECT_EQ(lesson.CurrentSeries().Size(), 3);
        EXPECT_EQ(lesson.CurrentSeries().CumCount(lesson.CurrentSeries().DistinctCount()), 3);
    }
}

} // namespace
