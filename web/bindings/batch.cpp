// The worker's part of a batch: experiments drawn from a generator state,
// with no lesson of its own. The main thread records them into its lesson.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "convert.h"
#include "simulation/batch.h"

namespace {

// Never cancels: the worker stops between chunks, as the desktop's progress
// window stops between experiments.
class UnwatchedProgress : public ProgressHost {
public:
    void ShowProgress() override { }
    void DispatchPendingEvents() override { }
    void SetGauge(int) override { }
    bool ProgressVisible() const override { return true; }
    void HideProgress() override { }
};

// A desktop batch on a scratch lesson: the same choice of experiment and the
// same draws, so the chunks of a worker add up to the desktop's series.
val BatchChunk(val modelJs, uint32_t generatorState, int count)
{
    Lesson scratch{Generator(generatorState)};
    scratch.ChooseModel(ModelFromJs(modelJs));
    UnwatchedProgress progress;
    RunBatch(scratch, count, progress);
    const std::vector<int>& outcomes = scratch.CurrentSeries().Outcomes();
    val out = val::object();
    out.set("outcomes",
            val::global("Int32Array").new_(emscripten::typed_memory_view(outcomes.size(), outcomes.data())));
    out.set("generatorState", scratch.RandomSource().State());
    return out;
}

uint32_t SeedFromClock() { return Generator::FromClock().State(); }

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_batch)
{
    emscripten::function("batchChunk", &BatchChunk);
    emscripten::function("seedFromClock", &SeedFromClock);
}
