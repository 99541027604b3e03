// The models the tests build: a box as the model dialog would confirm it,
// with the code given, one that names the model only by its number, or the
// one the dialog makes from the numbers typed plainly.
#pragma once

#include <string>

#include "model/model.h"
#include "model/modeltext.h"

// The kind a test names by its number, as a model's code does; 0 and any
// number that names no model give None.
inline ModelKind KindNumbered(int number) { return ModelKindFromNumber(number).value_or(ModelKind::None); }

inline Model Box(int number, int N, int R, int n, bool noReplacement, const std::string& code)
{
    Model m;
    m.Kind = KindNumbered(number);
    m.BallCount = N;
    m.RedCount = R;
    m.DrawCount = n;
    m.NoReplacement = noReplacement;
    m.Code = code;
    return m;
}

inline Model Box(int number, int N, int R, int n, bool noReplacement)
{
    return Box(number, N, R, n, noReplacement, ModelCodePrefix(KindNumbered(number)) + "...)");
}

inline Model DialogBox(int number, int N, int R, int n, bool noReplacement)
{
    return Box(number, N, R, n, noReplacement,
               BuildModelCode(ModelCodePrefix(KindNumbered(number)), KindNumbered(number), std::to_string(N), std::to_string(R),
                              std::to_string(n), noReplacement));
}
