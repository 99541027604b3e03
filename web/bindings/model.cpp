// The model dialog's rules for the page: its field checks, the model the
// confirmed fields make, the question of each model and the key filter.
#include <emscripten/bind.h>

#include "convert.h"
#include "model/modelinput.h"
#include "model/modeltext.h"

namespace {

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

val EmptyFields() { return FieldsToJs(ModelFields{}); }

val Check(int kind, val fieldsJs, std::string boxText, std::string redText, std::string drawText, bool canDrawAgain,
          bool compareRedWithBox)
{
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
    out.set("fields", FieldsToJs(fields));
    return out;
}

val ConfirmedModel(int kind, val fieldsJs, std::string boxText, std::string redText, std::string drawText,
                   bool noReplacement)
{
    const ModelFields fields = FieldsFromJs(fieldsJs);
    const ModelKind modelKind = KindFromJs(kind);
    Model model;
    model.Kind = modelKind;
    model.BallCount = fields.Box.Value;
    model.RedCount = fields.Red.Value;
    // Models 2 and 3 keep the n field's last number, as the desktop dialog does.
    model.DrawCount = fields.Draw.Value;
    model.NoReplacement = noReplacement;
    model.Code = BuildModelCode(ModelCodePrefix(modelKind), modelKind, boxText, redText, drawText, noReplacement);
    return ModelToJs(model);
}

std::string TooManyWarning()
{
    return "Der udtages flere kugler end der er i æsken, så hver kugle skal kunne tages flere gange.";
}

bool KindHasDrawCount(int kind) { return HasDrawCount(KindFromJs(kind)); }

bool DigitKeyAllowed(std::string ch) { return ch.size() == 1 && KeyInSet(DigitKeys, ch[0]); }

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_model)
{
    emscripten::function("modelQuestion", &Question);
    emscripten::function("emptyModelFields", &EmptyFields);
    emscripten::function("checkModelInputs", &Check);
    emscripten::function("modelFromFields", &ConfirmedModel);
    emscripten::function("tooManyWarning", &TooManyWarning);
    emscripten::function("digitKeyAllowed", &DigitKeyAllowed);
    emscripten::function("hasDrawCount", &KindHasDrawCount);
}
