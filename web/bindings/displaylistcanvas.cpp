#include "displaylistcanvas.h"

#include <nlohmann/json.hpp>
#include <utility>

using Json = nlohmann::ordered_json;

DisplayListCanvas::DisplayListCanvas(TextMeasure width, TextMeasure height)
    : m_width(std::move(width))
    , m_height(std::move(height))
{
}

void DisplayListCanvas::Record(DisplayOp op)
{
    op.pen = Pen;
    op.brush = Brush;
    op.font = Font;
    m_ops.push_back(std::move(op));
}

void DisplayListCanvas::MoveTo(int x, int y) { Record({DisplayOp::MoveTo, x, y, 0, 0, {}, {}, {}, {}}); }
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

std::string DisplayListJson(const std::vector<DisplayOp>& ops)
{
    Json list = Json::array();
    for (const DisplayOp& op : ops)
        list.push_back(OpJson(op));
    return list.dump();
}
