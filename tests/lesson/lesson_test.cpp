/*
 * Runs a Lesson through model choices, batches, trials, headings, saving and opening, and checks
 * both its state and what it announces. A Recorder subscribed to the lesson collects the changes
 * in order, and Progress stands in for the window that RunBatch reports to and that can cancel it.
 * Generators start from fixed seeds where draws are compared, so two lessons can be matched draw
 * for draw. Saved() supplies one filled-in LessonContent for the tests of opening.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "lesson/lessonfile.h"
#include "simulation/batch.h"
#include "simulation/drawing.h"
#include "simulation/trial.h"
#include "test_models.h"

namespace {

// A progress window that is never cancelled, or is cancelled after a number
// of experiments.
class Progress : public ProgressHost {
public:
    explicit Progress(int cancelAfter = -1) : m_cancelAfter(cancelAfter) {}
    void ShowProgress() override { m_visible = true; }
    void DispatchPendingEvents() override
    {
        // The old count is compared before it goes up, so with 12 the first twelve calls pass and
        // the thirteenth hides the window. The default of -1 fails the first test and is never
        // counted. The count is not reset by ShowProgress(), so one object cancels at most once.
        if (m_cancelAfter >= 0 && m_dispatched++ == m_cancelAfter)
            m_visible = false;
    }
    void SetGauge(int) override {}
    // The flag is the only sign of a cancel: DispatchPendingEvents() clears it and the caller
    // finds out here.
    bool ProgressVisible() const override { return m_visible; }
    void HideProgress() override { m_visible = false; }

private:
    int m_cancelAfter;
    int m_dispatched = 0;
    bool m_visible = false;
};

// The lambda from Observer() holds a pointer to this object, so a Recorder must stay in place and
// outlive its subscription. The tests declare it first, which means it is destroyed last.
struct Recorder {
    std::vector<LessonChange> seen;
    LessonObserver Observer()
    {
        return [this](LessonChange c) { seen.push_back(c); };
    }
};

TEST(Lesson, EveryChangeIsAnnouncedToEveryObserverInOrder)
{
    Lesson lesson(Generator(7));
    Recorder first, second;
    LessonSubscription a(lesson, first.Observer());
    LessonSubscription b(lesson, second.Observer());

    lesson.ChooseModel(Box(2, 10, 2, 0, false));
    Progress progress;
    // Five experiments make one BatchEnded, not five changes.
    RunBatch(lesson, 5, progress);
    lesson.SetHeading("7.b");
    // The trial draws from the lesson's own generator, and ShowTrial() hands the result to the
    // lesson, giving the single TrialRun below.
    lesson.ShowTrial(RunTrial(lesson.CurrentModel(), lesson.RandomSource()));

    const std::vector<LessonChange> expected = {LessonChange::ModelChosen, LessonChange::BatchEnded,
                                                LessonChange::Heading, LessonChange::TrialRun};
    EXPECT_EQ(first.seen, expected);
    EXPECT_EQ(second.seen, expected);
}

TEST(Lesson, AnObserverThatLeftHearsNothing)
{
    Lesson lesson;
    Recorder r;
    {
        // The subscription lasts only for this block, so the heading below is set after it has
        // ended.
        LessonSubscription s(lesson, r.Observer());
    }
    lesson.SetHeading("x");
    EXPECT_TRUE(r.seen.empty());
}

TEST(Lesson, AHoldDeliversOnlyTheLastChangeWhenTheOutermostHoldEnds)
{
    Lesson lesson;
    Recorder r;
    LessonSubscription s(lesson, r.Observer());
    {
        LessonNoticeHold outer(lesson);
        {
            // The inner hold ends first, and the check after its block shows that this alone
            // releases nothing.
            LessonNoticeHold inner(lesson);
            lesson.ChooseModel(Box(1, 20, 6, 8, true));
            lesson.SetHeading("heading");
        }
        EXPECT_TRUE(r.seen.empty());
    }
    // Two changes were made, but only the later one is delivered. The ModelChosen before it is
    // never heard.
    EXPECT_EQ(r.seen, std::vector<LessonChange>{LessonChange::Heading});
}

TEST(Lesson, AnUnchangedHeadingIsNotAnnounced)
{
    Lesson lesson;
    // Set before the Recorder subscribes, so only the second, equal heading could be heard.
    lesson.SetHeading("A");
    Recorder r;
    LessonSubscription s(lesson, r.Observer());
    lesson.SetHeading("A");
    EXPECT_TRUE(r.seen.empty());
    EXPECT_EQ(lesson.Heading(), "A");
}

TEST(Lesson, ModelChoiceAndTrialTakeTheSeriesAwayButKeepItsCount)
{
    Lesson lesson(Generator(20261215u));
    lesson.ChooseModel(Box(1, 20, 6, 8, true));
    Progress progress;
    ASSERT_EQ(RunBatch(lesson, 30, progress), 30);
    EXPECT_TRUE(lesson.HasSeries());

    lesson.ShowTrial(RunTrial(lesson.CurrentModel(), lesson.RandomSource()));
    EXPECT_FALSE(lesson.HasSeries());
    EXPECT_EQ(lesson.CurrentSeries().Size(), 30); // what "Gentag" would repeat

    // The return value counts this batch alone, not the whole series.
    ASSERT_EQ(RunBatch(lesson, 10, progress), 10);
    lesson.ChooseModel(Box(3, 5, 5, 0, false));
    EXPECT_FALSE(lesson.HasSeries());
}

TEST(Lesson, ABatchContinuesTheSeriesAndACancelKeepsWhatWasDrawn)
{
    Lesson lesson(Generator(1));
    lesson.ChooseModel(Box(2, 10, 1, 0, false));
    Progress whole;
    RunBatch(lesson, 40, whole);
    Progress cancelled(12);
    // Twelve calls pass and the thirteenth cancels, after its experiment has been drawn. Those 13
    // are kept and join the 40 from before, which makes 53.
    EXPECT_EQ(RunBatch(lesson, 100, cancelled), 13);
    EXPECT_EQ(lesson.CurrentSeries().Size(), 53);
    EXPECT_TRUE(lesson.HasSeries());

    // Unlike a trial or a new model, this removes the outcomes as well, so the size is gone along
    // with the series.
    lesson.EmptySeries();
    EXPECT_TRUE(lesson.CurrentSeries().Empty());
    EXPECT_FALSE(lesson.HasSeries());
}

TEST(Lesson, AModelThatCannotEndRunsNothingButTheBatchIsStillAnnounced)
{
    Lesson lesson(Generator(1));
    lesson.ChooseModel(Box(1, 5, 2, 6, true)); // six of five balls without replacement
    // Subscribed after the model is chosen, so the only change left to hear is the end of the
    // batch.
    Recorder r;
    LessonSubscription s(lesson, r.Observer());
    Progress progress;
    EXPECT_EQ(RunBatch(lesson, 10, progress), 0);
    EXPECT_TRUE(lesson.CurrentSeries().Empty());
    // Still the seed, so the generator was not advanced by experiments that could not be run.
    EXPECT_EQ(lesson.RandomSource().State(), 1u);
    EXPECT_EQ(r.seen, std::vector<LessonChange>{LessonChange::BatchEnded});
}

// Copying the generator copies its future: two lessons with the same model
// and generator state draw the same series.
TEST(Lesson, TheSameGeneratorStateGivesTheSameSeries)
{
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const Model model = Box(number, 50, 5, 20, number != 1);
        Lesson a(Generator(99)), b(Generator(99));
        a.ChooseModel(model);
        b.ChooseModel(model);
        Progress p1, p2;
        RunBatch(a, 200, p1);
        // A copy, so it keeps the state just after a's batch however much a draws later.
        const Generator saved = a.RandomSource();
        RunBatch(b, 200, p2);
        EXPECT_EQ(a.CurrentSeries(), b.CurrentSeries());
        EXPECT_EQ(saved, b.RandomSource());

        Generator copy = saved;
        // A reference, so drawing through it moves the lesson's own generator, while copy moves
        // apart from it. The same outcome and the same state afterwards show that the two had one
        // future.
        Generator& live = a.RandomSource();
        EXPECT_EQ(ExperimentModel3(model, copy), ExperimentModel3(model, live));
        EXPECT_EQ(copy, live);
    }
}

// A lesson opened from its saved file goes on with exactly the experiments
// the unsaved one would have had: the same series after 100 more, the same
// generator state after them.
struct ContinuationCase {
    const char* name;
    Model model;
};

// GoogleTest finds this by the type's namespace and prints the name in its messages. Without it
// the parameter would appear as raw bytes.
void PrintTo(const ContinuationCase& c, std::ostream* os) { *os << c.name; }

class LessonOpenedFromItsFile : public testing::TestWithParam<ContinuationCase> {};

TEST_P(LessonOpenedFromItsFile, ContinuesWithTheSameExperiments)
{
    Lesson unsaved(Generator(20261215u));
    unsaved.ChooseModel(GetParam().model);
    unsaved.SetHeading("Klasse 7.b");
    Progress before;
    ASSERT_EQ(RunBatch(unsaved, 150, before), 150);

    const LessonFileReading reading = ReadLessonFile(WriteLessonFile(unsaved.Content()));
    // Content has to be there before it is dereferenced below, and if it is not, Problem goes into
    // the message.
    ASSERT_TRUE(reading.Content) << reading.Problem;
    // Seeded differently from the unsaved lesson, so the equal draws below can only come from the
    // state stored in the file.
    Lesson opened(Generator(1));
    opened.Open(*reading.Content);
    EXPECT_EQ(opened.CurrentModel(), unsaved.CurrentModel());
    EXPECT_EQ(opened.CurrentSeries(), unsaved.CurrentSeries());
    EXPECT_TRUE(opened.HasSeries());
    EXPECT_EQ(opened.Heading(), "Klasse 7.b");

    Progress p1, p2;
    ASSERT_EQ(RunBatch(unsaved, 100, p1), 100);
    ASSERT_EQ(RunBatch(opened, 100, p2), 100);
    // The 150 experiments read from the file plus the 100 drawn since.
    EXPECT_EQ(opened.CurrentSeries().Size(), 250);
    EXPECT_EQ(opened.CurrentSeries(), unsaved.CurrentSeries());
    EXPECT_EQ(opened.RandomSource(), unsaved.RandomSource());
}

INSTANTIATE_TEST_SUITE_P(
    Models, LessonOpenedFromItsFile,
    testing::Values(ContinuationCase{"ModelOneWithoutReplacement", DialogBox(1, 20, 6, 8, true)},
                    ContinuationCase{"ModelOneNormalApproximation", DialogBox(1, 1000, 300, 400, false)},
                    ContinuationCase{"ModelTwoWithReplacement", DialogBox(2, 50, 3, 0, false)},
                    ContinuationCase{"ModelThreeWithoutReplacement", DialogBox(3, 40, 7, 0, true)}),
    [](const auto& info) { return std::string(info.param.name); });

// A series taken off the page never returns: what is saved then is the
// lesson without it, which opens again.
TEST(Lesson, ContentHoldsNoSeriesOnceItIsTakenOff)
{
    struct Path {
        const char* name;
        std::function<void(Lesson&)> takeOff;
    };
    // Each way of taking the series off gets a fresh lesson in the loop, so that none of them can
    // lean on the one before.
    const Path paths[] = {
        {"another model", [](Lesson& l) { l.ChooseModel(DialogBox(2, 10, 9, 0, true)); }},
        {"a trial run", [](Lesson& l) { l.ShowTrial(RunTrial(l.CurrentModel(), l.RandomSource())); }},
        {"a new run without experiments", [](Lesson& l) { l.EmptySeries(); }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        Lesson lesson(Generator(11));
        lesson.ChooseModel(DialogBox(1, 20, 6, 8, false));
        // Typed outcomes put a series in place without a batch, so no Progress is needed.
        lesson.TypeSeries({8, 8, 7});
        path.takeOff(lesson);
        const LessonContent content = lesson.Content();
        EXPECT_FALSE(content.HasSeries);
        // A trial leaves the size of the old series in the lesson, but its outcomes must not reach
        // the saved content.
        EXPECT_TRUE(content.Outcomes.empty());
        const LessonFileReading reading = ReadLessonFile(WriteLessonFile(content));
        ASSERT_TRUE(reading.Content) << reading.Problem;
        EXPECT_EQ(*reading.Content, content);
    }
}

LessonContent Saved()
{
    LessonContent c;
    c.CurrentModel = Box(3, 12, 4, 0, false);
    c.Heading = "Opgave 3";
    c.Outcomes = {9, 4, 17};
    c.HasSeries = true;
    c.Source = SeriesSource::Typed;
    // Above the largest signed 32-bit number, 2147483647, so a state passed through a signed int
    // on the way would not come back the same.
    c.GeneratorState = 4000000000u;
    c.View = {ResultsPage::BarChart, true, true};
    return c;
}

TEST(Lesson, OpeningReplacesEverythingSavedAndIsAnnouncedOnce)
{
    Lesson lesson(Generator(5));
    lesson.ChooseModel(Box(1, 20, 6, 8, true));
    lesson.SetHeading("Før");
    Progress progress;
    RunBatch(lesson, 20, progress);
    // Puts a trial in place, so that the check at the end has something for Open() to clear.
    lesson.ShowTrial(RunTrial(lesson.CurrentModel(), lesson.RandomSource()));
    ASSERT_NE(ModelNumber(lesson.LastTrial().Kind), 0);
    Recorder r;
    LessonSubscription s(lesson, r.Observer());

    lesson.Open(Saved());

    // Model, heading, series and generator are all replaced, yet no ModelChosen or Heading is
    // heard beside the one Opened.
    EXPECT_EQ(r.seen, std::vector<LessonChange>{LessonChange::Opened});
    EXPECT_EQ(lesson.CurrentModel(), Saved().CurrentModel);
    EXPECT_EQ(lesson.Heading(), "Opgave 3");
    EXPECT_EQ(lesson.CurrentSeries(), Series::FromOutcomes({9, 4, 17}, SeriesSource::Typed));
    // 9, 4 and 17 add up to 30 over three outcomes, so the mean is exactly 10 and can be compared
    // without a tolerance.
    EXPECT_EQ(lesson.CurrentSeries().Mean(), 10.0);
    EXPECT_TRUE(lesson.HasSeries());
    EXPECT_EQ(lesson.Source(), SeriesSource::Typed);
    EXPECT_EQ(lesson.RandomSource().State(), 4000000000u);
    EXPECT_EQ(ModelNumber(lesson.LastTrial().Kind), 0); // the trial was of the model before
}

TEST(Lesson, ItsContentIsWhatOpeningTakesExceptTheViewWhichIsTheWindows)
{
    Lesson lesson;
    lesson.Open(Saved());
    LessonContent expected = Saved();
    // Open() is given a view but Content() returns a default one, so the expected value is reset
    // here before the whole is compared.
    expected.View = LessonView();
    EXPECT_EQ(lesson.Content(), expected);
}

TEST(Lesson, OpeningUnderAHoldIsAnnouncedWhenTheHoldEnds)
{
    Lesson lesson;
    Recorder r;
    LessonSubscription s(lesson, r.Observer());
    {
        LessonNoticeHold hold(lesson);
        lesson.Open(Saved());
        EXPECT_TRUE(r.seen.empty());
    }
    EXPECT_EQ(r.seen, std::vector<LessonChange>{LessonChange::Opened});
}

} // namespace
