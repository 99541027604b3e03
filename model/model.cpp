#include "model/model.h"

bool Model::Runnable() const
{
    if (!Chosen())
        return false;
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
