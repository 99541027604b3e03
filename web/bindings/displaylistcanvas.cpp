/*
 * Records drawing calls as a list of operations instead of painting them, and writes that list as
 * JSON. The drawing methods go through Record, which stamps the current pen, brush and font on the
 * operation; measuring text asks the two callbacks given at construction and records nothing. The
 * JSON has two writers, one through the library's objects and one appending straight to a string.
 * They share the functions that name styles and operations, but each spells out the properties
 * itself, so a change to OpJson needs the same change in AppendOp, in the same order.
 */
#include "displaylistcanvas.h"

#include <nlohmann/json.hpp>
#include <utility>

using Json = nlohmann::ordered_json;

DisplayListCanvas::DisplayListCanvas(TextMeasure width, TextMeasure height)
    : m_width(std::move(width))
    , m_height(std::move(height))
{
}

// The methods below leave pen, brush and font empty and this fills them in. They are copied by
// value, so changing Pen later affects only later operations, and each one carries all the style
// it needs for replay.
void DisplayListCanvas::Record(DisplayOp op)
{
    op.pen = Pen;
    op.brush = Brush;
    op.font = Font;
    m_ops.push_back(std::move(op));
}

void DisplayListCanvas::MoveTo(int x, int y) { Record({DisplayOp::MoveTo, x, y, 0, 0, {}, {}, {}, {}}); }
// Only the end point is kept. The line starts where the operation before it left off, so the list
// must be replayed in order.
void DisplayListCanvas::LineTo(int x, int y) { Record({DisplayOp::LineTo, x, y, 0, 0, {}, {}, {}, {}}); }
void DisplayListCanvas::Rectangle(int left, int top, int right, int bottom)
{
    Record({DisplayOp::Rectangle, left, top, right, bottom, {}, {}, {}, {}});
}
void DisplayListCanvas::FillRect(int left, int top, int right, int bottom)
{
    Record({DisplayOp::FillRect, left, top, right, bottom, {}, {}, {}, {}});
}
void DisplayListCanvas::TextOut(int x, int y, const std::string& text)
{
    Record({DisplayOp::TextOut, x, y, 0, 0, text, {}, {}, {}});
}
// Measured with the font set at this moment, so Font must be set before measuring, just as before
// drawing.
int DisplayListCanvas::TextWidth(const std::string& text) { return m_width(text, Font); }
int DisplayListCanvas::TextHeight(const std::string& text) { return m_height(text, Font); }

