/*
 * Draws the button pictures in code, so one set of shapes serves every icon size. Both public
 * functions collect pixmaps of several sizes in a QIcon, and each pixmap comes from GlyphPixmap,
 * which sets up a painter scaled to a 24-unit square and hands it to Draw. Draw picks the shapes
 * by glyph and builds some of them from the shared helpers for balls, sheets and boxes.
 * PictureCopyIcon goes one step further and paints a second, smaller glyph over the finished copy
 * glyph.
 */
#include "presentation/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor Ink(40, 40, 40);
const QColor Red(200, 30, 30);
const QColor Blue(40, 70, 190);
const QColor Green(30, 140, 50);

void Ball(QPainter& p, QPointF c, double r, const QColor& fill)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

// Leaves the ink pen and white brush set on the painter, so whatever follows draws with them
// unless it sets its own.
void Sheet(QPainter& p, QRectF r)
{
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(r);
    // The ruled lines stop short of the bottom edge: a sheet from 3 to 17 gets them at 7, 10.5 and
    // 14, since 17.5 is past the limit of 15.
    for (double y = r.top() + 4; y < r.bottom() - 2; y += 3.5)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void Box(QPainter& p, QRectF r)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(235, 220, 190));
    p.drawRect(r);
}

// Coordinates are units of the 24-unit square, with y growing downwards. Pen, brush and font are
// not restored afterwards, so each call needs a painter of its own, as GlyphPixmap gives it.
// Within a case, later shapes cover earlier ones.
void Draw(QPainter& p, Glyph glyph)
{
    switch (glyph) {
    case Glyph::Print:
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(3, 10, 18, 9));
        // Drawn after the printer body, so the sheet covers the body's top edge where they
        // overlap, from 10 to 11.
        Sheet(p, QRectF(6, 3, 12, 8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 16, 12, 6));
        break;
    case Glyph::Heading: {
        Sheet(p, QRectF(5, 3, 14, 18));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(11);
        p.setFont(f);
        p.setPen(Blue);
        // Blanks the ruled lines at 7 and 10.5 behind the letter; those at 14 and 17.5 stay as the
        // text below the heading.
        p.fillRect(QRectF(6, 4, 12, 8), Qt::white);
        p.drawText(QRectF(5, 2, 14, 10), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case Glyph::Copy:
        Sheet(p, QRectF(3, 3, 12, 14));
        Sheet(p, QRectF(9, 8, 12, 14));
        break;
    case Glyph::NewRun: {
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        QPainterPath tri;
        tri.moveTo(6, 4);
        tri.lineTo(19, 12);
        tri.lineTo(6, 20);
        tri.closeSubpath();
        p.drawPath(tri);
        break;
    }
    case Glyph::Continue: {
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        QPainterPath tri;
        tri.moveTo(4, 4);
        tri.lineTo(14, 12);
        tri.lineTo(4, 20);
        tri.closeSubpath();
        p.drawPath(tri);
        p.drawRect(QRectF(16, 4, 4, 16));
        break;
    }
    case Glyph::Repeat: {
        p.setPen(QPen(Green, 2.5));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The
        // arc runs from 60 to 340 degrees, which leaves a gap on the right; the arrowhead below
        // sits on the 60-degree end, near (16, 5).
        p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        QPainterPath head;
        head.moveTo(14, 2);
        head.lineTo(20, 6);
        head.lineTo(13, 9);
        head.closeSubpath();
        p.drawPath(head);
        break;
    }
    case Glyph::SeeModel:
        Box(p, QRectF(3, 9, 18, 12));
        Ball(p, QPointF(8, 15), 3, Red);
        Ball(p, QPointF(15, 15), 3, Qt::white);
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(7, 2, 10, 6));
        p.setBrush(Ink);
        p.drawEllipse(QPointF(12, 5), 1.5, 1.5);
        break;
    case Glyph::ModelInput:
        Box(p, QRectF(3, 9, 14, 12));
        Ball(p, QPointF(8, 15), 3, Red);
        p.setPen(QPen(Blue, 2.5));
        p.drawLine(QPointF(13, 14), QPointF(21, 3));
        break;
    case Glyph::Overviews:
        p.setPen(QPen(Ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 4, 18, 16));
        for (int y = 8; y < 20; y += 4)
            p.drawLine(3, y, 21, y);
        p.drawLine(10, 4, 10, 20);
        break;
    case Glyph::Results: {
        Sheet(p, QRectF(4, 3, 16, 18));
        QFont f = p.font();
        f.setPixelSize(7);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Blue);
        // Wipes out all the ruled lines but not the sheet's frame, so that only the two rows of
        // numbers stand on it.
        p.fillRect(QRectF(5, 4, 14, 16), Qt::white);
        p.drawText(QRectF(4, 3, 16, 9), Qt::AlignCenter, QStringLiteral("3 5"));
        p.drawText(QRectF(4, 11, 16, 9), Qt::AlignCenter, QStringLiteral("2 7"));
        break;
    }
    case Glyph::BarChart:
        p.setPen(QPen(Ink, 1));
        p.drawLine(3, 3, 3, 21);
        p.drawLine(3, 21, 21, 21);
        p.setBrush(QBrush(Blue, Qt::DiagCrossPattern));
        p.drawRect(QRectF(5, 13, 4, 8));
        p.drawRect(QRectF(10, 6, 4, 15));
        p.drawRect(QRectF(15, 10, 4, 11));
        break;
    case Glyph::Statistics:
        p.setPen(QPen(Ink, 1.2));
        p.drawLine(2, 20, 22, 20);
        p.drawLine(4, 12, 8, 12);
        p.drawLine(16, 12, 21, 12);
        p.setBrush(QColor(220, 230, 250));
        p.drawRect(QRectF(8, 7, 8, 10));
        p.drawLine(11, 7, 11, 17);
        break;
    case Glyph::AtMostAtLeast: {
        QFont f = p.font();
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Blue);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QString::fromUtf8("≤≥"));
        break;
    }
    case Glyph::Ok: {
        // A green tick.
        p.setPen(QPen(Green, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // An open path would still be filled, as if closed, if a brush were set.
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(5, 13);
        tick.lineTo(10, 18);
        tick.lineTo(19, 6);
        p.drawPath(tick);
        break;
    }
    case Glyph::Close:
        // An open door.
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(QColor(235, 220, 190));
        p.drawRect(QRectF(6, 3, 12, 18));
        p.setBrush(QColor(160, 110, 60));
        p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(13, 6), QPointF(13, 23), QPointF(6, 21)}));
        break;
    case Glyph::Theory:
        // Bars of a series with the exact chances over them as red points.
        p.setPen(QPen(Ink, 1));
        p.drawLine(3, 3, 3, 21);
        p.drawLine(3, 21, 21, 21);
        p.setBrush(QBrush(Blue, Qt::DiagCrossPattern));
        p.drawRect(QRectF(5, 12, 4, 9));
        p.drawRect(QRectF(10, 7, 4, 14));
        p.drawRect(QRectF(15, 13, 4, 8));
        p.setPen(QPen(Red, 1.5));
        // Each point lies over the middle of its bar and 2 units above its top: the first bar
        // spans 5 to 9 with its top at 12, giving (7, 10). The loop below repeats these points for
        // the dots, so both lists must change together.
        p.drawPolyline(QPolygonF({QPointF(7, 10), QPointF(12, 5), QPointF(17, 11)}));
        p.setPen(Qt::NoPen);
        p.setBrush(Red);
        for (const QPointF& c : {QPointF(7, 10), QPointF(12, 5), QPointF(17, 11)})
            p.drawEllipse(c, 2, 2);
        break;
    }
}

} // namespace

