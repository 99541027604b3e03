// The field rules of the model dialog, apart from the dialog: from the three
// field texts and the check box to the fields' states, the message to show
// and whether OK may be pressed.
#pragma once

#include <cstdint>
#include <string>

#include "model/model.h"

// One number field of the model dialog as last read: whether it holds an
// accepted number, that number and the text it was read from. Value and
// Text stay when the field is emptied or refused.
struct NumberField {
    bool Ok = false;
    int32_t Value = 0;
    std::string Text;
};

// The dialog's three fields and whether together they make a model.
struct ModelFields {
    NumberField Box;  // N
    NumberField Red;  // R
    NumberField Draw; // n, model 1 only
    bool Valid = false;
};

enum class ModelField { None, Box, Red, Draw };

struct ModelInputCheck {
    // The message box to show (empty text: none) and the field that gets the
    // focus after it. A refused field is emptied as well.
    std::string Message;
    std::string Caption;
    ModelField Focus = ModelField::None;
    bool EmptyFocusField = false;
    // Model 1 draws more balls than the box holds, both fields holding numbers.
    bool TooMany = false;
    bool OkEnabled = false;
};

// Reads and checks the field texts into `fields` for a model of `kind`.
// R is compared with N only when asked (on OK); the first refusal ends the
// check of the fields after it.
ModelInputCheck CheckModelInputs(ModelKind kind, ModelFields& fields, const std::string& boxText,
                                 const std::string& redText, const std::string& drawText, bool canDrawAgain,
                                 bool compareRedWithBox);

// The model OK confirms from fields a check found valid: models 2 and 3 keep
// the n field's last number as it was read, and the code holds the field
// texts as typed.
Model ConfirmedModel(ModelKind kind, const ModelFields& fields, const std::string& boxText, const std::string& redText,
                     const std::string& drawText, bool noReplacement);

// The box shown a while after model 1 was given more balls to draw than the
// box holds, without replacement.
extern const char* const TooManyWarningText;
// How long after such a check the box is shown, unless the fields change.
constexpr int TooManyWarningDelayMs = 5000;
extern const char* const TooManyWarningCaption;
