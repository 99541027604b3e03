// A batch: experiments of the lesson's model appended to its series, one at a
// time behind a progress window that can cancel between two experiments.
#pragma once

#include <cstdint>
#include <vector>

#include "model/model.h"
#include "simulation/generator.h"

class Lesson;

// What a batch needs of the progress window.
class ProgressHost {
public:
    virtual ~ProgressHost() = default;
    virtual void ShowProgress() = 0;           // gauge to 0, window shown
    virtual void DispatchPendingEvents() = 0;  // repaint, let cancel be pressed
    virtual void SetGauge(int percent) = 0;
    virtual bool ProgressVisible() const = 0;  // hidden means cancelled
    virtual void HideProgress() = 0;
};

// A batch that nobody watches: no progress window, never cancelled. For a
// front end that shows its progress elsewhere, and for tools.
class NoProgressWindow : public ProgressHost {
public:
    void ShowProgress() override {}
    void DispatchPendingEvents() override {}
    void SetGauge(int) override {}
    bool ProgressVisible() const override { return true; }
    void HideProgress() override {}
};

// Appends up to `count` experiments of the lesson's model to its series,
// drawn from the lesson's generator, and returns how many were recorded; a
// cancelled batch keeps exactly what it did. A model under which an
// experiment could never end runs nothing. A batch asked for (count > 0)
// announces BatchEnded when it has returned, also when cancelled or refused.
int RunBatch(Lesson& lesson, int count, ProgressHost& progress);

// The experiment every draw of a batch of the model makes, chosen once per
// batch: model 1 under the normal approximation takes its outcome from it.
// Nothing for a model under which an experiment could never end.
using BatchExperiment = int (*)(const Model&, Generator&);
BatchExperiment ExperimentOfBatch(const Model& model);
// Appends `count` outcomes drawn from `generator` exactly as a batch of the
// model draws them, for a front end that runs a batch in pieces; nothing for
// a model that cannot run.
void DrawExperiments(const Model& model, Generator& generator, int count, std::vector<int>& outcomes);
// A batch run in pieces by a front end: each piece's outcomes are recorded
// with the generator's state after them, and the batch ends as RunBatch ends
// one, complete or cancelled: finished, on show if anything came, announced.
void RecordBatchPiece(Lesson& lesson, const std::vector<int>& outcomes, uint32_t generatorState);
void EndBatchPieces(Lesson& lesson);
// The progress gauge after `done` of `count` experiments, in whole per cent.
int GaugePercent(int done, int count);
