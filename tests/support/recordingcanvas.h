// A canvas that keeps every drawing call with the pen, brush and font in
// force, so tests can check chart geometry as numbers. Text is measured as a
// fixed-pitch font: CharWidth per character, LineHeight per line.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

struct CanvasCall {
    enum Kind { Line, Rectangle, FillRect, Text } kind = Line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Text: x1, y1 is the corner
    std::string text;
    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;
};

class RecordingCanvas : public Canvas {
public:
    int CharWidth = 10;
    int LineHeight = 18;
    std::vector<CanvasCall> Calls;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;

    std::vector<CanvasCall> Of(CanvasCall::Kind kind) const;
    std::vector<std::string> Texts() const;
    // The first text call with exactly this text, or nullptr.
    const CanvasCall* FindText(const std::string& text) const;

private:
    int m_x = 0;
    int m_y = 0;
    CanvasCall Snapshot(CanvasCall::Kind kind) const;
};
