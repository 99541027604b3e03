// A canvas that records what a chart draws, with the pen, brush and font in
// force at each operation, as a list the page replays on an HTML <canvas>.
// Text is measured by whoever shows the list (the page, with its own canvas
// font), so the chart lays its labels out for the letters that will be seen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"

struct DisplayOp {
    enum Kind { MoveTo, LineTo, Rectangle, FillRect, TextOut } kind = MoveTo;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // points: x1, y1; rectangles: left, top, right, bottom
    std::string text;
    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;
};

using TextMeasure = std::function<int(const std::string& text, const CanvasFont& font)>;

class DisplayListCanvas : public Canvas {
public:
    DisplayListCanvas(TextMeasure width, TextMeasure height);

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;

    const std::vector<DisplayOp>& Operations() const { return m_ops; }
    void Clear() { m_ops.clear(); }

private:
    void Record(DisplayOp op);

    TextMeasure m_width;
    TextMeasure m_height;
    std::vector<DisplayOp> m_ops;
};

// The list as JSON text, an array of objects named as zorvel.d.ts declares
// them ({"op": "lineTo", "x": .., "y": .., "pen": {..}, "brush": {..}, "font": {..}}).
// The page and the core's own expected lists are both written by this.
std::string DisplayListJson(const std::vector<DisplayOp>& ops);
// The same list built with the JSON library, the form DisplayListJson keeps to.
std::string DisplayListJsonByLibrary(const std::vector<DisplayOp>& ops);
