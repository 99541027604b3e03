/*
 * Keeps the rules of the urn model as functions without shared state: kinds to numbers and back,
 * whether an experiment ends, and which outcomes it can give. PossibleOutcomes checks nothing
 * itself, so its bounds suit a model that Runnable accepts.
 */
#include "model/model.h"

#include <algorithm>

int ModelNumber(ModelKind kind)
{
    switch (kind) {
    case ModelKind::None:
        return 0;
    case ModelKind::RedAmongDrawn:
        return 1;
    case ModelKind::UntilFirstRed:
        return 2;
    case ModelKind::UntilAllRed:
        return 3;
    }
    return 0;
}

std::optional<ModelKind> ModelKindFromNumber(long long number)
{
    // Searches through ModelNumber, so the two directions cannot disagree; 0 finds nothing because
    // None is left out.
    for (ModelKind kind : {ModelKind::RedAmongDrawn, ModelKind::UntilFirstRed, ModelKind::UntilAllRed})
        if (ModelNumber(kind) == number)
            return kind;
    return std::nullopt;
}

bool HasDrawCount(ModelKind kind)
{
    switch (kind) {
    case ModelKind::RedAmongDrawn:
        return true;
    case ModelKind::None:
    case ModelKind::UntilFirstRed:
    case ModelKind::UntilAllRed:
        return false;
    }
    return false;
}

bool Model::Runnable() const
{
    if (!Chosen())
        return false;
    if (BallCount < 1 || BallCount > MaxBalls || RedCount < 1 || RedCount > BallCount)
        return false;
    // With N = 20, an n of 25 passes only with replacement; models 2 and 3 ignore n.
    if (HasDrawCount(Kind))
        return DrawCount >= 1 && DrawCount <= MaxDrawCount && !(NoReplacement && DrawCount > BallCount);
    return true;
}

bool operator==(const Model& a, const Model& b)
{
    // Code takes part, so equal numbers typed differently make unequal models.
    return a.Kind == b.Kind && a.BallCount == b.BallCount && a.RedCount == b.RedCount &&
           a.DrawCount == b.DrawCount && a.NoReplacement == b.NoReplacement && a.Code == b.Code;
}

std::string ModelCodePrefix(ModelKind kind) { return "Zorvel" + std::to_string(ModelNumber(kind)) + "("; }

OutcomeRange PossibleOutcomes(const Model& model)
{
    const long long N = model.BallCount, R = model.RedCount, n = model.DrawCount;
    switch (model.Kind) {
    case ModelKind::None:
        return {0, 0};
    case ModelKind::RedAmongDrawn:
        // With N = 20, R = 6 and n = 16 only 14 balls are not red, so at least 16 - 14 = 2 red
        // ones are drawn, and at most min(16, 6) = 6.
        if (model.NoReplacement)
            return {std::max(0LL, n - (N - R)), std::min(n, R)};
        return {0, n};
    case ModelKind::UntilFirstRed:
        // The N - R other balls may all come first: N = 20 and R = 6 give at most 15 draws.
        if (model.NoReplacement)
            return {1, N - R + 1};
        return {1, std::nullopt};
    case ModelKind::UntilAllRed:
        if (model.NoReplacement)
            return {R, N};
        return {R, std::nullopt};
    }
    return {0, 0};
}
