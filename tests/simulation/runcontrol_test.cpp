// The bookkeeping of the run commands and the count dialog, step by step as
// the windows drive it, with a progress stand-in that can cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "no_views.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/drawing.h"
#include "simulation/runcontrol.h"
#include "simulation/series.h"

namespace {

class CancellingProgress : public ProgressHost {
public:
    int cancelAfter = 0; // experiments; 0: never
    int experiments = 0;
    bool visible = false;
    bool shown = false;
    void ShowProgress() override { visible = shown = true; }
    void DispatchPendingEvents() override
    {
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
    const char* command; // "new", "continue", "repeat"
    int count;
    int cancelAfter;
    int runsDone;
    int batchStart;
    int requestedAfter;
    int limitShown; // the dialog's "max"; -1 when no dialog opens
};

struct Session {
    const char* name;
    std::vector<Step> steps;
};

class RunControl : public ::testing::TestWithParam<Session> {
protected:
    void SetUp() override
    {
        InitSharedState();
        ModelNo = 2;
        BallCount = 10;
        RedCount = 3;
        RandomSeed = 4711;
    }

    // The dialog as the user fills it: opening, typing, OK or close.
    int CountDialog(int count)
    {
        const int limit = OpenCountDialog();
        if (count > 0) {
            EXPECT_EQ(CountTextChanged(std::to_string(count)), CountInput::Accepted);
            CountDialogClosed(true);
        } else {
            CountDialogClosed(false);
        }
        return limit;
    }

    NoViews views;
};

TEST_P(RunControl, CommandsKeepRunsDoneRequestedRunsAndBatchStart)
{
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(std::string(step.command) + " " + std::to_string(step.count));
        CancellingProgress progress;
        progress.cancelAfter = step.cancelAfter;
        int limit = -1;
        const std::string command = step.command;
        if (command == "new") {
            BeginNewRun(views);
            limit = CountDialog(step.count);
            if (AcceptNewRunCount())
                RunBatch(progress, views);
        } else if (command == "continue") {
            BeginContinueRun();
            limit = CountDialog(step.count);
            AcceptContinueCount();
            RunBatch(progress, views);
        } else {
            BeginRepeatRun(views);
            RunBatch(progress, views);
        }
        EXPECT_EQ(limit, step.limitShown);
        EXPECT_EQ(RunsDone, step.runsDone);
        EXPECT_EQ(BatchStart, step.batchStart);
        EXPECT_EQ(RequestedRuns, step.requestedAfter);
        // Whatever happened, the table holds exactly the experiments done.
        EXPECT_EQ(FreqCounts[DistinctCount].CumCount, RunsDone);
        EXPECT_EQ(SeriesFull(), RunsDone == MaxRuns);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, RunControl,
    ::testing::Values(
        Session{"NewContinueRepeat",
                {{"new", 50, 0, 50, 0, 50, 2000},
                 {"continue", 30, 0, 80, 50, 30, 1950},
                 // The whole series again, from slot 1.
                 {"repeat", 0, 0, 80, 0, 80, -1}}},
        Session{"ContinueToTheFull2000",
                {{"new", 1990, 0, 1990, 0, 1990, 2000},
                 {"continue", 10, 0, 2000, 1990, 10, 10},
                 // A full series: the dialog offers nothing, closing it changes nothing.
                 {"continue", 0, 0, 2000, 2000, 0, 0}}},
        Session{"NewRunWithoutCountEmptiesTheSeries",
                {{"new", 40, 0, 40, 0, 40, 2000}, {"new", 0, 0, 0, 0, 0, 2000}}},
        Session{"CancelledBatchesKeepWhatWasRecorded",
                {{"new", 100, 25, 26, 0, 100, 2000},
                 {"continue", 100, 9, 36, 26, 100, 1974},
                 // A repeat runs as many as the series holds.
                 {"repeat", 0, 0, 36, 0, 36, -1}}}),
    [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

TEST(CountDialog, NumbersAreCheckedAgainstTheRoomLeft)
{
    InitSharedState();
    RunsDone = 1990;
    RequestedRuns = -1; // continue
    EXPECT_EQ(OpenCountDialog(), 10);
    EXPECT_EQ(RequestedRuns, 0);
    EXPECT_EQ(RunsDone, 1990);

    const struct {
        const char* text;
        CountInput result;
        int requested;
    } cases[] = {
        {"1", CountInput::Accepted, 1},  {"10", CountInput::Accepted, 10}, {"11", CountInput::Refused, 0},
        {"0", CountInput::Refused, 0},   {"", CountInput::Empty, 0},       {"010", CountInput::Accepted, 10},
        {"x", CountInput::Refused, 0},   {"99999999999", CountInput::Refused, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RequestedRuns = 7;
        EXPECT_EQ(CountTextChanged(c.text), c.result);
        EXPECT_EQ(RequestedRuns, c.requested);
    }

    // New mode starts a series from nothing: the limit is the whole 2000.
    RequestedRuns = 0;
    EXPECT_EQ(OpenCountDialog(), 2000);
    EXPECT_EQ(RunsDone, 0);
    EXPECT_EQ(CountTextChanged("2000"), CountInput::Accepted);
    EXPECT_EQ(CountTextChanged("2001"), CountInput::Refused);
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
    InitSharedState();
    NoViews views;
    ModelNo = p.model;
    BallCount = p.N;
    RedCount = p.R;
    DrawCount = p.n;
    NoReplacement = p.noReplacement;
    for (int i = 1; i <= MaxRuns; ++i)
        Outcomes[i] = -7;
    BatchStart = 5;
    RequestedRuns = 20;
    RunsDone = 25;
    const uint32_t seed = RandomSeed = 99;
    CancellingProgress progress;
    EXPECT_FALSE(SeriesParametersRunnable());
    RunBatch(progress, views);
    EXPECT_FALSE(progress.shown);
    EXPECT_EQ(RunsDone, 5);
    EXPECT_EQ(RandomSeed, seed);
    EXPECT_EQ(Outcomes[6], -7);

    // The experiments themselves end at once too.
    int outcome = -1;
    if (p.model == 1)
        ExperimentModel1(true, outcome);
    else if (p.model == 2)
        ExperimentModel2(true, outcome);
    else
        ExperimentModel3(outcome);
    EXPECT_EQ(outcome, 0);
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
        InitSharedState();
        NoViews views;
        ModelNo = p.model;
        BallCount = p.N;
        RedCount = p.R;
        DrawCount = p.n;
        NoReplacement = p.noReplacement;
        ResetSeries(views);
        RequestedRuns = RunsDone = 3;
        CancellingProgress progress;
        EXPECT_TRUE(SeriesParametersRunnable());
        RunBatch(progress, views);
        EXPECT_EQ(RunsDone, 3);
        EXPECT_EQ(FreqCounts[DistinctCount].CumCount, 3);
    }
}

} // namespace
