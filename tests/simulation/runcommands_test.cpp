// The run commands as the run control decides them, driven through the core
// alone as either front end drives them: what each command asks, what its
// batch does with the series, and which commands are on afterwards.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "simulation/batch.h"
#include "simulation/commands.h"
#include "simulation/generator.h"
#include "simulation/runcontrol.h"
#include "test_models.h"

namespace {

// The tool buttons' states as the command table leaves them.
struct ButtonStates {
    std::array<bool, CommandCount> on{};
    void Apply(CommandRow row)
    {
        for (const CommandCell& cell : CellsOf(row))
            if (cell.Part != Reach::MenuItems)
                on[static_cast<size_t>(cell.Which)] = cell.On;
    }
    bool operator[](Command c) const { return on[static_cast<size_t>(c)]; }
};

class StopAfter : public ProgressHost {
public:
    explicit StopAfter(int experiments) : m_stopAfter(experiments) {}
    void ShowProgress() override { m_visible = true; }
    void DispatchPendingEvents() override
    {
        if (m_stopAfter > 0 && ++m_done == m_stopAfter)
            m_visible = false;
    }
    void SetGauge(int) override {}
    bool ProgressVisible() const override { return m_visible; }
    void HideProgress() override { m_visible = false; }

private:
    int m_stopAfter;
    int m_done = 0;
    bool m_visible = false;
};

// One command: the count typed in its dialog (nothing: closed without one)
// and a cancel after some experiments (0: never).
struct GivenCommand {
    RunCommand command;
    std::optional<int> count;
    int cancelAfter = 0;
};

// The steps a front end takes for a run command, all decided by the core.
void Give(Lesson& lesson, ButtonStates& buttons, const GivenCommand& c)
{
    const RunStart start = StartOf(c.command, lesson.CurrentSeries());
    if (start.Refused)
        return;
    if (start.Ask) {
        ASSERT_TRUE(!c.count || ReadCount(std::to_string(*c.count), start.Limit).State == CountInput::Accepted)
            << "the dialog refuses " << *c.count << " above " << start.Limit;
    }
    const RunBatchPlan plan = PlanOf(c.command, start.Ask ? c.count : std::nullopt, lesson.CurrentSeries());
    if (!plan.Runs)
        return;
    if (plan.EmptiesSeries)
        lesson.EmptySeries();
    StopAfter progress(c.cancelAfter);
    RunBatch(lesson, plan.Count, progress);
    for (CommandRow row : RowsAfterBatch(c.command, lesson.CurrentSeries()))
        buttons.Apply(row);
}

struct SessionCase {
    const char* name;
    std::vector<GivenCommand> commands;
    int size;       // experiments in the series afterwards
    bool continues; // "Fortsæt" on
    bool repeats;   // "Gentag" on
};

class RunCommands : public ::testing::TestWithParam<SessionCase> {};

TEST_P(RunCommands, LeaveTheSeriesAndTheCommands)
{
    const SessionCase& c = GetParam();
    Lesson lesson{Generator(4711)};
    lesson.ChooseModel(Box(2, 10, 3, 0, false));
    ButtonStates buttons;
    buttons.Apply(CommandRow::ValidModel);
    for (const GivenCommand& command : c.commands)
        Give(lesson, buttons, command);
    EXPECT_EQ(lesson.CurrentSeries().Size(), c.size);
    EXPECT_EQ(buttons[Command::Continue], c.continues);
    EXPECT_EQ(buttons[Command::Repeat], c.repeats);
}

const RunCommand New = RunCommand::NewRun, Continue = RunCommand::Continue, Repeat = RunCommand::Repeat;

INSTANTIATE_TEST_SUITE_P(
    Sessions, RunCommands,
    ::testing::Values(SessionCase{"NewRun", {{New, 50}}, 50, true, true},
                      SessionCase{"NewRunWithoutCountRunsNothing", {{New, std::nullopt}}, 0, false, false},
                      SessionCase{"NewRunWithoutCountKeepsTheSeries", {{New, 40}, {New, std::nullopt}}, 40, true, true},
                      // A full series leaves nothing to continue, on every path to it.
                      SessionCase{"NewRunOf2000", {{New, 2000}}, 2000, false, true},
                      SessionCase{"NewRunOf1999", {{New, 1999}}, 1999, true, true},
                      SessionCase{"ContinuedTo2000", {{New, 1990}, {Continue, 10}}, 2000, false, true},
                      SessionCase{"RepeatOf2000", {{New, 2000}, {Repeat, std::nullopt}}, 2000, false, true},
                      SessionCase{"ContinueWithoutCountOnAFullSeries", {{New, 2000}, {Continue, std::nullopt}}, 2000,
                                  false, true},
                      // Cancelled short of 2000: there is room to continue.
                      SessionCase{"NewRunOf2000Cancelled", {{New, 2000, 100}}, 100, true, true},
                      SessionCase{"ContinueTo2000Cancelled", {{New, 1990}, {Continue, 10, 5}}, 1995, true, true},
                      SessionCase{"RepeatRunsTheWholeSeries", {{New, 50}, {Continue, 30}, {Repeat, std::nullopt}}, 80, true, true}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

TEST(RunStart, AsksWhatTheCommandNeeds)
{
    const Series drawn = Series::FromOutcomes(std::vector<int>(500, 3));
    const RunStart newRun = StartOf(RunCommand::NewRun, drawn);
    EXPECT_EQ(newRun.Ask, CountMode::NewRun);
    EXPECT_EQ(newRun.Limit, 2000);
    EXPECT_TRUE(newRun.AsksToKeepTypedWork);
    EXPECT_FALSE(newRun.ClearsTrialAtOnce) << "a new run without a count leaves the trial on the page";

    const RunStart continued = StartOf(RunCommand::Continue, drawn);
    EXPECT_EQ(continued.Ask, CountMode::Continue);
    EXPECT_EQ(continued.Limit, 1500);
    EXPECT_TRUE(continued.ClearsTrialAtOnce);

    const RunStart repeat = StartOf(RunCommand::Repeat, drawn);
    EXPECT_EQ(repeat.Ask, std::nullopt);
    EXPECT_FALSE(repeat.Refused);
    EXPECT_EQ(PlanOf(RunCommand::Repeat, std::nullopt, drawn).Count, 500);
}

TEST(RunStart, ContinueAndRepeatLeaveATypedSeriesAlone)
{
    const Series typed = Series::FromOutcomes({1, 2, 3}, SeriesSource::Typed);
    EXPECT_TRUE(StartOf(RunCommand::Continue, typed).Refused);
    EXPECT_TRUE(StartOf(RunCommand::Repeat, typed).Refused);
    EXPECT_FALSE(StartOf(RunCommand::NewRun, typed).Refused);
}

TEST(RunBatchPlan, OnlyANewRunWithACountReplacesTheSeries)
{
    const Series drawn = Series::FromOutcomes({4, 5});
    const RunBatchPlan counted = PlanOf(RunCommand::NewRun, 30, drawn);
    EXPECT_TRUE(counted.Runs);
    EXPECT_EQ(counted.Count, 30);
    EXPECT_TRUE(counted.EmptiesSeries);
    EXPECT_TRUE(counted.StartsOnResultsList);
    EXPECT_FALSE(PlanOf(RunCommand::NewRun, std::nullopt, drawn).Runs);

    const RunBatchPlan continued = PlanOf(RunCommand::Continue, 7, drawn);
    EXPECT_EQ(continued.Count, 7);
    EXPECT_FALSE(continued.EmptiesSeries);
    EXPECT_FALSE(continued.StartsOnResultsList) << "a continued series stays on its view";
    EXPECT_EQ(PlanOf(RunCommand::Continue, std::nullopt, drawn).Count, 0);
}

// A series put on show other than by a batch: typed in, or opened.
TEST(SeriesOnShow, TypedOrFullLeavesNothingToContinue)
{
    struct Case {
        const char* name;
        Series series;
        bool continues, repeats;
    };
    const Case cases[] = {
        {"drawn", Series::FromOutcomes({1, 2}), true, true},
        {"drawn full", Series::FromOutcomes(std::vector<int>(MaxRuns, 1)), false, true},
        {"typed", Series::FromOutcomes({1, 2}, SeriesSource::Typed), false, false},
        {"typed full", Series::FromOutcomes(std::vector<int>(MaxRuns, 1), SeriesSource::Typed), false, false},
    };
    for (const Case& c : cases) {
        ButtonStates buttons;
        buttons.Apply(CommandRow::ValidModel);
        for (CommandRow row : RowsForSeriesOnShow(c.series))
            buttons.Apply(row);
        EXPECT_EQ(buttons[Command::Continue], c.continues) << c.name;
        EXPECT_EQ(buttons[Command::Repeat], c.repeats) << c.name;
        EXPECT_TRUE(buttons[Command::Views]) << c.name;
        EXPECT_FALSE(buttons[Command::AtMostAtLeast]) << c.name;
    }
}

// A batch drawn in pieces, as the web edition's worker draws it, gives the
// outcomes of one batch and leaves the generator where the batch leaves it.
TEST(DrawExperiments, InPiecesAsOneBatch)
{
    struct Case {
        const char* name;
        Model model;
    };
    const Case cases[] = {
        {"model 1", Box(1, 20, 6, 8, true)},
        {"model 1, normal approximation", Box(1, 1000, 300, 400, false)},
        {"model 2", Box(2, 10, 3, 0, false)},
        {"model 3", Box(3, 12, 4, 0, true)},
    };
    for (const Case& c : cases) {
        Lesson lesson{Generator(99)};
        lesson.ChooseModel(c.model);
        StopAfter never(0);
        ASSERT_EQ(RunBatch(lesson, 250, never), 250) << c.name;

        Generator generator(99);
        std::vector<int> outcomes;
        for (int piece : {100, 1, 149})
            DrawExperiments(c.model, generator, piece, outcomes);
        EXPECT_EQ(outcomes, lesson.CurrentSeries().Outcomes()) << c.name;
        EXPECT_EQ(generator.State(), lesson.RandomSource().State()) << c.name;

        // The pieces recorded into a lesson of their own end as the batch did:
        // the same finished series on show, the generator after it, one notice.
        Lesson recorded{Generator(99)};
        recorded.ChooseModel(c.model);
        std::vector<LessonChange> heard;
        LessonSubscription listening(recorded, [&heard](LessonChange change) { heard.push_back(change); });
        Generator worker(99);
        for (int piece : {100, 1, 149}) {
            std::vector<int> drawn;
            DrawExperiments(c.model, worker, piece, drawn);
            RecordBatchPiece(recorded, drawn, worker.State());
        }
        EXPECT_TRUE(heard.empty()) << c.name << ": a piece is not the end of the batch";
        EndBatchPieces(recorded);
        EXPECT_EQ(heard, std::vector<LessonChange>{LessonChange::BatchEnded}) << c.name;
        EXPECT_TRUE(recorded.HasSeries()) << c.name;
        EXPECT_EQ(recorded.Content(), lesson.Content()) << c.name;
        EXPECT_EQ(recorded.CurrentSeries().Table(), lesson.CurrentSeries().Table()) << c.name;
        EXPECT_DOUBLE_EQ(recorded.CurrentSeries().Mean(), lesson.CurrentSeries().Mean()) << c.name;
    }
    // A batch cancelled before its first piece came leaves no series on show.
    Lesson cancelled{Generator(5)};
    cancelled.ChooseModel(Box(2, 10, 3, 0, false));
    EndBatchPieces(cancelled);
    EXPECT_FALSE(cancelled.HasSeries());
    std::vector<int> none;
    Generator generator(99);
    DrawExperiments(Box(1, 5, 2, 6, true), generator, 10, none); // six of five balls without replacement
    EXPECT_TRUE(none.empty());
}

} // namespace
