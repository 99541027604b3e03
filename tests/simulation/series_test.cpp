/*
 * Checks that a series keeps its frequency table, cumulative counts, sum and mean in step with its
 * outcomes, and that running a batch through a lesson leaves them so. The plain tests record
 * outcomes straight into a series; the fixture's tests call RunBatch with a lesson and a fake
 * progress window, while a subscribed observer notes what the lesson tells. Both kinds end in one
 * shared check that recomputes the table from the raw outcomes. That check needs a finished
 * series, so outcomes recorded by hand must be followed by Finish before it is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "model/model.h"
#include "simulation/batch.h"
#include "simulation/drawing.h"
#include "simulation/series.h"
#include "test_models.h"

// Failure messages name the change.
void PrintTo(LessonChange change, std::ostream* out)
{
    // The enum value is the index here, so the names must stand in the order of the enum's values,
    // and a value without a name would read past the end of the array.
    const char* const names[] = {"ModelChosen", "BatchEnded", "TrialRun", "Heading", "Opened", "Typed"};
    *out << names[static_cast<int>(change)];
}

namespace {

// The table's invariants of a finished series, checked from its outcomes.
void ExpectConsistent(const Series& series)
{
    // Works on a sorted copy, because the order of the outcomes is itself part of the series. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    std::vector<int> sorted = series.Outcomes();
    ASSERT_EQ(static_cast<int>(sorted.size()), series.Size());
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> distinct = sorted;
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    ASSERT_EQ(series.DistinctCount(), static_cast<int>(distinct.size()));
    double sum = 0;
    for (int x : series.Outcomes()) // in the order they came, as the series adds them
        sum += x;
    // The sum is compared exactly, which holds because whole numbers of this size add without
    // rounding in a double; the mean is a quotient and gets a few units of rounding leeway.
    EXPECT_EQ(series.Sum(), sum);
    EXPECT_DOUBLE_EQ(series.Mean(), sum / series.Size());
    // Slot 0 is a fixed zero in front of the table, so that the recurrence below also holds for j
    // = 1.
    EXPECT_EQ(series.CumCount(0), 0);
    for (int j = 1; j <= series.DistinctCount(); ++j) {
        // Slots count from 1, the vector from 0. For the outcomes 5, 3, 5, 7, 3, 0, slot 2 holds
        // the value 3 with count 2 and cumulative count 1 + 2 = 3.
        EXPECT_EQ(series.Value(j), distinct[j - 1]);
        EXPECT_EQ(series.Count(j), std::count(sorted.begin(), sorted.end(), distinct[j - 1]));
        EXPECT_EQ(series.CumCount(j), series.CumCount(j - 1) + series.Count(j));
        EXPECT_EQ(series.Entry(j), (FreqEntry{series.Value(j), series.Count(j), series.CumCount(j)}));
    }
    EXPECT_EQ(series.CumCount(series.DistinctCount()), series.Size());
    EXPECT_EQ(static_cast<int>(series.Table().size()), series.DistinctCount());
}

// Stands in for the progress window: records what the batch asked of it and
// can be "hidden" (cancelled) at a chosen dispatch.
class FakeProgress : public ProgressHost {
public:
    explicit FakeProgress(const Lesson& lesson) : m_lesson(lesson) {}
    // Compared with the running total of dispatches, which is not reset between batches: to cancel
    // a later batch, add to the count reached so far.
    int hideAtDispatch = 0; // 0: never
    int dispatches = 0;
    bool visible = false;
    std::vector<int> gauge;
    // Runs parallel to the gauge list: entry i is the generator's state when gauge value i was
    // set, which shows whether an experiment had already drawn by then.
    std::vector<uint32_t> stateAtGauge;
    std::vector<std::string> log;

    void ShowProgress() override
    {
        visible = true;
        log.push_back("show");
    }
    void DispatchPendingEvents() override
    {
        // Counted before the comparison, so the first dispatch is number 1 and a setting of 0 can
        // never match.
        ++dispatches;
        if (dispatches == hideAtDispatch)
            visible = false;
    }
    void SetGauge(int percent) override
    {
        gauge.push_back(percent);
        stateAtGauge.push_back(m_lesson.RandomSource().State());
    }
    bool ProgressVisible() const override { return visible; }
    void HideProgress() override
    {
        visible = false;
        log.push_back("hide");
    }

private:
    const Lesson& m_lesson;
};

// What the windows that follow the lesson would hear, and whether the series
// was finished when they heard of a batch.
struct Notices {
    explicit Notices(const Lesson& lesson) : m_lesson(lesson) {}
    std::vector<LessonChange> seen;
    std::vector<bool> finishedWhenTold;
    LessonObserver Observer()
    {
        // The callback keeps a pointer to this object, which must therefore stay in place for as
        // long as the subscription lives.
        return [this](LessonChange c) {
            seen.push_back(c);
            const Series& s = m_lesson.CurrentSeries();
            // An empty series is as it should be when the lesson says it has none. The emptiness
            // is tested first, which also keeps the division by the size away from zero.
            finishedWhenTold.push_back(s.Empty() ? m_lesson.HasSeries() == false
                                                 : s.CumCount(s.DistinctCount()) == s.Size() &&
                                                       s.Mean() == s.Sum() / s.Size() && m_lesson.HasSeries());
        };
    }

private:
    const Lesson& m_lesson;
};

// Comparing the whole list with this also fails on a second notice or one of another kind.
const std::vector<LessonChange> OneBatch = {LessonChange::BatchEnded};

class SeriesRun : public ::testing::Test {
protected:
    SeriesRun()
    {
        // The observer is already subscribed when this body runs, so whatever the choice of model
        // told is cleared and each test starts with empty lists.
        lesson.ChooseModel(Box(2, 20, 3, 0, false));
        notices.seen.clear();
        notices.finishedWhenTold.clear();
    }

    // Appends a batch to the series, as "Fortsæt" does; returns the recorded count.
    int Batch(int runs) { return RunBatch(lesson, runs, progress); }

    // The order of these members matters: the later ones refer to the earlier ones, and
    // destruction in reverse ends the subscription before the observer and the lesson go.
    Lesson lesson{Generator(31337)};
    FakeProgress progress{lesson};
    Notices notices{lesson};
    LessonSubscription subscription{lesson, notices.Observer()};
};

TEST(Series, ClearEmptiesTheOutcomesTheTableAndTheSums)
{
    Series s = Series::FromOutcomes({42, 7, 7, 3});
    ASSERT_EQ(s.DistinctCount(), 3);
    s.Clear();
    EXPECT_TRUE(s.Empty());
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.DistinctCount(), 0);
    EXPECT_EQ(s.CumCount(0), 0);
    EXPECT_EQ(s.Sum(), 0);
    // The mean of no outcomes is defined as 0, not the result of 0 / 0.
    EXPECT_EQ(s.Mean(), 0);
    EXPECT_EQ(s, Series());
}

// A new run or a repeat starts from an empty series; "Gentag" reads the
// number to repeat before it empties the series.
TEST_F(SeriesRun, EmptyingTheLessonsSeriesTakesItAway)
{
    ASSERT_EQ(Batch(12), 12);
    ASSERT_TRUE(lesson.HasSeries());
    const int repeatCount = lesson.CurrentSeries().Size();
    notices.seen.clear();
    lesson.EmptySeries();
    EXPECT_EQ(repeatCount, 12);
    EXPECT_TRUE(lesson.CurrentSeries().Empty());
    EXPECT_EQ(lesson.CurrentSeries().DistinctCount(), 0);
    EXPECT_EQ(lesson.CurrentSeries().Sum(), 0);
    EXPECT_FALSE(lesson.HasSeries());
    EXPECT_EQ(lesson.Source(), SeriesSource::Drawn);
    EXPECT_TRUE(notices.seen.empty()) << "the batch or the lack of a count tells what came of it";
    ASSERT_EQ(Batch(repeatCount), 12);
    ExpectConsistent(lesson.CurrentSeries());
}

TEST(Series, FrequencyTableOfTheExample)
{
    Series s;
    for (int x : {5, 3, 5, 7, 3, 0})
        s.Record(x);
    EXPECT_EQ(s.Size(), 6);
    EXPECT_EQ(s.DistinctCount(), 4);
    const int values[] = {0, 3, 5, 7}, counts[] = {1, 2, 2, 1}, cum[] = {1, 3, 5, 6};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(s.Value(j), values[j - 1]);
        EXPECT_EQ(s.Count(j), counts[j - 1]);
    }
    EXPECT_EQ(s.Table().size(), 4u);
    // Values and counts are right while recording; the cumulative counts and the mean are read
    // only after this call. Here the counts 1, 2, 2, 1 add up to 1, 3, 5, 6, and the mean is 23 /
    // 6.
    s.Finish();
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(s.CumCount(j), cum[j - 1]);
    EXPECT_DOUBLE_EQ(s.Mean(), 23.0 / 6);
    EXPECT_EQ(s.Outcomes(), (std::vector<int>{5, 3, 5, 7, 3, 0}));
    ExpectConsistent(s);
    EXPECT_EQ(s, Series::FromOutcomes({5, 3, 5, 7, 3, 0}));
    EXPECT_NE(s, Series::FromOutcomes({0, 3, 3, 5, 5, 7})) << "the order of the outcomes is part of the series";
}

TEST(Series, FirstOutcomeZeroTakesSlotOne)
{
    Series s;
    EXPECT_EQ(s.DistinctCount(), 0);
    EXPECT_TRUE(s.Empty());
    // Zero is an outcome like any other and must get a slot of its own, not pass for an unused
    // one.
    s.Record(0);
    EXPECT_EQ(s.DistinctCount(), 1);
    EXPECT_EQ(s.Value(1), 0);
    EXPECT_EQ(s.Count(1), 1);
    EXPECT_FALSE(s.Empty());
}

TEST(Series, TwoThousandDistinctValuesInDescendingOrder)
{
    Series s;
    // Each value is smaller than all before it, so each belongs in front of the whole table. The
    // values run from 4999 down to 3000, which puts 3000 in slot 1 and 4999 in slot 2000; the
    // numbers below rest on MaxRuns being 2000.
    for (int i = 1; i <= MaxRuns; ++i)
        s.Record(5000 - i);
    s.Finish();
    EXPECT_EQ(s.DistinctCount(), 2000);
    for (int j = 1; j <= 2000; ++j) {
        ASSERT_EQ(s.Value(j), 3000 + j - 1);
        ASSERT_EQ(s.Count(j), 1);
        ASSERT_EQ(s.CumCount(j), j);
    }
    EXPECT_EQ(s.CumCount(0), 0);
    ExpectConsistent(s);
}

TEST_F(SeriesRun, CompletedBatchesKeepTheInvariants)
{
    for (int model : {1, 2, 3}) {
        for (bool noRepl : {false, true}) {
            SCOPED_TRACE(std::to_string(model) + (noRepl ? " without" : " with"));
            lesson.ChooseModel(Box(model, 20, 3, 8, noRepl));
            // Choosing a model leaves the recorded outcomes standing, so without this the next
            // round would append behind the last one's 437.
            lesson.EmptySeries();
            EXPECT_EQ(Batch(300), 300);
            ExpectConsistent(lesson.CurrentSeries());
            // A copy, since the next batch changes the vector it is compared with.
            const std::vector<int> first = lesson.CurrentSeries().Outcomes();
            EXPECT_EQ(Batch(137), 137); // a continued batch appends behind the first
            ExpectConsistent(lesson.CurrentSeries());
            EXPECT_EQ(lesson.CurrentSeries().Size(), 437);
            const std::vector<int>& all = lesson.CurrentSeries().Outcomes();
            EXPECT_TRUE(std::equal(first.begin(), first.end(), all.begin()));
        }
    }
}

TEST_F(SeriesRun, ABatchOfOneSetsTheGaugeTo100BeforeItsExperiment)
{
    const uint32_t stateBefore = lesson.RandomSource().State();
    Batch(1);
    EXPECT_EQ(progress.gauge, (std::vector<int>{0, 100}));
    // The generator has not moved when the gauge reaches 100, so the gauge is set before the
    // experiment draws.
    EXPECT_EQ(progress.stateAtGauge.back(), stateBefore);
    EXPECT_NE(lesson.RandomSource().State(), stateBefore);
    EXPECT_EQ(progress.log, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(notices.seen, OneBatch);
}

TEST_F(SeriesRun, GaugeCountsUpByIntegerPercent)
{
    Batch(3);
    // The percentages are cut, not rounded: 100 / 3 gives 33 and 200 / 3 gives 66.
    EXPECT_EQ(progress.gauge, (std::vector<int>{0, 33, 66, 100}));
}

TEST_F(SeriesRun, CancelInTheFirstPassKeepsOneConsistentOutcome)
{
    // A continued batch of 10 behind a completed series of 5.
    Batch(5);
    ExpectConsistent(lesson.CurrentSeries());
    notices.seen.clear();
    notices.finishedWhenTold.clear();
    // The first dispatch of the coming batch, counted on from those of the batch of 5.
    progress.hideAtDispatch = progress.dispatches + 1;
    // The experiment under way when the window is hidden still counts, so one outcome is recorded
    // and the series grows from 5 to 6.
    EXPECT_EQ(Batch(10), 1);
    const Series& s = lesson.CurrentSeries();
    EXPECT_EQ(s.Size(), 6) << "the series keeps exactly the outcomes recorded";
    ExpectConsistent(s);
    EXPECT_EQ(s.Mean(), s.Sum() / 6);
    EXPECT_EQ(notices.seen, OneBatch) << "the windows are told of what was done";
    EXPECT_EQ(notices.finishedWhenTold, std::vector<bool>{true});
    EXPECT_FALSE(progress.visible);
}

TEST_F(SeriesRun, CancelDuringTheLastExperimentCompletesTheBatch)
{
    // The dispatch count starts at 0 in a new fixture, so this is the tenth dispatch of the batch;
    // hiding the window then must not cost an outcome.
    progress.hideAtDispatch = 10;
    EXPECT_EQ(Batch(10), 10);
    EXPECT_EQ(lesson.CurrentSeries().Size(), 10);
    ExpectConsistent(lesson.CurrentSeries());
    EXPECT_EQ(notices.seen, OneBatch);
}

// The windows rebuild their views on the notice: each batch is told once,
// with the series finished and on show.
TEST_F(SeriesRun, ACompletedBatchIsToldOnceWithTheSeriesFinished)
{
    for (int runs : {4, 1, 2000}) {
        SCOPED_TRACE(runs);
        lesson.EmptySeries();
        notices.seen.clear();
        notices.finishedWhenTold.clear();
        EXPECT_EQ(Batch(runs), runs);
        EXPECT_EQ(notices.seen, OneBatch);
        EXPECT_EQ(notices.finishedWhenTold, std::vector<bool>{true});
    }
}

TEST_F(SeriesRun, NothingRunsWithoutModelOrCount)
{
    Batch(5);
    // Copies of the series and the generator, so that the comparisons below would show any outcome
    // added or any step drawn.
    const Series before = lesson.CurrentSeries();
    const Generator generatorBefore = lesson.RandomSource();
    progress.log.clear();
    notices.seen.clear();

    lesson.ChooseModel(Model{}); // no model: nothing runs, but the batch asked for is told
    notices.seen.clear();
    EXPECT_EQ(Batch(5), 0);
    EXPECT_TRUE(progress.log.empty());
    EXPECT_EQ(lesson.CurrentSeries(), before);
    EXPECT_EQ(lesson.RandomSource(), generatorBefore);
    EXPECT_EQ(notices.seen, OneBatch);

    // A valid model again, so that the zero count alone is what stops the next batch.
    lesson.ChooseModel(Box(2, 20, 3, 0, false));
    notices.seen.clear();
    EXPECT_EQ(Batch(0), 0);
    EXPECT_TRUE(progress.log.empty());
    EXPECT_TRUE(notices.seen.empty()) << "a batch given no count changes nothing";
    EXPECT_EQ(lesson.CurrentSeries(), before);
    EXPECT_EQ(lesson.RandomSource(), generatorBefore);
}

// The step count tells the two ways apart: an approximate experiment costs
// exactly one generator step, a drawn one a step per ball at least.
TEST_F(SeriesRun, LargeModel1BatchesUseTheApproximationOnlyWhenItApplies)
{
    // Counts the steps by walking the generator from its state before the batch until it meets the
    // state after it. An unmoved generator gives 0, and the count is right as long as a batch
    // takes fewer steps than the generator's period.
    const auto stepsOf = [this](int runs) {
        const uint32_t before = lesson.RandomSource().State();
        Batch(runs);
        uint64_t steps = 0;
        for (uint32_t s = before; s != lesson.RandomSource().State(); s = Generator::Next(s))
            ++steps;
        return steps;
    };
    const Model approximated = Box(1, 100, 30, 200, false);
    ASSERT_TRUE(NormalApproximationApplies(approximated));
    lesson.ChooseModel(approximated);
    EXPECT_EQ(stepsOf(50), 50u);
    lesson.EmptySeries();
    EXPECT_EQ(stepsOf(7), 7u);
    ExpectConsistent(lesson.CurrentSeries());
    // With 200 balls drawn an outcome must lie in 0 to 200, although a normal distribution has no
    // such bounds.
    for (int x : lesson.CurrentSeries().Outcomes()) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 200);
    }

    const Model drawn = Box(1, 100, 30, 100, true); // without replacement at most the whole box
    ASSERT_FALSE(NormalApproximationApplies(drawn));
    lesson.ChooseModel(drawn);
    // Five experiments of 100 balls take at least 5 * 100 = 500 steps; more are allowed.
    EXPECT_GE(stepsOf(5), 500u);
    // Only the last five outcomes belong to this model. The series still holds the 7 approximated
    // ones, so its size is 12 and the loop reads outcomes 8 to 12, counted from 1.
    for (int i = lesson.CurrentSeries().Size() - 4; i <= lesson.CurrentSeries().Size(); ++i)
        EXPECT_EQ(lesson.CurrentSeries().Outcome(i), 30) << "every ball drawn: every red one among them";
}

} // namespace
