// The statistics window's printout: one picture page with the heading, the
// model description, the experiment count, the statistics text and, below
// it, the box chart drawn by the same routines as the window's chart.
#pragma once

#include <string>

#include "presentation/printing.h"
#include "shell/numtext.h"
#include "simulation/series.h"
#include "statistics/statchart.h"

// The page on the canvas: the head of every picture printout, the count at
// y 240, line i at (i + 2) h + 240 and the chart's axis at (lines + 2) h +
// 400, h the height of "H"; the chart with the window's scale narrowed to
// fit a page pageWidth units across when it must, and its marker too when
// it is shown left of the right limit. Without a chart (window.NoChart) the
// page holds the text only.
void DrawStatPicturePage(Canvas& c, const std::string& heading, const StringList& description, const Series& series,
    const StringList& lines, const StatChartLayout& window, int pageWidth);

// The picture printout of the statistics window on the target's canvas.
// False when the dialog was cancelled.
bool PrintStatPicture(PrintTarget& target, const std::string& heading, const StringList& description,
    const Series& series, const StringList& lines, const StatChartLayout& window, const AskPrinter& ask);
