// The estimate of the chance of at most x and of at least x, read from the
// per-value cumulative per cents of the current series.
#pragma once

#include <cstdint>
#include <string>

#include "shell/Zorvel_erkl.h"

// A box the window shows for a refused x. Empty text: nothing to show.
struct AtMostMessage {
    std::string Text;
    std::string Caption;
};

// The labels of the window start with this, and each result follows it.
extern const char* const AtMostResultLabel; // "Resultatet: "

// Reads x from LimitInputText (and empties it), rebuilds CumPercent per value
// from the current series, sets AtMostText and AtLeastText and appends the two
// result lines and two blank lines to OutputLines. The window refreshes its
// view afterwards. A text that is no whole number changes nothing of the
// above and comes back as the message to show.
AtMostMessage ComputeAtMostAtLeastLines();

// CumPercent entries 1..DistinctCount as the detailed overview writes them,
// without touching OutputLines or the view.
void RebuildValueCumPercents();

// The standard whole-number reading of a typed x: leading blanks and a sign
// are allowed, then digits up to the end, within the 32-bit range.
bool ReadLimitNumber(const std::string& text, int32_t& value);
