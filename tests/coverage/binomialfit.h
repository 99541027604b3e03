// How well drawn counts fit a binomial distribution: its chances each from
// logarithms (another route than the ratios the program takes), Pearson's
// chi-square over cells merged from the left until each expects at least
// five counts, and a bound far out in the statistic's tail. With a fixed seed
// the statistic is always the same, so the bound can be generous: counts
// from a neighbouring n or p land far above it.
#pragma once

#include <cmath>
#include <vector>

// P(X = k) for X ~ Bin(n, p), 0 < p < 1.
inline std::vector<double> BinomialChancesFromLogs(int n, double p)
{
    std::vector<double> chances;
    const double lnFact = std::lgamma(n + 1.0);
    for (int k = 0; k <= n; ++k)
        chances.push_back(
            std::exp(lnFact - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) + k * std::log(p) + (n - k) * std::log1p(-p)));
    return chances;
}

struct ChiSquareFit {
    double Statistic = 0;
    int Degrees = 0; // cells less one
};

// drawn[k]: how often the count k came; chances[k]: its chance.
inline ChiSquareFit ChiSquare(const std::vector<int>& drawn, const std::vector<double>& chances)
{
    double total = 0;
    for (int d : drawn)
        total += d;
    std::vector<double> observed, expected;
    double o = 0, e = 0;
    for (size_t k = 0; k < chances.size(); ++k) {
        o += k < drawn.size() ? drawn[k] : 0;
        e += chances[k] * total;
        if (e >= 5) {
            observed.push_back(o);
            expected.push_back(e);
            o = e = 0;
        }
    }
    // What is left at the right goes with the last cell.
    if (!observed.empty()) {
        observed.back() += o;
        expected.back() += e;
    }
    ChiSquareFit fit;
    for (size_t i = 0; i < observed.size(); ++i)
        fit.Statistic += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
    fit.Degrees = static_cast<int>(observed.size()) - 1;
    return fit;
}

// Far beyond the 99.99 % point of chi-square with these degrees of freedom.
inline double GenerousBound(int degrees) { return degrees + 6 * std::sqrt(2.0 * degrees) + 6; }
