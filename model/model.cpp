/*
 * Tells whether a model can be run and which outcomes it can give. PossibleOutcomes does not test
 * the model itself, so its bounds hold only for one that Runnable accepts.
 */
#include "model/model.h"

#include <algorithm>

bool Model::Runnable() const
{
    if (!Chosen())
        return false;
    // Without a red ball, a draw until the first red one would never end.
    if (BallCount < 1 || BallCount > MaxBalls || RedCount < 1 || RedCount > BallCount)
        return false;
    if (Number == 1)
        return DrawCount >= 1 && DrawCount <= MaxDrawCount && !(NoReplacement && DrawCount > BallCount);
    return true;
}

bool operator==(const Model& a, const Model& b)
{
    return a.Number == b.Number && a.BallCount == b.BallCount && a.RedCount == b.RedCount &&
           a.DrawCount == b.DrawCount && a.NoReplacement == b.NoReplacement && a.Code == b.Code;
}

std::string ModelCodePrefix(int number) { return "Zorvel" + std::to_string(number) + "("; }

OutcomeRange PossibleOutcomes(const Model& model)
{
    const long long N = model.BallCount, R = model.RedCount, n = model.DrawCount;
    switch (model.Number) {
    case 1:
        // With N = 20, R = 6 and n = 16 only 14 balls are not red, so at least 2 and at most 6
        // drawn are.
        if (model.NoReplacement)
            return {std::max(0LL, n - (N - R)), std::min(n, R)};
        return {0, n};
    case 2:
        // At worst all N - R other balls come first: 15 draws for N = 20 and R = 6.
        if (model.NoReplacement)
            return {1, N - R + 1};
        return {1, std::nullopt};
    default:
        if (model.NoReplacement)
            return {R, N};
        return {R, std::nullopt};
    }
}
