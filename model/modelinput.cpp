#include "model/modelinput.h"

#include "shell/numtext.h"

namespace {

void Refuse(ModelInputCheck& check, ModelField field, const char* message, const char* caption)
{
    check.Message = message;
    check.Caption = caption;
    check.Focus = field;
    check.EmptyFocusField = true;
}

} // namespace

ModelInputCheck CheckModelInputs(const std::string& boxText, const std::string& redText,
                                 const std::string& drawText, bool canDrawAgain, bool compareRedWithBox)
{
    ModelInputCheck check;
    InputValid = true;

    if (!IsFilled(boxText)) {
        BoxInput.Ok = false;
    } else {
        BoxInput.Text = boxText;
        // A text that is no whole number (pasted) counts as out of range.
        const bool whole = ReadWholeNumber(boxText, BoxInput.Value);
        if (!whole || BoxInput.Value < 1 || BoxInput.Value > MaxBalls) {
            Refuse(check, ModelField::Box, MsgOutOfRange, "Fejl");
            BoxInput.Ok = false;
            InputValid = false;
        } else {
            BoxInput.Ok = true;
        }
    }

    // R above N is allowed while typing; it is refused on OK only.
    if (InputValid) {
        if (!IsFilled(redText)) {
            RedInput.Ok = false;
        } else {
            RedInput.Text = redText;
            const bool whole = ReadWholeNumber(redText, RedInput.Value);
            if (!whole || RedInput.Value < 1) {
                Refuse(check, ModelField::Red, MsgOutOfRange, "Fejl");
                RedInput.Ok = false;
                InputValid = false;
            } else if (compareRedWithBox && BoxInput.Ok && BoxInput.Value < RedInput.Value) {
                check.Message = MsgTooFewBalls;
                check.Caption = "Fejl i antal røde kugler";
                check.Focus = ModelField::Red;
                InputValid = false;
            } else {
                RedInput.Ok = true;
            }
        }
    }

    if (ModelNo == 1 && InputValid) {
        if (!IsFilled(drawText)) {
            DrawInput.Ok = false;
        } else {
            DrawInput.Text = drawText;
            const bool whole = ReadWholeNumber(drawText, DrawInput.Value);
            if (!whole || DrawInput.Value < 1 || DrawInput.Value > MaxDrawCount) {
                Refuse(check, ModelField::Draw, MsgOutOfRange, "Fejl i antallet");
                DrawInput.Ok = false;
                InputValid = false;
            } else {
                DrawInput.Ok = true;
            }
        }
    }

    // The last values read count, also those of a field emptied since.
    check.TooMany = ModelNo == 1 && DrawInput.Value > BoxInput.Value;
    InputValid = InputValid && BoxInput.Ok && RedInput.Ok && (DrawInput.Ok || ModelNo > 1);
    check.OkEnabled = InputValid && (canDrawAgain || !check.TooMany);
    return check;
}
