// The printout of the coverage window: picture pages in the 800-unit logical
// space of every picture printout. The first page holds the heading, the
// model description, the summary and the picture of the intervals, which
// fills the rest of the page (or a page of its own when little is left);
// the table of the series follows on as many pages as it needs.
#pragma once

#include <string>

#include "coverage/coverage.h"
#include "presentation/printing.h"
#include "shell/numtext.h"

// After the dialog: the whole document. False when the dialog was
// cancelled; then nothing is printed.
bool PrintCoverage(PrintTarget& target, const std::string& heading, const StringList& description,
                   const CoverageRun& run, const AskPrinter& ask);
