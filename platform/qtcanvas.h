// The canvas over Qt's painter: an off-screen picture (QImage) on the screen
// side, or a painter that is already drawing a document (the printer).
#pragma once

#include <QFont>
#include <QImage>

#include "platform/canvas.h"

class QPaintDevice;
class QPainter;

class QtCanvas : public Canvas {
public:
    // Draws on the image; each call paints and finishes, so the image can be
    // copied to the screen at any time.
    explicit QtCanvas(QImage* image);
    // Draws through a painter that stays active, as a printed page needs.
    explicit QtCanvas(QPainter* painter);

    // A white off-screen picture for a window of the given size in logical
    // pixels, at the screen's device pixel ratio: the charts draw in logical
    // pixels, and on a high-resolution screen the picture has the pixels to
    // stay sharp; a ratio below 1 draws the picture smaller (zoomed out).
    // Text sizes in points are those of a 96-dpi screen.
    static QImage ScreenImage(QSize logicalSize, qreal ratio);

    void SetImage(QImage* image) { m_image = image; }
    // Where text is measured while the painter is not drawing yet (a printer
    // before its document begins).
    void SetMetricsDevice(QPaintDevice* device) { m_metricsDevice = device; }
    // Text of this many units high instead of the font's point size; 0 goes
    // back to points. A picture printout draws its text 16 units high.
    void SetFontPixelHeight(int height) { m_fontPixelHeight = height; }
    QImage* Image() const { return m_image; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;

    QFont CurrentFont() const;
    static QColor ToQColor(TColor c);

private:
    template <typename Paint>
    void WithPainter(Paint paint);
    // Measures with the painter, or with the metrics device before it draws.
    template <typename Measure>
    void WithMetrics(Measure measure);
    void ApplyPen(QPainter& p) const;

    QImage* m_image = nullptr;
    QPainter* m_painter = nullptr;
    QPaintDevice* m_metricsDevice = nullptr;
    int m_fontPixelHeight = 0;
    int m_x = 0;
    int m_y = 0;
};
