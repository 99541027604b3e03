// The model dialog's rules for the page: its field checks, the model the
// confirmed fields make, the question of each model and the key filter.
#include <emscripten/bind.h>

#include "convert.h"
#include "model/modelinput.h"
#include "model/modeltext.h"

namespace {

// Names the field that should get the focus, with "none" both for ModelField::None and for a value
// that matches no case.
const char* FieldName(ModelField field)
{
    switch (field) {
    case ModelField::None:
        return "none";
    case ModelField::Box:
        return "box";
    case ModelField::Red:
        return "red";
    case ModelField::Draw:
        return "draw";
    }
    return "none";
}

std::string Question(int kind) { return ModelQuestion(KindFromJs(kind)); }

// Gives the page its starting value, in the same shape that Check and Confirmed read back.
val EmptyFields() { return FieldsToJs(ModelFields{}); }

val Check(int kind, val fieldsJs, std::string boxText, std::string redText, std::string drawText, bool canDrawAgain,
          bool compareRedWithBox)
{
    // A changeable local copy, because the check may alter the fields; nothing is remembered here
    // between calls.
    ModelFields fields = FieldsFromJs(fieldsJs);
    const ModelInputCheck check
        = CheckModelInputs(KindFromJs(kind), fields, boxText, redText, drawText, canDrawAgain, compareRedWithBox);
    val out = val::object();
    out.set("message", check.Message);
    out.set("caption", check.Caption);
    out.set("focus", std::string(FieldName(check.Focus)));
    out.set("emptyFocusField", check.EmptyFocusField);
    out.set("tooMany", check.TooMany);
    out.set("okEnabled", check.OkEnabled);
    // The fields as the check left them. The page must keep these and send them with its next
    // call, or the check's changes are lost.
    out.set("fields", FieldsToJs(fields));
    return out;
}

// Builds the model from the fields and the three texts together, so the page should pass the
// fields last returned by Check.
val Confirmed(int kind, val fields, std::string boxText, std::string redText, std::string drawText, bool noReplacement)
{
    return ModelToJs(ConfirmedModel(KindFromJs(kind), FieldsFromJs(fields), boxText, redText, drawText, noReplacement));
}

std::string TooManyWarning() { return TooManyWarningText; }
std::string TooManyCaption() { return TooManyWarningCaption; }
int TooManyDelay() { return TooManyWarningDelayMs; }

bool KindHasDrawCount(int kind) { return HasDrawCount(KindFromJs(kind)); }

// The size is tested first, so ch[0] is read just for a single byte. "7" is looked up in the set,
// while "Enter" (five bytes) and "é" (two bytes in UTF-8) are refused at once.
bool DigitKeyAllowed(std::string ch) { return ch.size() == 1 && KeyInSet(DigitKeys, ch[0]); }

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_model)
{
    emscripten::function("modelQuestion", &Question);
    emscripten::function("emptyModelFields", &EmptyFields);
    emscripten::function("checkModelInputs", &Check);
    emscripten::function("modelFromFields", &Confirmed);
    emscripten::function("tooManyWarning", &TooManyWarning);
    emscripten::function("tooManyWarningCaption", &TooManyCaption);
    emscripten::function("tooManyWarningDelayMs", &TooManyDelay);
    emscripten::function("digitKeyAllowed", &DigitKeyAllowed);
    emscripten::function("hasDrawCount", &KindHasDrawCount);
}
