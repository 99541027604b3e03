// The models the tests build: a box as the model dialog would confirm it,
// with a code that names the model only by its number.
#pragma once

#include "model/model.h"

inline Model Box(int number, int N, int R, int n, bool noReplacement)
{
    Model m;
    m.Number = number;
    m.BallCount = N;
    m.RedCount = R;
    m.DrawCount = n;
    m.NoReplacement = noReplacement;
    m.Code = ModelCodePrefix(number) + "...)";
    return m;
}
