#include "simulation/batch.h"

#include "lesson/lesson.h"
#include "simulation/drawing.h"

namespace {

template <typename Experiment>
int BatchLoop(Lesson& lesson, int count, ProgressHost& progress, Experiment experiment)
{
    Series& series = lesson.EditSeries();
    Generator& generator = lesson.RandomSource();
    progress.SetGauge(0);
    progress.ShowProgress();
    int i = 0;
    do {
        ++i;
        progress.DispatchPendingEvents();
        progress.SetGauge(i * 100 / count);
        series.Record(experiment(generator));
    } while (i < count && progress.ProgressVisible());
    series.Finish();
    lesson.SetHasSeries(!series.Empty());
    progress.HideProgress();
    return i;
}

int RunModelBatch(Lesson& lesson, int count, ProgressHost& progress)
{
    const Model model = lesson.CurrentModel();
    if (!model.Runnable() || count <= 0)
        return 0;
    switch (model.Kind) {
    case ModelKind::None:
        return 0;
    case ModelKind::RedAmongDrawn:
        // Decided once for the whole batch.
        if (NormalApproximationApplies(model))
            return BatchLoop(lesson, count, progress,
                             [&model](Generator& g) { return NormalOutcomeModel1(model, g); });
        return BatchLoop(lesson, count, progress, [&model](Generator& g) { return ExperimentModel1(model, g); });
    case ModelKind::UntilFirstRed:
        return BatchLoop(lesson, count, progress, [&model](Generator& g) { return ExperimentModel2(model, g); });
    case ModelKind::UntilAllRed:
        return BatchLoop(lesson, count, progress, [&model](Generator& g) { return ExperimentModel3(model, g); });
    }
    return 0;
}

} // namespace

int RunBatch(Lesson& lesson, int count, ProgressHost& progress)
{
    const int recorded = RunModelBatch(lesson, count, progress);
    if (count > 0)
        lesson.Announce(LessonChange::BatchEnded);
    return recorded;
}
