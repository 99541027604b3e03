// The estimate of the chance of at most x and of at least x, read from the
// per-value cumulative per cents of a series.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"
#include "shell/numtext.h"
#include "simulation/series.h"

// A box the window shows for a refused x. Empty text: nothing to show.
struct AtMostMessage {
    std::string Text;
    std::string Caption;
};

// The labels of the window start with this, and each result follows it.
extern const char* const AtMostResultLabel; // "Resultatet: "

// What one typed x gives. A refused text gives only the message: the window
// keeps its texts and page as they were. An accepted one gives the two
// result texts and the lines to append to the page (the two results and two
// blank lines).
struct AtMostEstimate {
    AtMostMessage Refusal;
    std::string AtMostText;
    std::string AtLeastText;
    StringList AppendedLines;
    bool Accepted() const { return Refusal.Text.empty(); }
};
AtMostEstimate EstimateAtMostAtLeast(const Model& model, const Series& series, const std::string& typed);

// Entry k (1..DistinctCount) is the running sum of the per cents of the
// values up to rank k, as the detailed overview writes it; entry 0 is 0.
std::vector<double> ValueCumPercents(const Series& series);

// The standard whole-number reading of a typed x: leading blanks and a sign
// are allowed, then digits up to the end, within the 32-bit range.
bool ReadLimitNumber(const std::string& text, int32_t& value);
