// The text of the "Teori" window: the table of observed against exact per
// cents, the observed and exact mean and standard deviation, and the
// chi-square test as the textbook sets it out: the null hypothesis, the
// groups with observed and expected counts, the statistic, its degrees of
// freedom, the p-value and the decision at the 5 % level.
#pragma once

#include <string>

#include "shell/numtext.h"
#include "theory/theoryreport.h"

// The significance level of the test.
constexpr double SignificanceLevel = 0.05;

// The lines of the report, fixed-pitch; " " is an empty line. A report
// without a series says so and gives the model's distribution alone; one
// without a defined distribution gives the model line and one line.
StringList TheoryLines(const TheoryReport& report);

// The test block of a report with a series: the test with its table and
// decision, or why no test is made (a model with one outcome, a series drawn
// by the normal approximation, too few experiments for two groups).
StringList TheoryFitLines(const TheoryReport& report);

// The p-value as the text shows it: "under 0.0001", or four decimals, more
// when four would round it across the 5 % level.
std::string PValueText(double p);

// The window's text: one blank line, then the lines.
StringList TheoryMemoLines(const StringList& lines);

// The text copy: " ", the heading and " " when it is filled, then the
// window's text.
StringList TheoryCopyLines(const std::string& heading, const StringList& lines);
