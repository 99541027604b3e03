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

ChiSquareFit ChiSquareTest(const ExactDistribution& d, const std::vector<std::pair<int, int>>& frequencies, int runs)
{
    ChiSquareFit fit;
    if (runs < 1 || d.Probabilities.empty())
        return fit;

    // Classes by expected counts alone, from the smallest outcome up; the
    // chance below the window goes with the first one.
    const double n = runs;
    double expected = d.MassBelow * n;
    int low = INT_MIN;
    for (int k = d.First; k <= d.Last(); ++k) {
        expected += d.P(k) * n;
        if (expected >= MinExpectedPerClass - Slack) {
            fit.Classes.push_back({low, k, 0, expected});
            low = k + 1;
            expected = 0;
        }
    }
    // The rest of an unbounded distribution lies beyond the window; with it
    // the last outcomes may make a class of their own.
    const double rest = expected + d.TailAbove * n;
    if (rest >= MinExpectedPerClass - Slack || fit.Classes.empty()) {
        fit.Classes.push_back({low, INT_MAX, 0, rest});
    } else {
        fit.Classes.back().Expected += rest;
        fit.Classes.back().High = INT_MAX;
    }

    for (const auto& [value, count] : frequencies)
        for (FitClass& c : fit.Classes)
            if (value >= c.Low && value <= c.High) {
                c.Observed += count;
                break;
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
