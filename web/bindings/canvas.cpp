// The recording canvas as the page sees it: made with the page's text
// measure, read back as the list to replay.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "displaylistcanvas.h"

using emscripten::val;

namespace {

// Style is a set of bits, so each flag is tested on its own: a font that is both bold and italic
// gives true for both.
val FontToJs(const CanvasFont& font)
{
    val out = val::object();
    out.set("name", font.Name);
    out.set("size", font.Size);
    out.set("bold", (font.Style & fsBold) != 0);
    out.set("italic", (font.Style & fsItalic) != 0);
    out.set("underline", (font.Style & fsUnderline) != 0);
    out.set("color", font.Color);
    return out;
}

DisplayListCanvas* MakeCanvas(val measure)
{
    // Both closures hold their own handle to the measure object, which keeps it alive as long as
    // the canvas holds them. The font goes along with each call, because the page measures with
    // what it is given.
    return new DisplayListCanvas(
        [measure](const std::string& text, const CanvasFont& font) {
            return measure.call<int>("width", text, FontToJs(font));
        },
        [measure](const std::string& text, const CanvasFont& font) {
            return measure.call<int>("height", text, FontToJs(font));
        });
}

std::string OperationsJson(const DisplayListCanvas& canvas) { return DisplayListJson(canvas.Operations()); }

val Operations(const DisplayListCanvas& canvas)
{
    // The list crosses to JavaScript as one string and is parsed there, rather than being built
    // with a call for each property.
    return val::global("JSON").call<val>("parse", DisplayListJson(canvas.Operations()));
}

void ClearCanvas(DisplayListCanvas& canvas) { canvas.Clear(); }

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_canvas)
{
    emscripten::class_<DisplayListCanvas>("DisplayListCanvas")
        .constructor(&MakeCanvas, emscripten::allow_raw_pointers())
        .function("operationsJson", &OperationsJson)
        .function("operations", &Operations)
        .function("clear", &ClearCanvas);
}
