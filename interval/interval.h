// The 95 % interval for an unknown probability p from n experiments with x
// occurrences: exact binomial limits with tail 0.025, found on a grid of step
// 0.0001 from a Wilson score start, over a binomial table kept in logarithms
// with its negligible tails cut off. x = 0 and x = n have closed forms.
#pragma once

#include <string>
#include <vector>

constexpr int MaxIntervalTrials = 10000; // the largest n a table is made for

// Entry k + 1: P(X <= k) for X ~ Bin(n, p), k = 0..n; entry 0 holds 0.
using BinomialTable = std::vector<double>;

// Both limits as shown, width 6 with 4 decimals. When Computed is false
// nothing was computed (n, x outside what a table holds) and both are empty.
struct IntervalResult {
    bool Computed = false;
    std::string LowerText;
    std::string UpperText;
};

// The interval for x occurrences in n experiments. Handles 0 <= x <= n with
// 1 <= n; for 0 < x < n also n <= 10000.
IntervalResult ComputeInterval(int n, int x);

// One limit of ComputeInterval as a number, before it becomes text: the
// closed form when x = 0 or x = n, else the search from the Wilson start.
// Expects 1 <= n, 0 <= x <= n and, for 0 < x < n, n <= 10000.
double FindLimit(int n, int x, bool lower);

// The Wilson score limit for c occurrences in n experiments; z > 0 gives the
// upper limit, z < 0 the lower.
double WilsonStart(int n, double c, double z);

// Tabulates P(X <= k) for Bin(n, p) into entries 0..n + 1 of `table`, which
// holds at least n + 2; for n outside 1..10000 it leaves the table. At p <= 0
// or p >= 1 the table is the exact, degenerate distribution at 0 or at n.
void FillBinomialTable(BinomialTable& table, int n, double p);

// Moves from p (the table filled for it) to the upper limit (lower false: the
// smallest grid value whose P(X <= x) is at most 0.025) or the lower limit
// (lower true: the largest grid value whose P(X >= x) is at most 0.025), and
// returns it; the table is left filled near it. Expects 1 <= n <= 10000 and
// 0 < x < n; otherwise returns p.
double SearchLimit(BinomialTable& table, int n, int x, double p, bool lower);
