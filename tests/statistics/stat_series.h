// The series the statistics tests use.
#pragma once

#include <vector>

#include "series_builder.h"

// The ten outcomes the statistics examples use: n = 10, mean 3.4.
inline const std::vector<int> ExampleOutcomes = {1, 2, 2, 3, 3, 3, 4, 4, 5, 7};
