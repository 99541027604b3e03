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
#include "simulation/seriesnotice.h"
#include "simulation/trial.h"

namespace {

const char* NameOf(SeriesChange change)
{
    switch (change) {
    case SeriesChange::ModelChosen:
        return "model";
    case SeriesChange::SeriesEmptied:
        return "emptied";
    case SeriesChange::BatchEnded:
        return "batch";
    case SeriesChange::TrialRun:
        return "trial";
    case SeriesChange::Heading:
        return "heading";
    }
    return "?";
}

// Every notice, by name, in the order it came.
struct NoticeLog {
    std::vector<std::string> names;
    SeriesSubscription subscription{[this](SeriesChange c) { names.push_back(NameOf(c)); }};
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
    int runsDone;
    int batchStart;
    int requestedAfter;
    int limitShown;     // the dialog's "max"; -1 when no dialog opens
    const char* notice; // the one notice the step gives; "" for none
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
    NoticeLog log;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(std::string(step.command) + " " + std::to_string(step.count));
        CancellingProgress progress;
        progress.cancelAfter = step.cancelAfter;
        progress.log = &log;
        log.names.clear();
        int limit = -1;
        const std::string command = step.command;
        if (command == "model") {
            ConfirmModel();
        } else if (command == "trial") {
            MakeTrialModel2({});
        } else if (command == "new") {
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
        EXPECT_EQ(progress.noticesDuringBatch, 0);
        const std::vector<std::string> expected =
            *step.notice ? std::vector<std::string>{step.notice} : std::vector<std::string>{};
        EXPECT_EQ(log.names, expected);
        EXPECT_EQ(SeriesPresent, RunsDone > 0 && command != "model" && command != "trial");
        if (command == "model" || command == "trial")
            continue; // the series' numbers are not theirs to keep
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
                {{"new", 50, 0, 50, 0, 50, 2000, "batch"},
                 {"continue", 30, 0, 80, 50, 30, 1950, "batch"},
                 // The whole series again, from slot 1.
                 {"repeat", 0, 0, 80, 0, 80, -1, "batch"}}},
        Session{"ContinueToTheFull2000",
                {{"new", 1990, 0, 1990, 0, 1990, 2000, "batch"},
                 {"continue", 10, 0, 2000, 1990, 10, 10, "batch"},
                 // A full series: the dialog offers nothing, closing it changes nothing.
                 {"continue", 0, 0, 2000, 2000, 0, 0, ""}}},
        Session{"NewRunWithoutCountEmptiesTheSeries",
                {{"new", 40, 0, 40, 0, 40, 2000, "batch"}, {"new", 0, 0, 0, 0, 0, 2000, "emptied"}}},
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
TEST(SeriesNotice, HeldUntilTheCommandEnds)
{
    NoticeLog log;
    {
        SeriesNoticeHold command;
        {
            SeriesNoticeHold inner;
            AnnounceSeriesChange(SeriesChange::SeriesEmptied);
        }
        EXPECT_TRUE(log.names.empty());
        AnnounceSeriesChange(SeriesChange::BatchEnded);
        EXPECT_TRUE(log.names.empty());
    }
    EXPECT_EQ(log.names, (std::vector<std::string>{"batch"}));
    // A hold with nothing to say says nothing.
    { SeriesNoticeHold quiet; }
    EXPECT_EQ(log.names.size(), 1u);
    // Without a hold a change is told at once, to every observer while it lives.
    {
        NoticeLog second;
        AnnounceSeriesChange(SeriesChange::Heading);
        EXPECT_EQ(second.names, (std::vector<std::string>{"heading"}));
    }
    AnnounceSeriesChange(SeriesChange::ModelChosen);
    EXPECT_EQ(log.names, (std::vector<std::string>{"batch", "heading", "model"}));
}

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
