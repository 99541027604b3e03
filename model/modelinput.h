// The field rules of the model dialog, apart from the dialog: from the three
// field texts and the check box to the fields' states, the message to show
// and whether OK may be pressed.
#pragma once

#include <string>

#include "shell/Zorvel_erkl.h"

enum class ModelField { None, Box, Red, Draw };

struct ModelInputCheck {
    // The message box to show (empty text: none) and the field that gets the
    // focus after it. A refused field is emptied as well.
    std::string Message;
    std::string Caption;
    ModelField Focus = ModelField::None;
    bool EmptyFocusField = false;
    // Model 1 draws more balls than the box holds (the last values read).
    bool TooMany = false;
    bool OkEnabled = false;
};

// Reads and checks the fields into BoxInput, RedInput, DrawInput and
// InputValid for ModelNo. R is compared with N only when asked (on OK); the
// first refusal ends the check of the fields after it.
ModelInputCheck CheckModelInputs(const std::string& boxText, const std::string& redText,
                                 const std::string& drawText, bool canDrawAgain, bool compareRedWithBox);
