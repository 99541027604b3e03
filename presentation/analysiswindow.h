// The frame the analysis windows share ("Statistik", "Teori"): a window that
// stays on top of the results window, with a panel of glyph buttons along its
// top and a close button at the panel's right end, the keys of the program's
// windows, and a place on the screen that leaves the main window's menu bar
// and the results window's tool bar free.
#pragma once

#include <QFont>
#include <QList>
#include <QPair>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <optional>

#include "presentation/chartfont.h"
#include "presentation/windowparts.h"

class Canvas;
class QFrame;
class QIcon;
class QImage;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace Platform {
class FramedPlacement;
class WindowKeys;
}

// Where a window of the preferred client size goes on a screen whose
// available area is `available`, when nothing above `keepFreeBottom` (the
// tool bar's bottom edge) may be covered: right-aligned below it, as large as
// the room allows. `frame` is what the window manager adds around the client
// area. The result is the client geometry.
QRect AnalysisWindowGeometry(const QRect& available, int keepFreeBottom, const QSize& preferred,
                             const QMargins& frame);

// The client geometry `client` moved down, its bottom where it was, until
// its frame starts below the title bar of every open window (their frames
// `openFrames`) that it would otherwise lie on at the same height; unchanged
// when that leaves it too low.
QRect AwayFromOpenWindows(const QRect& client, const QMargins& frame, const QRect& available,
                          const QList<QRect>& openFrames);

// Where a window goes whose place `left` (client geometry) was remembered,
// perhaps on another screen: where it was left when its frame lies whole in
// the available area; else moved no further than needed, and shrunk only
// where the room is too small for it, into the room a first opening has:
// below `keepFreeBottom`, inside the available area.
QRect FitRememberedPlace(const QRect& left, const QRect& available, int keepFreeBottom, const QMargins& frame);

// The client geometries of `count` windows side by side in the room below
// `keepFreeBottom`, from left to right: in one row when each is at least
// `leastWidth` wide there, else in as few rows as that takes, the last row
// sharing its width among the windows it holds.
QList<QRect> SideBySidePlaces(int count, const QRect& available, int keepFreeBottom, const QMargins& frame,
                              int leastWidth);

// A white picture for an analysis window's charts, at the screen's 96 dots
// per inch, `ratio` device pixels to a unit (the zoom times the screen's
// ratio on the screen, 1 for a copy); the charts' font is
// SetAnalysisChartFont's.
QImage AnalysisPicture(QSize size, qreal ratio = 1);

// A paint box that paints by copying its window's picture, drawn once; a
// release of a mouse button on it is passed on with its place in the
// picture's units.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QImage* picture, QWidget* parent);

    // Widget pixels per unit of the picture: the zoom it was drawn at.
    void SetScale(qreal scale);
    qreal Scale() const { return m_scale; }

signals:
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage* m_picture;
    qreal m_scale = 1;
};

class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    AnalysisWindow(const WindowParts& parts, const char* objectName, const QString& caption, QSize preferredSize,
                   int panelHeight, int helpContext);
    ~AnalysisWindow() override;

    QFrame* panel;
    QPushButton* closeButton; // close

    // Shows the window in front; a hidden window takes its place first.
    void Open();
    // The client geometry the window takes when it opens: where the user
    // left it (also before the program was last closed), or else below the
    // tool bar to the right.
    QRect PlaceOnScreen() const;
    // The open windows given side by side in the work area below the tool
    // bar, from left to right in this order.
    static void StandSideBySide(const QList<AnalysisWindow*>& windows);
    // The width that shows every control of the panel clear of the close
    // button at its right end.
    int PanelWidth() const;

public slots:
    void CloseClicked();

protected:
    // A glyph button on the panel at `at`: reachable by Tab, pressed by
    // Enter as by Space, and named by its hint for the screen reader.
    QToolButton* AddGlyphButton(const char* name, const QString& hint, const QIcon& icon, QPoint at);
    // A caption and a field on the panel; the window filters the field's keys.
    QLabel* AddPanelLabel(const char* name, const QString& text, QPoint at);
    QLineEdit* AddPanelField(const char* name, int maxLength, const QRect& geometry);
    // The window's text: read-only, fixed-pitch, out of the tab order; a
    // click gives it the keys to select, copy and scroll, and its frame
    // marks the focus.
    QPlainTextEdit* AddTextPane(QWidget* parent);
    // A white scroll area holding a paint box of the picture. A resizable
    // one sizes the box to its view; else the box takes the picture's size
    // and the area scrolls it, by keys too, and its frame marks the focus.
    QScrollArea* AddPictureArea(QWidget* parent, const QImage* picture, bool resizable, PictureBox*& box);
    // Ctrl+P prints what the window's print button prints.
    virtual void PrintCommand() = 0;
    // The keys come after the controls: call once every control exists.
    // The main window's menu and its shortcuts are reached from here too.
    void InstallKeys();
    int PanelHeight() const { return m_panelHeight; }
    // What the program's windows share: the lesson, printer, heading dialog...
    const WindowParts& Parts() const { return m_parts; }
    // The program's zoom as a factor, and the device pixels a picture drawn
    // for the screen has to a unit.
    qreal ZoomFactor() const;
    qreal PictureRatio() const;
    // The zoom the pictures are drawn at: the program's, but zoomed in no
    // more than leaves the picture of `area` the `units` it needs at least
    // in the room of its view, so a chart is drawn whole rather than cut.
    void SetLeastPicture(QScrollArea* area, QSize units);
    int PicturePercent() const;
    qreal PictureFactor() const;
    // The picture's units for a view `shown` widget pixels long at the
    // zoom, never fewer than `least` units when zoomed in (it scrolls then).
    int PictureLength(int shown, int least) const;
    // The zoom changed: the text panes take their font at the zoom, the
    // picture boxes their scale, and the window lays itself out again as for
    // a new size, which redraws its pictures.
    virtual void FollowZoom();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WindowParts m_parts;
    QSize m_preferredSize;
    int m_panelHeight;
    int m_helpContext;
    Platform::WindowKeys* m_keys = nullptr;
    Platform::FramedPlacement* m_framedPlacement = nullptr;
    // The window manager's frame: the window's own once it has been shown,
    // before that the main window's as the nearest estimate.
    QMargins Frame() const;
    // The preferred size at the zoom.
    QSize ZoomedPreferredSize() const;
    // Where the window was when it was last hidden in this run.
    std::optional<QRect> m_place;
    // The text panes with their font at 100 %, and the picture boxes.
    QList<QPair<QPlainTextEdit*, QFont>> m_textPanes;
    QList<PictureBox*> m_pictureBoxes;
    QScrollArea* m_pictureArea = nullptr;
    QSize m_leastPicture;
};
