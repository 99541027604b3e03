// A batch: experiments of the lesson's model appended to its series, one at a
// time behind a progress window that can cancel between two experiments.
#pragma once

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

// Appends up to `count` experiments of the lesson's model to its series,
// drawn from the lesson's generator, and returns how many were recorded; a
// cancelled batch keeps exactly what it did. A model under which an
// experiment could never end runs nothing. A batch asked for (count > 0)
// announces BatchEnded when it has returned, also when cancelled or refused.
int RunBatch(Lesson& lesson, int count, ProgressHost& progress);
