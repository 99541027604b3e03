// The words of a model: its question, its short code and its description.
#pragma once

#include <string>

#include "model/model.h"
#include "shell/numtext.h"

// The question of model 1, 2 or 3 with its trailing blank; empty for others.
std::string ModelQuestion(int modelNumber);
// The model code from the field texts exactly as typed (leading zeros stay).
std::string BuildModelCode(const std::string& prefix, int modelNumber, const std::string& textN,
                           const std::string& textR, const std::string& textn, bool noReplacement);
// The eight (model 1) or nine (models 2, 3) description lines of the model;
// none while no model is chosen.
StringList ModelDescriptionLines(const Model& model);
