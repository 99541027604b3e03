// The worker's part of a batch: experiments drawn from a generator state,
// with no lesson of its own. The main thread records them into its lesson.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "convert.h"
#include "simulation/batch.h"

namespace {

val BatchChunk(val modelJs, uint32_t generatorState, int count)
{
    Generator generator(generatorState);
    std::vector<int> outcomes;
    DrawExperiments(ModelFromJs(modelJs), generator, count, outcomes);
    val out = val::object();
    out.set("outcomes",
            val::global("Int32Array").new_(emscripten::typed_memory_view(outcomes.size(), outcomes.data())));
    out.set("generatorState", generator.State());
    return out;
}

uint32_t SeedFromClock() { return Generator::FromClock().State(); }

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_batch)
{
    emscripten::function("batchChunk", &BatchChunk);
    emscripten::function("seedFromClock", &SeedFromClock);
}
