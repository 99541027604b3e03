// The words and numbers of a coverage run: the event, the sentence under the
// intervals, the exact coverage, and the lines that are printed and copied.
#pragma once

#include <functional>
#include <string>

#include "coverage/coverage.h"
#include "shell/numtext.h"

// "højst 5" or "mindst 5".
std::string CoverageEventText(const CoverageEvent& event);

// A limit of ShownInterval as the interval dialog writes it: 865 is "0.0865".
std::string ShownLimitText(int tenThousandths);

// Whether the run drew its series for a chance that shows as 0.0000 or
// 1.0000 without being 0 or 1.
bool ChanceRounded(const CoverageRun& run);

// p as the window shows it: "0.3412", and "1.0000 (afrundet)" where it only
// rounds to 0 or 1.
std::string CoverageChanceText(const CoverageRun& run);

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

// The text copy: the summary, then one line per series with its count,
// share and interval and whether the interval holds p.
StringList CoverageLines(const CoverageRun& run);

// What the printout sets under its picture: the series whose interval
// misses p, with their count, share and interval, or a line saying that
// every interval holds p. Empty for a run with nothing drawn.
StringList CoverageMissLines(const CoverageRun& run);

// The lines broken at blanks so that none is wider than `width` as
// `measure` measures it; a broken line's continuation keeps its indent. A
// word wider than the width stands alone on its line.
StringList WrapLines(const StringList& lines, int width, const std::function<int(const std::string&)>& measure);
