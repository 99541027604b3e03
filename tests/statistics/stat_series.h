// The series and models the statistics tests use.
#pragma once

#include <string>
#include <vector>

#include "model/model.h"
#include "simulation/series.h"
#include "test_models.h"

// The ten outcomes the statistics examples use: n = 10, mean 3.4.
inline const std::vector<int> ExampleOutcomes = {1, 2, 2, 3, 3, 3, 4, 4, 5, 7};

// The model of the examples: model 2 (or another number) with the code of
// the table's first line; model 1 draws 10 balls per experiment.
inline Model ExampleModel(int number = 2)
{
    Model model;
    model.Kind = KindNumbered(number);
    model.BallCount = 100;
    model.RedCount = 3;
    model.DrawCount = number == 1 ? 10 : 0;
    model.NoReplacement = false;
    model.Code = "Zorvel2(100,3,ja)";
    return model;
}
