// The printout of the coverage window: picture pages in the 800-unit logical
// space of every picture printout. The first page holds the heading, the
// model description, the summary (without its model line, which the
// description begins with) and the picture of the intervals, which
// fills the rest of the page (or a page of its own when little is left);
// the series whose interval misses p follow below it, on as many pages as
// they need. However many series were drawn, that is a page or a few; the
// print dialog proposes exactly those pages, and the window says how many
// before it when there is more than one.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "coverage/coverage.h"
#include "presentation/printing.h"
#include "shell/numtext.h"
#include "theory/theorychart.h"

// One sheet of the printout in the units of its picture page.
struct CoveragePrintPage {
    bool Head = false; // the heading and the model description at its top
    std::vector<std::pair<int, std::string>> Lines; // y and text
    std::optional<ChartBox> Chart;
};

// The sheets of the printout on a page of `page`'s units, text measured on
// `c` in the printout's font (TextPagePrintFont at page.FontHeight units).
std::vector<CoveragePrintPage> LayOutCoveragePrint(Canvas& c, const PictureMapping& page,
                                                   const StringList& description, const CoverageRun& run);

// What the window says before the print dialog when the printout takes more
// than one page: how many, and what is on them; empty for a single page.
std::string CoveragePrintNotice(const CoverageRun& run, int pages);

// The dialog proposes the pages of the printout as they come out on the
// target's page with text measured on `measure` (a canvas that measures as
// the printer will, in TextPagePrintFont at the picture page's font height);
// after it, the chosen pages are laid out again for the printer chosen and
// printed. False when the dialog was cancelled; then nothing is printed.
bool PrintCoverage(PrintTarget& target, Canvas& measure, const std::string& heading, const StringList& description,
                   const CoverageRun& run, const AskPrintPages& ask);
