// The statistics window's printout: one picture page with the heading, the
// model description, the experiment count, the statistics text and, below
// it, the box chart drawn by the same routines as the window's chart.
#pragma once

#include <string>

#include "presentation/printing.h"
#include "shell/Zorvel_erkl.h"

// The page on StatCanvas: the head of every picture printout, the count at
// y 240, StatLines line i at (i + 2) h + 240 and the chart's axis at
// (lines + 2) h + 400, h the height of "H"; the marker too when it is shown
// left of the right limit. StatAxisY, StatMarkerX and the marker's upper and
// lower end are given back, so the window's chart reacts as before. Without
// a scale (StatInputError) the page holds the text only.
void DrawStatPicturePage(const std::string& heading, const StringList& description);

// The picture printout while the statistics window is open: StatCanvas
// points at the target's canvas for the time of the printout and at
// StatBitmapCanvas afterwards, also after a cancelled dialog. False when
// the dialog was cancelled.
bool PrintStatPicture(
    PrintTarget& target, const std::string& heading, const StringList& description, const AskPrinter& ask);
