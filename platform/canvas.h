// A drawing surface as the charts see it: a current pen, brush and font, and
// a few drawing operations. The same chart code draws on the screen bitmap,
// the printer, a clipboard picture, or a recording surface in tests.
#pragma once

#include <cstdint>
#include <string>

using TColor = uint32_t; // 0x00BBGGRR
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clGreen = 0x008000;

enum class PenMode { Copy, Not };
enum class PenStyle { Solid, Dash, Dot, Clear };
enum class BrushStyle { Solid, Clear, DiagCross };

enum FontStyle : int { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };

struct CanvasPen {
    TColor Color = clBlack;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
    PenMode Mode = PenMode::Copy;
};

struct CanvasBrush {
    TColor Color = clWhite;
    BrushStyle Style = BrushStyle::Solid;
};

struct CanvasFont {
    std::string Name = "Courier New";
    int Size = 12; // points
    int Style = fsNone;
    TColor Color = clBlack;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    CanvasPen Pen;
    CanvasBrush Brush;
    CanvasFont Font;

    // The pen position moves to (x, y); a line runs from there up to, not
    // including, the end point.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    void Line(int x1, int y1, int x2, int y2)
    {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    // Outlined with the pen and filled with the brush; right and bottom are
    // just outside the rectangle.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // Filled with the brush only.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    // Text with its top left corner at (x, y). With a solid brush the text
    // cell is filled with the brush colour first; otherwise it is transparent.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;
};
