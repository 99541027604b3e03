#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/Zorvel_erkl.h"
#include "simulation/drawing.h"
#include "simulation/series.h"

namespace {

// Stands in for the progress window: records what the batch asked of it and
// can be "hidden" (cancelled) at a chosen dispatch.
class FakeProgress : public ProgressHost {
public:
    int hideAtDispatch = 0; // 0: never
    int dispatches = 0;
    bool visible = false;
    std::vector<int> gauge;
    std::vector<uint32_t> seedAtGauge;
    std::vector<std::string> log;

    void ShowProgress() override
    {
        visible = true;
        log.push_back("show");
    }
    void DispatchPendingEvents() override
    {
        ++dispatches;
        if (dispatches == hideAtDispatch)
            visible = false;
    }
    void SetGauge(int percent) override
    {
        gauge.push_back(percent);
        seedAtGauge.push_back(RandomSeed);
    }
    bool ProgressVisible() const override { return visible; }
    void HideProgress() override
    {
        visible = false;
        log.push_back("hide");
    }
};

class FakeViews : public SeriesViews {
public:
    std::vector<std::string> calls;
    void RefreshView() override { calls.push_back("refresh"); }
    void BuildResultsList() override { calls.push_back("results"); }
    void BuildOverview() override { calls.push_back("overview"); }
    void BuildBarChart() override { calls.push_back(ChartShown ? "chart" : "chart-without-flag"); }
};

class Series : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSharedState();
        ModelNo = 2;
        BallCount = 20;
        RedCount = 3;
        NoReplacement = false;
        CurrentView = 1;
        RandomSeed = 31337;
        ResetSeries(views);
        views.calls.clear();
    }

    // The table's invariants after a completed batch, checked from Outcomes.
    void ExpectConsistent()
    {
        std::vector<int> sorted(Outcomes + 1, Outcomes + 1 + RunsDone);
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> distinct = sorted;
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        ASSERT_EQ(DistinctCount, static_cast<int>(distinct.size()));
        double sum = 0;
        for (int x : sorted)
            sum += x;
        EXPECT_EQ(OutcomeSum, sum);
        EXPECT_DOUBLE_EQ(OutcomeMean, sum / RunsDone);
        EXPECT_EQ(FreqValues[0], -1);
        EXPECT_EQ(FreqCounts[0].CumCount, 0);
        for (int j = 1; j <= DistinctCount; ++j) {
            EXPECT_EQ(FreqValues[j], distinct[j - 1]);
            EXPECT_EQ(FreqCounts[j].Count, std::count(sorted.begin(), sorted.end(), distinct[j - 1]));
            EXPECT_EQ(FreqCounts[j].CumCount, FreqCounts[j - 1].CumCount + FreqCounts[j].Count);
        }
        EXPECT_EQ(FreqCounts[DistinctCount].CumCount, RunsDone);
        for (int j = DistinctCount + 1; j <= MaxRuns; ++j) {
            ASSERT_EQ(FreqValues[j], -1);
            ASSERT_EQ(FreqCounts[j].Count, 0);
        }
    }

    void Batch(int runs)
    {
        RequestedRuns = runs;
        BatchStart = RunsDone;
        RunsDone += runs;
        RunBatch(progress, views);
    }

    FakeProgress progress;
    FakeViews views;
};

TEST_F(Series, ResetEmptiesTheTableButNotTheOutcomes)
{
    Outcomes[1] = 42;
    Outcomes[2000] = 7;
    RunsDone = 12;
    OutcomeMean = 3.5;
    OutputLines = {"old"};
    FreqValues[5] = 9;
    FreqCounts[2000] = {4, 4};
    ResetSeries(views);
    for (int j = 0; j <= MaxRuns; ++j) {
        ASSERT_EQ(FreqValues[j], -1);
        ASSERT_EQ(FreqCounts[j].Count, 0);
        ASSERT_EQ(FreqCounts[j].CumCount, 0);
    }
    EXPECT_EQ(DistinctCount, 1);
    EXPECT_EQ(RequestedRuns, 12);
    EXPECT_EQ(BatchStart, 0);
    EXPECT_EQ(OutcomeSum, 0);
    EXPECT_TRUE(OutputLines.empty());
    EXPECT_EQ(Outcomes[1], 42);
    EXPECT_EQ(Outcomes[2000], 7);
    EXPECT_EQ(RunsDone, 12);
    EXPECT_EQ(OutcomeMean, 3.5);
    EXPECT_EQ(views.calls, std::vector<std::string>{"refresh"});
}

TEST_F(Series, FrequencyTableOfTheExample)
{
    const int xs[] = {5, 3, 5, 7, 3, 0};
    RunsDone = 6;
    for (int i = 1; i <= 6; ++i)
        RecordOutcome(i, xs[i - 1]);
    EXPECT_EQ(DistinctCount, 4);
    const int values[] = {0, 3, 5, 7}, counts[] = {1, 2, 2, 1}, cum[] = {1, 3, 5, 6};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(FreqValues[j], values[j - 1]);
        EXPECT_EQ(FreqCounts[j].Count, counts[j - 1]);
    }
    EXPECT_EQ(FreqValues[5], -1);
    FinishBatch(6, views);
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(FreqCounts[j].CumCount, cum[j - 1]);
    EXPECT_DOUBLE_EQ(OutcomeMean, 23.0 / 6);
    ExpectConsistent();
}

