#include "theory/fit.h"

#include <cmath>
#include <limits>

namespace {

constexpr int MaxTerms = 100000;
constexpr double Epsilon = std::numeric_limits<double>::epsilon();
constexpr double Tiny = std::numeric_limits<double>::min() / Epsilon;
// A sum of chances that is 5 exactly may come out a hair below it.
constexpr double Slack = 1e-9;

// x^a e^-x / Gamma(a), the factor in front of both the series and the
// continued fraction.
double Front(double a, double x) { return std::exp(a * std::log(x) - x - std::lgamma(a)); }

// P(a, x) = Front / a * (1 + x / (a + 1) + x^2 / ((a + 1)(a + 2)) + ...).
double LowerSeries(double a, double x)
{
    double term = 1.0 / a;
    double sum = term;
    for (int i = 1; i < MaxTerms; ++i) {
        term *= x / (a + i);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * Epsilon)
            break;
    }
    return sum * Front(a, x);
}

// Q(a, x) = Front * 1 / (x + 1 - a - 1 (1 - a) / (x + 3 - a - ...)), by the
// modified Lentz method.
double UpperFraction(double a, double x)
{
    double b = x + 1.0 - a;
    double c = 1.0 / Tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < MaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < Tiny)
            d = Tiny;
        c = b + an / c;
        if (std::fabs(c) < Tiny)
            c = Tiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < Epsilon)
            break;
    }
    return Front(a, x) * h;
}

} // namespace

double RegularizedGammaP(double a, double x)
{
    if (x <= 0)
        return 0.0;
    if (x < a + 1.0)
        return LowerSeries(a, x);
    return 1.0 - UpperFraction(a, x);
}

double RegularizedGammaQ(double a, double x)
{
    if (x <= 0)
        return 1.0;
    if (x < a + 1.0)
        return 1.0 - LowerSeries(a, x);
    return UpperFraction(a, x);
}

double ChiSquareUpperTail(double x, int df)
{
    if (df < 1)
        return 1.0;
    return RegularizedGammaQ(df / 2.0, x / 2.0);
}

ChiSquareFit ChiSquareTestOver(const ExactDistribution& d, const std::vector<FitClass>& cells,
                               const std::vector<std::pair<int, int>>& frequencies, int runs)
{
    ChiSquareFit fit;
    if (runs < 1 || cells.empty() || d.Probabilities.empty())
        return fit;

    // Classes by expected counts alone, from the smallest cell up.
    const double n = runs;
    double expected = 0;
    int low = INT_MIN;
    for (size_t i = 0; i < cells.size(); ++i) {
        expected += d.Between(cells[i].Low, cells[i].High) * n;
        if (expected >= MinExpectedPerClass - Slack || (i + 1 == cells.size() && fit.Classes.empty())) {
            fit.Classes.push_back({low, cells[i].High, 0, expected});
            low = cells[i].High == INT_MAX ? INT_MAX : cells[i].High + 1;
            expected = 0;
        }
    }
    // The rest is too little for a class of its own.
    if (fit.Classes.back().High != INT_MAX) {
        fit.Classes.back().Expected += expected;
        fit.Classes.back().High = INT_MAX;
    }

    for (const auto& [value, count] : frequencies) {
        // The first class whose top is at or above the value.
        size_t lo = 0, hi = fit.Classes.size() - 1;
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (fit.Classes[mid].High < value)
                lo = mid + 1;
            else
                hi = mid;
        }
        fit.Classes[lo].Observed += count;
    }

    if (fit.Classes.size() < 2)
        return fit;
    fit.Possible = true;
    long double chi = 0;
    for (const FitClass& c : fit.Classes) {
        const long double diff = c.Observed - c.Expected;
        chi += diff * diff / c.Expected;
    }
    fit.Statistic = static_cast<double>(chi);
    fit.DegreesOfFreedom = static_cast<int>(fit.Classes.size()) - 1;
    fit.PValue = ChiSquareUpperTail(fit.Statistic, fit.DegreesOfFreedom);
    return fit;
}

ChiSquareFit ChiSquareTest(const ExactDistribution& d, const std::vector<std::pair<int, int>>& frequencies, int runs)
{
    std::vector<FitClass> cells;
    for (int k = d.First; k <= d.Last(); ++k)
        cells.push_back({k, k, 0, 0});
    if (cells.empty())
        return {};
    cells.front().Low = INT_MIN;
    cells.back().High = INT_MAX;
    return ChiSquareTestOver(d, cells, frequencies, runs);
}