namespace {

const char* PenStyleName(PenStyle style)
{
    switch (style) {
    case PenStyle::Solid:
        return "solid";
    case PenStyle::Dash:
        return "dash";
    case PenStyle::Dot:
        return "dot";
    case PenStyle::Clear:
        return "clear";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new style is not handled.
    return "solid";
}

const char* BrushStyleName(BrushStyle style)
{
    switch (style) {
    case BrushStyle::Solid:
        return "solid";
    case BrushStyle::Clear:
        return "clear";
    case BrushStyle::DiagCross:
        return "diagCross";
    }
    return "solid";
}

const char* OpName(DisplayOp::Kind kind)
{
    switch (kind) {
    case DisplayOp::MoveTo:
        return "moveTo";
    case DisplayOp::LineTo:
        return "lineTo";
    case DisplayOp::Rectangle:
        return "rectangle";
    case DisplayOp::FillRect:
        return "fillRect";
    case DisplayOp::TextOut:
        return "textOut";
    }
    return "moveTo";
}

Json OpJson(const DisplayOp& op)
{
    // The ordered type keeps properties in the order they are assigned, so the order of these
    // statements is the order in the text.
    Json j;
    j["op"] = OpName(op.kind);
    switch (op.kind) {
    case DisplayOp::Rectangle:
    case DisplayOp::FillRect:
        j["left"] = op.x1;
        j["top"] = op.y1;
        j["right"] = op.x2;
        j["bottom"] = op.y2;
        break;
    case DisplayOp::TextOut:
        j["x"] = op.x1;
        j["y"] = op.y1;
        j["text"] = op.text;
        break;
    case DisplayOp::MoveTo:
    case DisplayOp::LineTo:
        j["x"] = op.x1;
        j["y"] = op.y1;
        break;
    }
    // A braced list of pairs that each start with a string is taken by the library as an object,
    // not as an array of arrays.
    j["pen"] = {{"color", op.pen.Color},
                {"width", op.pen.Width},
                {"style", PenStyleName(op.pen.Style)},
                {"mode", op.pen.Mode == PenMode::Not ? "not" : "copy"}};
    j["brush"] = {{"color", op.brush.Color}, {"style", BrushStyleName(op.brush.Style)}};
    j["font"] = {{"name", op.font.Name},
                 {"size", op.font.Size},
                 {"bold", (op.font.Style & fsBold) != 0},
                 {"italic", (op.font.Style & fsItalic) != 0},
                 {"underline", (op.font.Style & fsUnderline) != 0},
                 {"color", op.font.Color}};
    return j;
}

} // namespace

std::string DisplayListJsonByLibrary(const std::vector<DisplayOp>& ops)
{
    // Made an array from the start, so that an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const DisplayOp& op : ops)
        list.push_back(OpJson(op));
    return list.dump();
}

namespace {

// The list written straight into one string, as the library writes it: a
// chart of a long series has thousands of operations, and building the
// library's objects for each of them took most of a redraw in the page.
void AppendString(std::string& out, const std::string& text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        // Where char is signed, a byte of a UTF-8 letter is negative and would pass the test below
        // for a control character; as unsigned it is 0x80 or more.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

// Each field ends with a comma, so fields can follow one another without knowing which is last;
// whoever closes the object replaces the final comma. The name is not escaped and must be plain
// text.
void AppendField(std::string& out, const char* name, long long value)
{
    out += '"';
    out += name;
    out += "\":";
    out += std::to_string(value);
    out += ',';
}

void AppendField(std::string& out, const char* name, bool value)
{
    out += '"';
    out += name;
    out += "\":";
    out += value ? "true" : "false";
    out += ',';
}

// The value is not escaped either, so this is for fixed words such as "solid"; free text goes
// through AppendString. Without this overload a literal would convert to bool and be written as
// true.
void AppendField(std::string& out, const char* name, const char* value)
{
    out += '"';
    out += name;
    out += "\":\"";
    out += value;
    out += "\",";
}

void AppendOp(std::string& out, const DisplayOp& op)
{
    out += "{\"op\":\"";
    out += OpName(op.kind);
    out += "\",";
    switch (op.kind) {
    case DisplayOp::Rectangle:
    case DisplayOp::FillRect:
        // The cast picks the overload: a plain int converts equally well to long long and to bool,
        // and the call would be ambiguous.
        AppendField(out, "left", static_cast<long long>(op.x1));
        AppendField(out, "top", static_cast<long long>(op.y1));
        AppendField(out, "right", static_cast<long long>(op.x2));
        AppendField(out, "bottom", static_cast<long long>(op.y2));
        break;
    case DisplayOp::TextOut:
        AppendField(out, "x", static_cast<long long>(op.x1));
        AppendField(out, "y", static_cast<long long>(op.y1));
        out += "\"text\":";
        AppendString(out, op.text);
        out += ',';
        break;
    case DisplayOp::MoveTo:
    case DisplayOp::LineTo:
        AppendField(out, "x", static_cast<long long>(op.x1));
        AppendField(out, "y", static_cast<long long>(op.y1));
        break;
    }
    out += "\"pen\":{";
    AppendField(out, "color", static_cast<long long>(op.pen.Color));
    AppendField(out, "width", static_cast<long long>(op.pen.Width));
    AppendField(out, "style", PenStyleName(op.pen.Style));
    AppendField(out, "mode", op.pen.Mode == PenMode::Not ? "not" : "copy");
    // Overwrites the comma left by the last field, so the object ends in "copy"} and not in
    // "copy",}.
    out.back() = '}';
    out += ",\"brush\":{";
    AppendField(out, "color", static_cast<long long>(op.brush.Color));
    AppendField(out, "style", BrushStyleName(op.brush.Style));
    out.back() = '}';
    out += ",\"font\":{\"name\":";
    AppendString(out, op.font.Name);
    out += ',';
    AppendField(out, "size", static_cast<long long>(op.font.Size));
    AppendField(out, "bold", (op.font.Style & fsBold) != 0);
    AppendField(out, "italic", (op.font.Style & fsItalic) != 0);
    AppendField(out, "underline", (op.font.Style & fsUnderline) != 0);
    AppendField(out, "color", static_cast<long long>(op.font.Color));
    // This brace closes the font, and the next one the operation itself.
    out.back() = '}';
    out += '}';
}

} // namespace

std::string DisplayListJson(const std::vector<DisplayOp>& ops)
{
    std::string out = "[";
    // Room set aside in advance to save regrowing the string; it is no limit, and longer texts
    // still fit.
    out.reserve(ops.size() * 260 + 2);
    for (const DisplayOp& op : ops) {
        AppendOp(out, op);
        out += ',';
    }
    // Anything beyond the opening bracket means that at least one operation was written, and its
    // trailing comma becomes the closing bracket. For an empty list the last character is the
    // opening bracket itself, so the closing one is added, giving [].
    if (out.size() > 1)
        out.back() = ']';
    else
        out += ']';
    return out;
}
