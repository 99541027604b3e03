// The 95 % interval for an unknown probability p from n experiments with x
// occurrences: exact binomial limits with tail 0.025, found on a grid of step
// 0.0001 from a Wilson score start, over a binomial table kept in logarithms
// with its negligible tails cut off. x = 0 and x = n have closed forms.
#pragma once

#include <string>

constexpr int MaxIntervalTrials = 10000; // the largest n the table holds

// State of the interval, shared with the interval dialog.
extern int IntervalTrials; // n
extern int IntervalHits; // x
extern double IntervalP; // the trial probability; after a search, the limit found
// Entry k + 1: P(X <= k) for X ~ Bin(n, IntervalP), k = 0..n; entry 0 holds 0.
extern double BinomialTable[MaxIntervalTrials + 2];
extern std::string IntervalLowerText; // width 6, 4 decimals
extern std::string IntervalUpperText;

// What ComputeInterval gives the dialog. When Computed is false nothing was
// computed (n, x outside what the table holds) and the stored state is as it was.
struct IntervalResult {
    bool Computed = false;
    std::string LowerText;
    std::string UpperText;
};

// Puts the six state values back to zero or empty.
void InitIntervalState();

// Computes the interval for IntervalTrials and IntervalHits and stores both
// texts. Handles 0 <= x <= n with 1 <= n; for 0 < x < n also n <= 10000.
IntervalResult ComputeInterval();

// One limit of ComputeInterval as a number, before it becomes text: the
// closed form when x = 0 or x = n, else the search from the Wilson start,
// which leaves IntervalP on the limit and the table filled near it. Expects
// 1 <= n, 0 <= x <= n and, for 0 < x < n, n <= 10000.
double FindLimit(bool Lower);

// The Wilson score limit for c occurrences in n = IntervalTrials experiments;
// z > 0 gives the upper limit, z < 0 the lower.
double WilsonStart(double c, double z);

// Tabulates P(X <= k) for the current IntervalP and IntervalTrials (1..10000)
// and leaves IntervalP as it was. At p <= 0 or p >= 1 the table is the exact,
// degenerate distribution at 0 or at n.
void FillBinomialTable();

// Moves IntervalP from its value (the table filled for it) to the upper limit
// (Lower false: the smallest grid value whose P(X <= x) is at most 0.025) or the
// lower limit (Lower true: the largest grid value whose P(X >= x) is at most
// 0.025). Expects 1 <= n <= 10000 and 0 < x < n; otherwise leaves IntervalP.
void SearchLimit(bool Lower);
