// The words and numbers of a coverage run: the event, the sentence under the
// intervals, the exact coverage, and the lines that are printed and copied.
#pragma once

#include <functional>
#include <string>

#include "coverage/coverage.h"
#include "shell/numtext.h"

// The fields of the window's strip as typed: the event's limit x, the
// experiments in a series and the number of series.
struct CoverageFieldTexts {
    std::string Limit;
    std::string Experiments;
    std::string Series;
};

// The fields read for "Igen" (or Enter in a field): each a whole number, the
// limit 0 or more, the counts within 1..MaxCoverageExperiments and
// 1..MaxCoverageSeries. The first field that is not refuses the run with
// MsgOutOfRange under its caption, and the user is sent back to it.
enum class CoverageField { None, Limit, Experiments, Series };
struct CoverageFieldsCheck {
    CoverageField Refused = CoverageField::None;
    std::string Caption; // "Fejl i hændelsen", "Fejl i antal eksperimenter", "Fejl i antal serier"
    int X = 0;
    int Experiments = 0;
    int Series = 0;
};
CoverageFieldsCheck CheckCoverageFields(const CoverageFieldTexts& typed);

// The fields for a newly chosen model (`distribution` is its exact
// distribution, none when it cannot be run): the counts as the user left
// them while they can be run, else the defaults; the limit kept when
// `keepLimit` and it reads as a number (an opened lesson's event), else the
// one LimitForModel gives, or "0" for a model that cannot be run and a limit
// that does not read.
CoverageFieldTexts CoverageFieldsForModel(const CoverageFieldTexts& typed, const ExactDistribution* distribution,
                                          bool keepLimit);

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
