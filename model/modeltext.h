// The words of a model: its question, its short code and its description.
#pragma once

#include <string>

#include "shell/Zorvel_erkl.h"

// The question of model 1, 2 or 3 with its trailing blank; empty for others.
std::string ModelQuestion(int modelNo);
// The model code from the field texts exactly as typed (leading zeros stay).
std::string BuildModelCode(const std::string& prefix, int modelNo, const std::string& textN,
                           const std::string& textR, const std::string& textn, bool noReplacement);
// The eight (model 1) or nine (models 2, 3) description lines of the model
// in the shared state.
StringList ModelDescriptionLines();
