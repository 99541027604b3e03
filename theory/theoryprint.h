// The printout of the "Teori" window: picture pages in the 800-unit logical
// space of every picture printout. The first page holds the heading, the
// model description and the text; a text too long for it goes on over more
// pages, each block of it whole on a page when it fits on one, the blank
// lines at a page's foot left out; then the charts follow on pages of their
// own under the heading, as many on a page as fit, each whole.
#pragma once

#include <string>
#include <vector>

#include "presentation/printing.h"
#include "shell/numtext.h"
#include "theory/theoryreport.h"

// Where a chart goes: on which chart page (0 the first) and how far down;
// the charts in the window's order, each in the window's height.
struct TheoryChartPlace {
    int Page = 0;
    int Top = 0;
};
std::vector<TheoryChartPlace> TheoryChartPlacesOn(Canvas& c, const PictureMapping& page);

// After the dialog: the text pages and the chart page as one document. The
// text comes in the blocks of TheoryBlocks (and the window's own after
// them); its model line is left out when the description begins with it.
// False when the dialog was cancelled; then nothing is printed.
bool PrintTheory(PrintTarget& target, const std::string& heading, const StringList& description,
                 const std::vector<StringList>& blocks, const TheoryReport& report, const AskPrinter& ask);
