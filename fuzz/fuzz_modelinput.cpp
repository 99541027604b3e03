// The model dialog's field rules (CheckModelInputs) against an independent
// reading of the same three texts.
//
// Input: the first line names the model by its first character ('1'..'3';
// anything else is taken modulo 3). Every further line is one check: a flag
// character, then the texts of the fields N, R and n separated by '|'. Flag
// bit 0 (the characters '1' and '3'): "En kugle kan udtages flere gange" is
// checked; bit 1 ('2' and '3'): the check is OK's, which compares R with N.
// A refusal that empties a field is followed, as in the dialog, by the check
// its change event runs with that field empty.
//
// Properties: the accepted values are exactly the numbers the texts say, each
// within its bounds (N 1..10000, R >= 1 and on OK R <= N, n 1..2000 in model
// 1); a text that is no whole number is never accepted; the message, caption
// and focus are those of the first field refused; OK is never enabled for
// invalid fields, nor for n above N without "drawn again".
#include <string>

#include "fuzz_support.h"
#include "model/model.h"
#include "model/modelinput.h"
#include "shell/numtext.h"

namespace {

struct Fields {
    std::string Box, Red, Draw;
};

struct Expected {
    bool Valid = false;
    std::string Message;
    std::string Caption;
    ModelField Focus = ModelField::None;
    bool Empty = false;
    long long N = 0, R = 0, n = 0;
};

Expected ExpectedCheck(int model, const Fields& f, bool compare)
{
    Expected e;
    long long v = 0;
    const bool boxFilled = RefFilled(f.Box);
    const bool boxOk = boxFilled && RefWholeNumber(f.Box, v) && v >= 1 && v <= MaxBalls;
    e.N = boxOk ? v : 0;
    const bool redFilled = RefFilled(f.Red);
    const bool redOk = redFilled && RefWholeNumber(f.Red, v) && v >= 1;
    e.R = redOk ? v : 0;
    const bool drawFilled = RefFilled(f.Draw);
    const bool drawOk = drawFilled && RefWholeNumber(f.Draw, v) && v >= 1 && v <= MaxDrawCount;
    e.n = drawOk ? v : 0;

    // The first refusal wins and stops the check of the fields after it.
    if (boxFilled && !boxOk) {
        e.Message = MsgOutOfRange;
        e.Caption = "Fejl";
        e.Focus = ModelField::Box;
        e.Empty = true;
    } else if (redFilled && !redOk) {
        e.Message = MsgOutOfRange;
        e.Caption = "Fejl";
        e.Focus = ModelField::Red;
        e.Empty = true;
    } else if (compare && boxOk && redOk && e.R > e.N) {
        e.Message = MsgTooFewBalls;
        e.Caption = "Fejl i antal røde kugler";
        e.Focus = ModelField::Red;
    } else if (model == 1 && drawFilled && !drawOk) {
        e.Message = MsgOutOfRange;
        e.Caption = "Fejl i antallet";
        e.Focus = ModelField::Draw;
        e.Empty = true;
    }
    e.Valid = e.Message.empty() && boxOk && redOk && (model != 1 || drawOk);
    return e;
}

// `fields` are the dialog's, kept from one check to the next.
void CheckOnce(int model, ModelFields& fields, const Fields& f, bool again, bool compare)
{
    const std::string what = "model " + std::to_string(model) + ", N " + Quoted(f.Box) + ", R " + Quoted(f.Red)
        + ", n " + Quoted(f.Draw) + (again ? ", drawn again" : "") + (compare ? ", on OK" : "");
    const ModelInputCheck c = CheckModelInputs(*ModelKindFromNumber(model), fields, f.Box, f.Red, f.Draw, again, compare);
    const Expected e = ExpectedCheck(model, f, compare);

    FUZZ_CHECK(fields.Valid == e.Valid, what);
    FUZZ_CHECK(c.Message == e.Message, what + ": message " + Quoted(c.Message));
    FUZZ_CHECK(c.Caption == e.Caption, what + ": caption " + Quoted(c.Caption));
    FUZZ_CHECK(c.Focus == e.Focus, what);
    FUZZ_CHECK(c.EmptyFocusField == e.Empty, what);

    // A field marked accepted holds a value within its bounds, also one that
    // was accepted in an earlier check.
    FUZZ_CHECK(!fields.Box.Ok || (fields.Box.Value >= 1 && fields.Box.Value <= MaxBalls),
               what + ": N " + std::to_string(fields.Box.Value));
    FUZZ_CHECK(!fields.Red.Ok || fields.Red.Value >= 1, what + ": R " + std::to_string(fields.Red.Value));
    FUZZ_CHECK(!fields.Draw.Ok || (fields.Draw.Value >= 1 && fields.Draw.Value <= MaxDrawCount),
               what + ": n " + std::to_string(fields.Draw.Value));
    // N is read on every check, so its state is always that of its text.
    FUZZ_CHECK(fields.Box.Ok == (e.N > 0), what);

    if (fields.Valid) {
        // What OK would store: the numbers of the texts on screen.
        FUZZ_CHECK(fields.Box.Ok && fields.Red.Ok && (model != 1 || fields.Draw.Ok), what);
        FUZZ_CHECK(fields.Box.Value == e.N && fields.Red.Value == e.R, what);
        FUZZ_CHECK(model != 1 || fields.Draw.Value == e.n, what);
        FUZZ_CHECK(!compare || fields.Red.Value <= fields.Box.Value, what);
    }
    FUZZ_CHECK(!c.OkEnabled || fields.Valid, what);
    FUZZ_CHECK(!c.OkEnabled || again || model != 1 || fields.Draw.Value <= fields.Box.Value, what);
    FUZZ_CHECK(!fields.Valid || c.OkEnabled || (model == 1 && !again && fields.Draw.Value > fields.Box.Value), what);

    // The dialog empties the refused field; its change event checks again.
    if (c.EmptyFocusField) {
        Fields emptied = f;
        if (c.Focus == ModelField::Box)
            emptied.Box.clear();
        else if (c.Focus == ModelField::Red)
            emptied.Red.clear();
        else
            emptied.Draw.clear();
        CheckOnce(model, fields, emptied, again, false);
    }
}

Fields SplitFields(const std::string& text)
{
    Fields f;
    std::string* field[3] = {&f.Box, &f.Red, &f.Draw};
    int k = 0;
    for (char c : text) {
        if (c == '|' && k < 2)
            ++k;
        else
            *field[k] += c;
    }
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> lines = InputLines(data, size);
    const int model = ModelFromLine(lines[0]);
    ModelFields fields;

    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty())
            continue;
        const unsigned char flags = static_cast<unsigned char>(line[0]);
        CheckOnce(model, fields, SplitFields(line.substr(1)), (flags & 1) != 0, (flags & 2) != 0);
    }
    return 0;
}