namespace {

// The glyphs are drawn on a 24-unit square; a zoomed button asks for more
// pixels, and an icon never scales its pictures up.
constexpr int GlyphUnits = 24;
// PictureCopyIcon spells out the same sizes in its own list, so a size added here does not reach
// it.
constexpr int ZoomedPixels[] = {36, 48, 72, 96};

// Here pixels is the size in logical pixels; the bitmap holds pixels times ratio each way. With 24
// and 2.0 it is 48 by 48, but the painter still works in 24 logical units because the ratio is set
// before painting begins.
QPixmap GlyphPixmap(Glyph glyph, int pixels, qreal ratio)
{
    QPixmap pix(QSize(pixels, pixels) * ratio);
    pix.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined, and the glyphs leave much of the square unpainted.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(qreal(pixels) / GlyphUnits, qreal(pixels) / GlyphUnits);
    Draw(p, glyph);
    return pix;
}

} // namespace

QIcon GlyphIcon(Glyph glyph)
{
    // Drawn once for ordinary screens and once with twice the pixels, so the
    // buttons stay sharp on a high-resolution screen; larger for the zoom.
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(GlyphPixmap(glyph, GlyphUnits, ratio));
    for (int pixels : ZoomedPixels)
        icon.addPixmap(GlyphPixmap(glyph, pixels, 1));
    return icon;
}

QIcon PictureCopyIcon(Glyph picture)
{
    QIcon icon;
    for (int pixels : {GlyphUnits, 36, 48, 72, 96}) {
        QPixmap pixmap = GlyphPixmap(Glyph::Copy, pixels, 1);
        QPainter p(&pixmap);
        // The small picture takes 14/24 of the side and starts at 10/24, so it ends exactly in the
        // bottom right corner: at 36 pixels it is 21 wide and starts at 15. Multiplying before
        // dividing matters, since 36 / 24 alone would be cut to 1. Its background is transparent,
        // so the copy glyph shows through around it.
        p.drawPixmap(pixels * 10 / GlyphUnits, pixels * 10 / GlyphUnits,
                     GlyphPixmap(picture, pixels * 14 / GlyphUnits, 1));
        icon.addPixmap(pixmap);
    }
    return icon;
}
