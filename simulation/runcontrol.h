// The bookkeeping of the run commands and the count dialog: how "Ny kørsel",
// "Fortsæt" and "Gentag" set RunsDone, RequestedRuns and BatchStart around
// the dialog and the batch. The windows ask these and show the result.
#pragma once

#include <string>

#include "simulation/series.h"

// New run: no trial on show, a completed first batch shows the results list,
// and the series is emptied. The count dialog then opens in new mode.
void BeginNewRun(SeriesViews& views);
// After the new run's count dialog: false when no count was given (the
// series stays empty, and that is announced); else RunsDone is the count and
// the batch can run.
bool AcceptNewRunCount();

// A model confirmed in the model dialog: the series of the model before is
// no longer one to show.
void ConfirmModel();

// Continue: the count dialog opens in continue mode.
void BeginContinueRun();
// After the dialog: the batch appends the count given (none: nothing).
void AcceptContinueCount();

// Repeat: the series is emptied and the same number runs again from slot 1.
void BeginRepeatRun(SeriesViews& views);

bool SeriesFull();

// The count dialog. Opening it fixes the mode and returns the most that may
// be asked for; RequestedRuns is then 0 (no count).
int OpenCountDialog();
enum class CountInput { Empty, Accepted, Refused };
// Every change of the field's text. An empty field withdraws the count; a
// refused number is not kept.
CountInput CountTextChanged(const std::string& text);
// Closing the dialog other than by OK with a count gives no count.
void CountDialogClosed(bool withCount);
