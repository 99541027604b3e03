// The words of a model: its question, its short code and its description.
#pragma once

#include <string>

#include "model/model.h"
#include "shell/numtext.h"

// The question of a model with its trailing blank; empty for None.
std::string ModelQuestion(ModelKind kind);
// The model code from the field texts exactly as typed (leading zeros stay).
std::string BuildModelCode(const std::string& prefix, ModelKind kind, const std::string& textN,
                           const std::string& textR, const std::string& textn, bool noReplacement);
// The eight (model 1) or nine (models 2, 3) description lines of the model;
// none while no model is chosen.
StringList ModelDescriptionLines(const Model& model);
