// The words and numbers of a coverage run: the event, the sentence under the
// intervals, the exact coverage, and the lines that are printed and copied.
#pragma once

#include <string>

#include "coverage/coverage.h"
#include "shell/numtext.h"

// "højst 5" or "mindst 5".
std::string CoverageEventText(const CoverageEvent& event);

// A limit of ShownInterval as the interval dialog writes it: 865 is "0.0865".
std::string ShownLimitText(int tenThousandths);

// Under the intervals: "96 af 100 intervaller indeholder den sande
// sandsynlighed 0.3412", counting the series drawn.
// For p = 0 or 1 a plain sentence that nothing is drawn; empty for a refused
// run.
std::string CoverageSentence(const CoverageRun& run);

// "Den eksakte dækningsgrad er 95.73 %".
std::string ExactCoverageText(double coverage);

// What the window shows above its picture: the model, the event, p, m and
// S, how the series are drawn, the sentence and the exact coverage. " " is
// an empty line.
StringList CoverageSummaryLines(const CoverageRun& run);

// The printout and the text copy: the summary, then one line per series
// with its count, share and interval and whether the interval holds p.
StringList CoverageLines(const CoverageRun& run);
