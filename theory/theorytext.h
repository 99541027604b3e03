// The text of the "Teori" window: the table of observed against exact per
// cents, the observed and exact mean and standard deviation, the chosen
// event's relative frequency beside its exact chance, and the chi-square
// test as the textbook sets it out: the null hypothesis, the groups with
// observed and expected counts, the statistic, its degrees of freedom, the
// critical value, the p-value and the decision at the chosen level.
#pragma once

#include <string>
#include <vector>

#include "shell/numtext.h"
#include "theory/significance.h"
#include "theory/theoryreport.h"

// The lines of the report, fixed-pitch; " " is an empty line. A report
// without a series says so and gives the model's distribution alone; one
// without a defined distribution gives the model line and one line.
StringList TheoryLines(const TheoryReport& report);

// The same lines in the blocks a printout keeps together, each ending with
// its blank line: the model line first, then the table, the observed and
// exact means, the event and the test (or what stands for them).
std::vector<StringList> TheoryBlocks(const TheoryReport& report);
// The blocks' lines one after the other.
StringList JoinedBlocks(const std::vector<StringList>& blocks);

// The test block of a report with a series: the test with its table and
// decision, or why no test is made (a model with one outcome, a series drawn
// by the normal approximation, too few experiments for two groups).
StringList TheoryFitLines(const TheoryReport& report);

// The block on the report's event: with a series its relative frequency at
// the end, the exact chance, the 95 % interval for the chance from the
// series and the band at the series' length; without one the chance alone.
StringList EventFrequencyLines(const TheoryReport& report);

// The p-value as the text shows it: "under 0.0001", or four decimals, more
// when four would round it across the level.
std::string PValueText(double p, SignificanceLevel level = DefaultSignificanceLevel);

// The test's title: "χ²-test på 5 %-signifikansniveau".
std::string TestTitle(SignificanceLevel level);

// The window's text: one blank line, then the lines.
StringList TheoryMemoLines(const StringList& lines);

// The text copy: " ", the heading and " " when it is filled, then the
// window's text.
StringList TheoryCopyLines(const std::string& heading, const StringList& lines);
