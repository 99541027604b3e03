/*
 * Decides what the three field texts amount to, without touching a window. N, R and n are read in
 * that order into their NumberFields; an empty field is just not Ok, while a refused one sets a
 * message and ends the reading of those after it. The states are then combined into whether the
 * fields make a model and whether OK may be pressed. ConfirmedModel checks nothing, so it must
 * follow a check that left Valid true.
 */
#include "model/modelinput.h"

#include "model/model.h"
#include "model/modeltext.h"
#include "shell/numtext.h"

namespace {

void Refuse(ModelInputCheck& check, ModelField field, const char* message, const char* caption)
{
    check.Message = message;
    check.Caption = caption;
    check.Focus = field;
    // R above N does not go through here, so its field is not emptied.
    check.EmptyFocusField = true;
}

} // namespace

ModelInputCheck CheckModelInputs(ModelKind kind, ModelFields& fields, const std::string& boxText,
                                 const std::string& redText, const std::string& drawText, bool canDrawAgain,
                                 bool compareRedWithBox)
{
    ModelInputCheck check;
    NumberField& box = fields.Box;
    NumberField& red = fields.Red;
    NumberField& draw = fields.Draw;
    // Until the end this means only that nothing has been refused yet; the last lines turn it into
    // whether the fields make a model.
    fields.Valid = true;

    if (!IsFilled(boxText)) {
        box.Ok = false;
    } else {
        box.Text = boxText;
        // A text that is no whole number (pasted) counts as out of range.
        const bool whole = ReadWholeNumber(boxText, box.Value);
        if (!whole || box.Value < 1 || box.Value > MaxBalls) {
            Refuse(check, ModelField::Box, MsgOutOfRange, "Fejl");
            box.Ok = false;
            fields.Valid = false;
        } else {
            box.Ok = true;
        }
    }

    // R above N is allowed while typing; it is refused on OK only.
    if (fields.Valid) {
        if (!IsFilled(redText)) {
            red.Ok = false;
        } else {
            red.Text = redText;
            const bool whole = ReadWholeNumber(redText, red.Value);
            if (!whole || red.Value < 1) {
                Refuse(check, ModelField::Red, MsgOutOfRange, "Fejl");
                red.Ok = false;
                // Skips n, whose Ok, Value and Text then stay as an earlier check left them.
                fields.Valid = false;
            } else if (compareRedWithBox && box.Ok && box.Value < red.Value) {
                // For example N = 5 and R = 8 on OK. red.Ok is left as it was, since 8 is a proper
                // number in itself.
                check.Message = MsgTooFewBalls;
                check.Caption = "Fejl i antal røde kugler";
                check.Focus = ModelField::Red;
                fields.Valid = false;
            } else {
                red.Ok = true;
            }
        }
    }

    const bool drawn = HasDrawCount(kind);
    if (drawn && fields.Valid) {
        if (!IsFilled(drawText)) {
            draw.Ok = false;
        } else {
            draw.Text = drawText;
            const bool whole = ReadWholeNumber(drawText, draw.Value);
            if (!whole || draw.Value < 1 || draw.Value > MaxDrawCount) {
                Refuse(check, ModelField::Draw, MsgOutOfRange, "Fejl i antallet");
                draw.Ok = false;
                fields.Valid = false;
            } else {
                draw.Ok = true;
            }
        }
    }

    // Only numbers the fields hold now are compared: a value kept from a
    // field emptied since is no longer what the user asks for.
    check.TooMany = drawn && box.Ok && draw.Ok && draw.Value > box.Value;
    // Models 2 and 3 need no n. Valid and OkEnabled can differ: N = 20, R = 6, n = 25 without
    // replacement is Valid with TooMany set, so OK stays off until the box is ticked or a number
    // changes.
    fields.Valid = fields.Valid && box.Ok && red.Ok && (draw.Ok || (kind != ModelKind::None && !drawn));
    check.OkEnabled = fields.Valid && (canDrawAgain || !check.TooMany);
    return check;
}

Model ConfirmedModel(ModelKind kind, const ModelFields& fields, const std::string& boxText, const std::string& redText,
                     const std::string& drawText, bool noReplacement)
{
    Model model;
    model.Kind = kind;
    model.BallCount = fields.Box.Value;
    model.RedCount = fields.Red.Value;
    model.DrawCount = fields.Draw.Value;
    model.NoReplacement = noReplacement;
    // The numbers above come from the values read, the code from the texts: 20, 6 and 8 without
    // replacement give "Zorvel1(20,6,8,nej)".
    model.Code = BuildModelCode(ModelCodePrefix(kind), kind, boxText, redText, drawText, noReplacement);
    return model;
}

// The dialog reads both texts with QString::fromUtf8, so their bytes must be UTF-8.
const char* const TooManyWarningText =
    "Der udtages flere kugler end der er i æsken, så hver kugle skal kunne tages flere gange.";
const char* const TooManyWarningCaption = "Bemærk";
