/*
 * Turns a significance level into its share, text and percentage, and finds the chi-square value
 * that has a given upper tail. The switches leave 5 % as the result after the break, and
 * ChiSquareCritical inverts ChiSquareUpperTail by bisection.
 */
#include "theory/significance.h"

#include <cmath>

#include "theory/fit.h"

double LevelShare(SignificanceLevel level)
{
    switch (level) {
    case SignificanceLevel::OnePercent:
        return 0.01;
    case SignificanceLevel::TenPercent:
        return 0.10;
    case SignificanceLevel::FivePercent:
        break;
    }
    return 0.05;
}

std::string LevelText(SignificanceLevel level)
{
    switch (level) {
    case SignificanceLevel::OnePercent:
        return "1 %";
    case SignificanceLevel::TenPercent:
        return "10 %";
    case SignificanceLevel::FivePercent:
        break;
    }
    return "5 %";
}

int LevelPercent(SignificanceLevel level)
{
    switch (level) {
    case SignificanceLevel::OnePercent:
        return 1;
    case SignificanceLevel::TenPercent:
        return 10;
    case SignificanceLevel::FivePercent:
        break;
    }
    return 5;
}

SignificanceLevel LevelOfPercent(int percent)
{
    for (SignificanceLevel level : SignificanceLevels)
        if (LevelPercent(level) == percent)
            return level;
    return DefaultSignificanceLevel;
}

double ChiSquareCritical(int degreesOfFreedom, double share)
{
    // The upper tail falls as x grows: bracket the value, then halve the
    // bracket until it is as narrow as a double allows.
    double low = 0;
    double high = degreesOfFreedom + 10.0;
    // Relies on at least 1 degree of freedom; below that the tail is 1 everywhere.
    while (ChiSquareUpperTail(high, degreesOfFreedom) > share)
        high *= 2;
    // The tail stays above share at low and at most share at high. For 1 degree and share 0.05,
    // 5.5 becomes high, 2.75 becomes low, and the bracket closes on about 3.84.
    for (int i = 0; i < 200 && high - low > 1e-13 * high; ++i) {
        const double middle = (low + high) / 2;
        if (ChiSquareUpperTail(middle, degreesOfFreedom) > share)
            low = middle;
        else
            high = middle;
    }
    return (low + high) / 2;
}
