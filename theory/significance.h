// The level a chi-square test is made at, as the class chooses it, and the
// critical value that goes with it: the test statistic from which on the
// null hypothesis is rejected.
#pragma once

#include <string>

enum class SignificanceLevel { OnePercent, FivePercent, TenPercent };

constexpr SignificanceLevel DefaultSignificanceLevel = SignificanceLevel::FivePercent;
// In the order a window offers them.
constexpr SignificanceLevel SignificanceLevels[] = {SignificanceLevel::OnePercent, SignificanceLevel::FivePercent,
                                                    SignificanceLevel::TenPercent};

// 0.01, 0.05 or 0.10.
double LevelShare(SignificanceLevel level);
// "1 %", "5 %" or "10 %".
std::string LevelText(SignificanceLevel level);
// 1, 5 or 10, as remembered between starts; any other number is the default.
int LevelPercent(SignificanceLevel level);
SignificanceLevel LevelOfPercent(int percent);

// The x with P(chi-square with df degrees of freedom >= x) = share, for
// df >= 1 and 0 < share < 1, to a relative 1e-12.
double ChiSquareCritical(int degreesOfFreedom, double share);
