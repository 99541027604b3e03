#include "platform/qtcanvas.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

QtCanvas::QtCanvas(QImage* image) : m_image(image) {}

QtCanvas::QtCanvas(QPainter* painter) : m_painter(painter) {}

QImage QtCanvas::ScreenImage(QSize logicalSize, qreal ratio)
{
    constexpr int DotsPerMeterAt96Dpi = 3780;
    if (ratio <= 0)
        ratio = 1;
    const QSize logical(std::max(logicalSize.width(), 1), std::max(logicalSize.height(), 1));
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    image.fill(Qt::white);
    return image;
}

QColor QtCanvas::ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QFont QtCanvas::CurrentFont() const
{
    QFont f(QString::fromStdString(Font.Name));
    f.setStyleHint(Font.Name.rfind("Courier", 0) == 0 ? QFont::TypeWriter : QFont::SansSerif);
    if (m_fontPixelHeight > 0)
        f.setPixelSize(m_fontPixelHeight);
    else
        f.setPointSize(Font.Size);
    f.setBold(Font.Style & fsBold);
    f.setItalic(Font.Style & fsItalic);
    f.setUnderline(Font.Style & fsUnderline);
    return f;
}

template <typename Paint>
void QtCanvas::WithPainter(Paint paint)
{
    if (m_painter) {
        // Outside a document nothing is drawn.
        if (!m_painter->isActive())
            return;
        m_painter->save();
        paint(*m_painter);
        m_painter->restore();
        return;
    }
    if (!m_image || m_image->isNull())
        return;
    QPainter p(m_image);
    // The painter scales by a ratio above 1 by itself, but leaves a smaller
    // one (a picture zoomed out) to us.
    const qreal ratio = m_image->devicePixelRatio();
    if (ratio < 1)
        p.scale(ratio, ratio);
    paint(p);
}

template <typename Measure>
void QtCanvas::WithMetrics(Measure measure)
{
    if (m_painter && !m_painter->isActive()) {
        if (m_metricsDevice)
            measure(QFontMetrics(CurrentFont(), m_metricsDevice));
        return;
    }
    WithPainter([&](QPainter& p) {
        p.setFont(CurrentFont());
        measure(p.fontMetrics());
    });
}

void QtCanvas::ApplyPen(QPainter& p) const
{
    if (Pen.Style == PenStyle::Clear) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(Pen.Color));
    // A thin line is one pixel of the screen it was designed for: on a
    // picture with more device pixels per logical pixel it widens with them.
    if (Pen.Width > 1)
        pen.setWidth(Pen.Width);
    else if (p.device() && p.device()->devicePixelRatioF() > 1)
        pen.setWidthF(1.0);
    else
        pen.setWidth(0);
    // A flat cap leaves the end point out, as a line to a point should.
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(Pen.Style == PenStyle::Dash  ? Qt::DashLine
                 : Pen.Style == PenStyle::Dot ? Qt::DotLine
                                              : Qt::SolidLine);
    // A thin pen's dashes are counted in device pixels, which on a printer
    // page are so small that the line prints solid: there they are as long
    // as the picture's units make them on the screen.
    const qreal unit = p.transform().m11();
    if (Pen.Style != PenStyle::Solid && pen.widthF() == 0 && unit > 1) {
        QVector<qreal> dashes = pen.dashPattern();
        for (qreal& d : dashes)
            d *= unit;
        pen.setDashPattern(dashes);
    }
    p.setPen(pen);
    if (Pen.Mode == PenMode::Not)
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
}

void QtCanvas::MoveTo(int x, int y)
{
    m_x = x;
    m_y = y;
}

void QtCanvas::LineTo(int x, int y)
{
    const int x1 = m_x, y1 = m_y;
    m_x = x;
    m_y = y;
    if (x1 == x && y1 == y)
        return;
    WithPainter([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        ApplyPen(p);
        if (x1 == x || y1 == y) {
            // The end point itself is not part of the line. Straight lines are
            // drawn as the exact run of pixels, whatever their direction, so a
            // marker inverted twice leaves no trace.
            const int x2 = x1 == x ? x : x + (x > x1 ? -1 : 1);
            const int y2 = y1 == y ? y : y + (y > y1 ? -1 : 1);
            if (p.transform().m11() > 1) {
                // On paper a pixel is many printer dots: the run covers its
                // pixels' whole width, or a curve's steps of one pixel would
                // print as dots.
                const bool across = y1 == y;
                const qreal from = across ? std::min(x1, x2) : std::min(y1, y2);
                const qreal to = (across ? std::max(x1, x2) : std::max(y1, y2)) + 1;
                p.drawLine(across ? QLineF(from, y, to, y) : QLineF(x, from, x, to));
                return;
            }
            QPen pen = p.pen();
            pen.setCapStyle(Qt::SquareCap);
            p.setPen(pen);
            p.drawLine(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
        } else {
            p.drawLine(x1, y1, x, y);
        }
    });
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    WithPainter([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        if (Brush.Style == BrushStyle::Solid)
            p.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(Brush.Color));
        else if (Brush.Style == BrushStyle::DiagCross)
            p.fillRect(QRect(left, top, right - left, bottom - top),
                       QBrush(ToQColor(Brush.Color), Qt::DiagCrossPattern));
        ApplyPen(p);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    });
}

void QtCanvas::FillRect(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top || Brush.Style == BrushStyle::Clear)
        return;
    WithPainter([&](QPainter& p) {
        const QRect r(left, top, right - left, bottom - top);
        if (Brush.Style == BrushStyle::DiagCross)
            p.fillRect(r, QBrush(ToQColor(Brush.Color), Qt::DiagCrossPattern));
        else
            p.fillRect(r, ToQColor(Brush.Color));
    });
}

void QtCanvas::TextOut(int x, int y, const std::string& text)
{
    const QString s = QString::fromStdString(text);
    WithPainter([&](QPainter& p) {
        p.setFont(CurrentFont());
        const QFontMetrics fm = p.fontMetrics();
        if (Brush.Style == BrushStyle::Solid)
            p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(Brush.Color));
        p.setPen(ToQColor(Font.Color));
        p.drawText(x, y + fm.ascent(), s);
    });
}

int QtCanvas::TextWidth(const std::string& text)
{
    int w = 0;
    const QString s = QString::fromStdString(text);
    WithMetrics([&](const QFontMetrics& fm) { w = fm.horizontalAdvance(s); });
    return w;
}

int QtCanvas::TextHeight(const std::string&)
{
    int h = 0;
    WithMetrics([&](const QFontMetrics& fm) { h = fm.height(); });
    return h;
}
