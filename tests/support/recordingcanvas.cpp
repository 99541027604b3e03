/*
 * Each drawing call appends one entry to a shared list in call order, copying the pen, brush and
 * font of that moment before adding its own coordinates or text; the queries at the end filter
 * that list without changing it.
 */
#include "recordingcanvas.h"

#include "shell/numtext.h"

CanvasCall RecordingCanvas::Snapshot(CanvasCall::Kind kind) const
{
    CanvasCall c;
    c.kind = kind;
    c.pen = Pen;
    c.brush = Brush;
    c.font = Font;
    return c;
}

// Adds no entry: the position shows only as the start of the next line.
void RecordingCanvas::MoveTo(int x, int y)
{
    m_x = x;
    m_y = y;
}

void RecordingCanvas::LineTo(int x, int y)
{
    CanvasCall c = Snapshot(CanvasCall::Line);
    c.x1 = m_x;
    c.y1 = m_y;
    c.x2 = x;
    c.y2 = y;
    Calls.push_back(c);
    // The end becomes the next start: MoveTo(0, 0), LineTo(5, 0), LineTo(5, 7) records (0, 0)-(5,
    // 0), then (5, 0)-(5, 7).
    m_x = x;
    m_y = y;
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom)
{
    CanvasCall c = Snapshot(CanvasCall::Rectangle);
    c.x1 = left;
    c.y1 = top;
    c.x2 = right;
    c.y2 = bottom;
    Calls.push_back(c);
}

void RecordingCanvas::FillRect(int left, int top, int right, int bottom)
{
    CanvasCall c = Snapshot(CanvasCall::FillRect);
    c.x1 = left;
    c.y1 = top;
    c.x2 = right;
    c.y2 = bottom;
    Calls.push_back(c);
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text)
{
    CanvasCall c = Snapshot(CanvasCall::Text);
    c.x1 = x;
    c.y1 = y;
    c.text = text;
    Calls.push_back(c);
}

// The font set plays no part: a Utf8Length of 3 at the default CharWidth gives 30.
int RecordingCanvas::TextWidth(const std::string& text) { return Utf8Length(text) * CharWidth; }

int RecordingCanvas::TextHeight(const std::string&) { return LineHeight; }

std::vector<CanvasCall> RecordingCanvas::Of(CanvasCall::Kind kind) const
{
    std::vector<CanvasCall> out;
    for (const auto& c : Calls)
        if (c.kind == kind)
            out.push_back(c);
    return out;
}

std::vector<std::string> RecordingCanvas::Texts() const
{
    std::vector<std::string> out;
    for (const auto& c : Calls)
        if (c.kind == CanvasCall::Text)
            out.push_back(c.text);
    return out;
}

// The result points into Calls, so a later drawing call can reallocate the vector and leave it
// dangling.
const CanvasCall* RecordingCanvas::FindText(const std::string& text) const
{
    for (const auto& c : Calls)
        if (c.kind == CanvasCall::Text && c.text == text)
            return &c;
    return nullptr;
}
