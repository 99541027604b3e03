// The text of the "Teori" window: the table of observed against exact per
// cents, the observed and exact mean and standard deviation, and the
// chi-square test told in plain words.
#pragma once

#include <string>

#include "shell/Zorvel_erkl.h"
#include "theory/theoryreport.h"

// The lines of the report, fixed-pitch; " " is an empty line. A report
// without a series says so and gives the model's distribution alone; one
// without a defined distribution gives the model line and one line.
StringList TheoryLines(const TheoryReport& report);

// The test told in words: its value, degrees of freedom and p-value, what
// the p-value is, and what it says: a p-value of 5 % or more fits, one
// below 0.1 % does not, and one between may be chance.
StringList TheoryFitLines(const ChiSquareFit& fit);

// The p-value as the text shows it: four decimals, or "under 0.0001".
std::string PValueText(double p);

// The window's text: one blank line, then the lines.
StringList TheoryMemoLines(const StringList& lines);

// The text copy: " ", the heading and " " when it is filled, then the
// window's text.
StringList TheoryCopyLines(const std::string& heading, const StringList& lines);