TEST_F(Series, FirstOutcomeZeroTakesSlotOne)
{
    EXPECT_EQ(DistinctCount, 1);
    EXPECT_EQ(FreqValues[1], -1);
    RecordOutcome(1, 0);
    EXPECT_EQ(DistinctCount, 1);
    EXPECT_EQ(FreqValues[1], 0);
    EXPECT_EQ(FreqCounts[1].Count, 1);
}

TEST_F(Series, TwoThousandDistinctValuesInDescendingOrder)
{
    RunsDone = 2000;
    for (int i = 1; i <= 2000; ++i)
        RecordOutcome(i, 5000 - i);
    FinishBatch(2000, views);
    EXPECT_EQ(DistinctCount, 2000);
    for (int j = 1; j <= 2000; ++j) {
        ASSERT_EQ(FreqValues[j], 3000 + j - 1);
        ASSERT_EQ(FreqCounts[j].Count, 1);
        ASSERT_EQ(FreqCounts[j].CumCount, j);
    }
    EXPECT_EQ(FreqValues[0], -1);
    ExpectConsistent();
}

TEST_F(Series, CompletedBatchesKeepTheInvariants)
{
    for (int model : {1, 2, 3}) {
        ModelNo = model;
        DrawCount = 8;
        for (bool noRepl : {false, true}) {
            NoReplacement = noRepl;
            RunsDone = 0;
            ResetSeries(views);
            Batch(300);
            ExpectConsistent();
            Batch(137); // a continued batch appends behind the first
            ExpectConsistent();
            EXPECT_EQ(RunsDone, 437);
        }
    }
}

TEST_F(Series, ABatchOfOneSetsTheGaugeTo100BeforeItsExperiment)
{
    const uint32_t seedBefore = RandomSeed;
    Batch(1);
    EXPECT_EQ(progress.gauge, (std::vector<int>{0, 100}));
    EXPECT_EQ(progress.seedAtGauge.back(), seedBefore);
    EXPECT_NE(RandomSeed, seedBefore);
    EXPECT_EQ(progress.log, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(views.calls, std::vector<std::string>{"results"});
}

TEST_F(Series, GaugeCountsUpByIntegerPercent)
{
    Batch(3);
    EXPECT_EQ(progress.gauge, (std::vector<int>{0, 33, 66, 100}));
}

TEST_F(Series, CancelInTheFirstPassKeepsOneConsistentOutcome)
{
    // A continued batch of 10 behind a completed series of 5.
    Batch(5);
    ExpectConsistent();
    views.calls.clear();
    progress.hideAtDispatch = progress.dispatches + 1;
    Batch(10);
    EXPECT_EQ(RunsDone, 6) << "the series keeps exactly the outcomes recorded";
    ExpectConsistent();
    EXPECT_EQ(OutcomeMean, OutcomeSum / 6);
    EXPECT_EQ(views.calls, std::vector<std::string>{"results"}) << "the current view shows what was done";
    EXPECT_FALSE(progress.visible);
}

TEST_F(Series, CancelDuringTheLastExperimentCompletesTheBatch)
{
    progress.hideAtDispatch = 10;
    Batch(10);
    EXPECT_EQ(RunsDone, 10);
    ExpectConsistent();
    EXPECT_EQ(views.calls, std::vector<std::string>{"results"});
}

TEST_F(Series, CompletedBatchRebuildsTheCurrentView)
{
    struct {
        int view;
        const char* call;
        bool chartShown;
    } cases[] = {{1, "results", false}, {2, "overview", false}, {3, "chart", true}, {0, nullptr, false}};
    for (const auto& c : cases) {
        CurrentView = c.view;
        ChartShown = !c.chartShown;
        views.calls.clear();
        RunsDone = 0;
        ResetSeries(views);
        views.calls.clear();
        Batch(4);
        EXPECT_EQ(ChartShown, c.chartShown) << c.view;
        if (c.call)
            EXPECT_EQ(views.calls, std::vector<std::string>{c.call});
        else
            EXPECT_TRUE(views.calls.empty());
    }
}

TEST_F(Series, NothingRunsWithoutModelOrCount)
{
    TrialShown = true;
    ModelNo = 0;
    Batch(5);
    EXPECT_TRUE(progress.log.empty());
    EXPECT_TRUE(TrialShown) << "no model: nothing at all";

    ModelNo = 2;
    RequestedRuns = 0;
    RunBatch(progress, views);
    EXPECT_FALSE(TrialShown);
    EXPECT_TRUE(progress.log.empty());
    EXPECT_TRUE(views.calls.empty());
}

TEST_F(Series, LargeModel1BatchesUseTheApproximationOnlyWhenItApplies)
{
    ModelNo = 1;
    BallCount = 100;
    RedCount = 30;
    DrawCount = 200;
    NoReplacement = false;
    Batch(50);
    EXPECT_TRUE(UseNormalApproximation);
    // Each approximate experiment costs one generator step.
    const uint32_t before = RandomSeed;
    RunsDone = 0;
    ResetSeries(views);
    Batch(7);
    uint32_t expected = before;
    for (int i = 0; i < 7; ++i)
        expected = expected * 134775813u + 1u;
    EXPECT_EQ(RandomSeed, expected);
    NoReplacement = true;
    DrawCount = 100; // without replacement at most the whole box
    Batch(5);
    EXPECT_FALSE(UseNormalApproximation);
}

} // namespace
