/*
 * Appends experiments to a lesson's series in one of two ways. RunBatch picks one experiment
 * function for the model and loops behind a ProgressHost; a front end can instead draw with
 * DrawExperiments, hand each piece to RecordBatchPiece and close with EndBatchPieces. Either way a
 * batch that ran is closed by FinishBatch before BatchEnded is announced.
 */
#include "simulation/batch.h"

#include "lesson/lesson.h"
#include "simulation/drawing.h"

namespace {

void FinishBatch(Lesson& lesson)
{
    Series& series = lesson.EditSeries();
    series.Finish();
    lesson.SetHasSeries(!series.Empty());
}

int BatchLoop(Lesson& lesson, int count, ProgressHost& progress, BatchExperiment experiment)
{
    // A copy, so that events dispatched in the loop cannot change the model under the experiment
    // chosen for it.
    const Model model = lesson.CurrentModel();
    Series& series = lesson.EditSeries();
    Generator& generator = lesson.RandomSource();
    progress.SetGauge(0);
    progress.ShowProgress();
    int i = 0;
    do {
        ++i;
        // A cancel handled here still lets experiment i be recorded before the loop tests the
        // window: at i = 4 of 10 it leaves 4 outcomes and returns 4.
        progress.DispatchPendingEvents();
        progress.SetGauge(GaugePercent(i, count));
        series.Record(experiment(model, generator));
    } while (i < count && progress.ProgressVisible());
    FinishBatch(lesson);
    progress.HideProgress();
    return i;
}

int RunModelBatch(Lesson& lesson, int count, ProgressHost& progress)
{
    const BatchExperiment experiment = ExperimentOfBatch(lesson.CurrentModel());
    if (experiment == nullptr || count <= 0)
        return 0;
    return BatchLoop(lesson, count, progress, experiment);
}

} // namespace

BatchExperiment ExperimentOfBatch(const Model& model)
{
    if (!model.Runnable())
        return nullptr;
    switch (model.Kind) {
    case ModelKind::None:
        return nullptr;
    case ModelKind::RedAmongDrawn:
        // Decided once for the whole batch.
        return NormalApproximationApplies(model) ? NormalOutcomeModel1 : ExperimentModel1;
    case ModelKind::UntilFirstRed:
        return ExperimentModel2;
    case ModelKind::UntilAllRed:
        return ExperimentModel3;
    }
    return nullptr;
}

void DrawExperiments(const Model& model, Generator& generator, int count, std::vector<int>& outcomes)
{
    const BatchExperiment experiment = ExperimentOfBatch(model);
    if (experiment == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        outcomes.push_back(experiment(model, generator));
}

void RecordBatchPiece(Lesson& lesson, const std::vector<int>& outcomes, uint32_t generatorState)
{
    Series& series = lesson.EditSeries();
    for (int outcome : outcomes)
        series.Record(outcome);
    lesson.RandomSource().SetState(generatorState);
}

void EndBatchPieces(Lesson& lesson)
{
    FinishBatch(lesson);
    lesson.Announce(LessonChange::BatchEnded);
}

// Rounds down: 2 of 3 gives 200 / 3 = 66. A count of 0 gives 0 instead of a division by zero.
int GaugePercent(int done, int count) { return count > 0 ? done * 100 / count : 0; }

int RunBatch(Lesson& lesson, int count, ProgressHost& progress)
{
    const int recorded = RunModelBatch(lesson, count, progress);
    if (count > 0)
        lesson.Announce(LessonChange::BatchEnded);
    return recorded;
}
