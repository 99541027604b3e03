// The printout of the "Teori" window: picture pages in the 800-unit logical
// space of every picture printout. The first page holds the heading, the
// model description and the text; a text too long for it goes on over more
// pages; the last page holds the heading and the two charts.
#pragma once

#include <string>

#include "presentation/printing.h"
#include "shell/Zorvel_erkl.h"
#include "theory/theoryreport.h"

// Where the charts go on the chart page: below the heading, one above the
// other, each half of what is left of the page.
struct TheoryChartPlaces {
    int Top1 = 0;
    int Top2 = 0;
    int Height = 0;
    int Width = 0;
};
TheoryChartPlaces TheoryChartPlacesOn(const PictureMapping& page);

// The heading at (30, 30) and the charts in their places.
void DrawTheoryChartPage(Canvas& c, const std::string& heading, const TheoryReport& report, const PictureMapping& page);

// After the dialog: the text pages and the chart page as one document.
// False when the dialog was cancelled; then nothing is printed.
bool PrintTheory(PrintTarget& target, const std::string& heading, const StringList& description,
                 const StringList& lines, const TheoryReport& report, const AskPrinter& ask);
