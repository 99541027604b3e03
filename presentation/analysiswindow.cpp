#include "presentation/analysiswindow.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/qtcanvas.h"
#include "platform/windowkeys.h"
#include "platform/windowplaces.h"
#include "presentation/glyphs.h"
#include "presentation/viewzoom.h"
#include "presentation/zoomsteps.h"

namespace {

constexpr int Gap = 4;             // between the tool bar, the window and the screen's edge
constexpr int MinClientHeight = 200;
constexpr int MinCascadeStep = 20; // a title bar's height where the frame is not known
// Narrower, a window's panel and charts would scroll more than they show.
constexpr int LeastSideBySideWidth = 400;
constexpr int ScrollBarAllowance = 20;
constexpr int CloseButtonWidth = 57;
constexpr int CloseButtonHeight = 41;
constexpr int CloseButtonRightMargin = 27;

QMargins FrameOf(const QWidget* w)
{
    const QWindow* handle = w ? w->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

QRect AnalysisWindowGeometry(const QRect& available, int keepFreeBottom, const QSize& preferred,
                             const QMargins& frame)
{
    const int roomWidth = available.width() - frame.left() - frame.right();
    const int width = std::max(1, std::min(preferred.width(), roomWidth - 2 * Gap));
    int top = std::max(available.top(), keepFreeBottom + Gap) + frame.top();
    int height = std::min(preferred.height(), available.bottom() - Gap - frame.bottom() - top + 1);
    if (height < std::min(MinClientHeight, preferred.height())) {
        // A screen too low to keep the tool bar free: as much of the window
        // as the screen shows, from its top.
        top = available.top() + frame.top();
        height = std::min(preferred.height(), available.height() - frame.top() - frame.bottom());
    }
    const int left = std::max(available.left() + frame.left(), available.right() - Gap - frame.right() - width + 1);
    return QRect(left, top, width, std::max(1, height));
}

QRect AwayFromOpenWindows(const QRect& client, const QMargins& frame, const QRect& available,
                          const QList<QRect>& openFrames)
{
    // Below the title bar of each open window it would lie on, so every one
    // can still be seen and taken.
    const int step = std::max(frame.top(), MinCascadeStep) + Gap;
    QRect r = client;
    for (bool moved = true; moved;) {
        moved = false;
        const QRect outer = r.marginsAdded(frame);
        for (const QRect& open : openFrames) {
            if (outer.intersects(open) && std::abs(outer.top() - open.top()) < step) {
                r.setTop(open.top() + step + frame.top());
                moved = true;
            }
        }
    }
    // Never lower than the room below allows: then it goes where it was.
    const int bottom = available.bottom() - Gap - frame.bottom();
    if (r.height() > bottom - r.top() + 1)
        r.setBottom(bottom);
    return r.height() >= std::min(MinClientHeight, client.height()) ? r : client;
}

namespace {

// The frames' room below the tool bar that a first opening keeps: a gap
// from the tool bar and from the screen's edges.
QRect RoomBelow(const QRect& available, int keepFreeBottom)
{
    QRect room = available.adjusted(Gap, Gap, -Gap, -Gap);
    room.setTop(std::max(room.top(), keepFreeBottom + Gap));
    if (room.height() < MinClientHeight)
        room.setTop(available.top()); // a screen too low to keep it free
    return room;
}

} // namespace

QRect FitRememberedPlace(const QRect& left, const QRect& available, int keepFreeBottom, const QMargins& frame)
{
    if (available.contains(left.marginsAdded(frame)))
        return left;
    const QRect room = RoomBelow(available, keepFreeBottom).marginsRemoved(frame);
    QRect r = left;
    r.setWidth(std::max(1, std::min(r.width(), room.width())));
    r.setHeight(std::max(1, std::min(r.height(), room.height())));
    r.moveLeft(std::clamp(r.left(), room.left(), std::max(room.left(), room.right() - r.width() + 1)));
    r.moveTop(std::clamp(r.top(), room.top(), std::max(room.top(), room.bottom() - r.height() + 1)));
    return r;
}

QList<QRect> SideBySidePlaces(int count, const QRect& available, int keepFreeBottom, const QMargins& frame,
                              int leastWidth)
{
    QList<QRect> places;
    if (count < 1)
        return places;
    const QRect room = RoomBelow(available, keepFreeBottom);
    // Outer widths of `n` frames in a row, with a gap between them.
    auto cellWidth = [&](int n) { return (room.width() - (n - 1) * Gap) / n; };
    int columns = count;
    while (columns > 1 && cellWidth(columns) - frame.left() - frame.right() < leastWidth)
        --columns;
    const int rows = (count + columns - 1) / columns;
    const int cellHeight = (room.height() - (rows - 1) * Gap) / rows;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const int column = i % columns;
        const int width = cellWidth(inRow);
        QRect outer(room.left() + column * (width + Gap), room.top() + row * (cellHeight + Gap), width, cellHeight);
        // The last in a row and the last row take what the division left.
        if (column == inRow - 1)
            outer.setRight(room.right());
        if (row == rows - 1)
            outer.setBottom(room.bottom());
        const QRect client = outer.marginsRemoved(frame);
        places << QRect(client.topLeft(), client.size().expandedTo(QSize(1, 1)));
    }
    return places;
}

QImage AnalysisPicture(QSize size, qreal ratio) { return QtCanvas::ScreenImage(size, ratio); }

PictureBox::PictureBox(const QImage* picture, QWidget* parent) : QWidget(parent), m_picture(picture)
{
    setObjectName("pictureView");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetScale(qreal scale)
{
    m_scale = scale > 0 ? scale : 1;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Drawn at the zoom with as many device pixels as the screen shows, so
    // it is copied pixel for pixel.
    p.drawImage(QRectF(QPointF(0, 0), m_picture->deviceIndependentSize() * m_scale), *m_picture);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The picture's unit under the pointer.
    const QPointF pos = event->position() / m_scale;
    emit mouseReleased(event->button(), static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
}

AnalysisWindow::AnalysisWindow(const WindowParts& parts, const char* objectName, const QString& caption,
                               QSize preferredSize, int panelHeight, int helpContext)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_parts(parts), m_preferredSize(preferredSize), m_panelHeight(panelHeight), m_helpContext(helpContext)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // Every control takes the window's fixed-pitch font, so the columns of
    // its texts line up.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    font.setBold(true);
    setFont(font);

    panel = new QFrame(this);
    panel->setObjectName("panel");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

    closeButton = new QPushButton(panel);
    closeButton->setObjectName("closeButton");
    closeButton->setIcon(GlyphIcon(Glyph::Close));
    closeButton->setIconSize(QSize(24, 24));
    closeButton->setToolTip(QStringLiteral("Luk"));
    closeButton->setAccessibleName(QStringLiteral("Luk"));
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &AnalysisWindow::CloseClicked);

    resize(preferredSize);
    m_framedPlacement = new Platform::FramedPlacement(this, [this] { return PlaceOnScreen(); });
    m_parts.zoom.Follow(this);
    connect(&m_parts.zoom, &ViewZoom::changed, this, [this] { FollowZoom(); });
}

AnalysisWindow::~AnalysisWindow()
{
    // Still open when the program ends: this is where the user left it.
    if (isVisible())
        Platform::RememberWindowPlace(objectName(), geometry());
}

QToolButton* AnalysisWindow::AddGlyphButton(const char* name, const QString& hint, const QIcon& icon, QPoint at)
{
    auto* b = new QToolButton(panel);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setIcon(icon);
    b->setIconSize(QSize(24, 24));
    b->setGeometry(at.x(), at.y(), 33, 33);
    // Reached by Tab; a click leaves the focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QLabel* AnalysisWindow::AddPanelLabel(const char* name, const QString& text, QPoint at)
{
    auto* l = new QLabel(text, panel);
    l->setObjectName(name);
    l->move(at);
    l->adjustSize();
    return l;
}

QLineEdit* AnalysisWindow::AddPanelField(const char* name, int maxLength, const QRect& geometry)
{
    auto* e = new QLineEdit(panel);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setGeometry(geometry);
    e->installEventFilter(this);
    return e;
}

QPlainTextEdit* AnalysisWindow::AddTextPane(QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName("textPane");
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setFocusPolicy(Qt::ClickFocus);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Platform::MarkFocus(text);
    m_textPanes.append({text, text->font()});
    text->setFont(ZoomedFont(text->font(), ZoomFactor()));
    return text;
}

QScrollArea* AnalysisWindow::AddPictureArea(QWidget* parent, const QImage* picture, bool resizable,
                                             PictureBox*& box)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName("pictureScroller");
    area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    area->setFocusPolicy(resizable ? Qt::NoFocus : Qt::StrongFocus);
    area->setWidgetResizable(resizable);
    QPalette white = area->palette();
    white.setColor(QPalette::Window, Qt::white);
    area->setPalette(white);
    area->viewport()->setAutoFillBackground(true);
    area->viewport()->setPalette(white);
    box = new PictureBox(picture, area);
    box->SetScale(PictureFactor());
    m_pictureBoxes << box;
    area->setWidget(box);
    if (!resizable)
        Platform::MarkFocus(area);
    return area;
}

void AnalysisWindow::InstallKeys()
{
    m_keys = new Platform::WindowKeys(this, m_helpContext, [this] { PrintCommand(); });
    // Ctrl+P prints this window, not the results window.
    if (auto* main = qobject_cast<QMainWindow*>(&m_parts.mainWindow))
        Platform::ReachMenuBar(this, main->menuBar(), QPoint(0, m_panelHeight), {QKeySequence(Qt::CTRL | Qt::Key_P)});
}

void AnalysisWindow::CloseClicked() { close(); }

qreal AnalysisWindow::ZoomFactor() const { return m_parts.zoom.Factor(); }

void AnalysisWindow::SetLeastPicture(QScrollArea* area, QSize units)
{
    m_pictureArea = area;
    m_leastPicture = units;
}

int AnalysisWindow::PicturePercent() const
{
    if (m_pictureArea == nullptr)
        return m_parts.zoom.Percent();
    // The room inside the frame, less a scroll bar across and one down
    // where the picture scrolls.
    const int border =
        2 * m_pictureArea->frameWidth() + (m_pictureArea->widgetResizable() ? 0 : ScrollBarAllowance);
    return FittingPictureZoom(m_parts.zoom.Percent(), m_pictureArea->width() - border,
                              m_pictureArea->height() - border, m_leastPicture.width(), m_leastPicture.height());
}

qreal AnalysisWindow::PictureFactor() const { return PicturePercent() / 100.0; }

qreal AnalysisWindow::PictureRatio() const { return PictureFactor() * devicePixelRatioF(); }

int AnalysisWindow::PictureLength(int shown, int least) const
{
    return ZoomedPictureLength(shown, PicturePercent(), least);
}

void AnalysisWindow::FollowZoom()
{
    for (const auto& [pane, normalFont] : m_textPanes)
        pane->setFont(ZoomedFont(normalFont, ZoomFactor()));
    for (PictureBox* box : m_pictureBoxes)
        box->SetScale(PictureFactor());
    QResizeEvent again(size(), size());
    QCoreApplication::sendEvent(this, &again);
}

QSize AnalysisWindow::ZoomedPreferredSize() const
{
    // Opened zoomed in, wider, so its text and charts need not scroll
    // across; the room of the screen bounds it. An open window keeps the
    // size it has when the zoom changes: its charts are drawn for it.
    const qreal grown = std::max<qreal>(ZoomFactor(), 1);
    return QSize(qRound(m_preferredSize.width() * grown), m_preferredSize.height());
}

void AnalysisWindow::Open()
{
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

QMargins AnalysisWindow::Frame() const
{
    // The window manager's frame is known once a window has been shown; the
    // main window's is of the same kind, though a maximized one may lack
    // its borders: the window is placed again once its own is known.
    const QMargins own = FrameOf(this);
    return own.isNull() ? FrameOf(&m_parts.mainWindow) : own;
}

QRect AnalysisWindow::PlaceOnScreen() const
{
    const QWidget& mainWindow = m_parts.mainWindow;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (mainWindow.screen())
        screen = mainWindow.screen();
    if (!screen)
        return geometry();
    const QRect available = screen->availableGeometry();
    const QMargins frame = Frame();
    // The results window lives in the main window: with the main window
    // hidden there is no tool bar to keep free.
    const int keepFree = mainWindow.isVisible() ? m_parts.toolBarBottom() : available.top();
    // Where the user left it, in this run of the program or an earlier one,
    // which may have been on another screen.
    const std::optional<QRect> place = m_place ? m_place : Platform::RememberedWindowPlace(objectName());
    if (place)
        return FitRememberedPlace(*place, available, keepFree, frame);
    QList<QRect> openFrames;
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != this && other->isVisible() && qobject_cast<AnalysisWindow*>(other))
            openFrames << other->frameGeometry();
    return AwayFromOpenWindows(AnalysisWindowGeometry(available, keepFree, ZoomedPreferredSize(), frame), frame,
                               available, openFrames);
}

int AnalysisWindow::PanelWidth() const
{
    int right = 0;
    for (const QWidget* w : findChildren<QWidget*>()) {
        const bool onPanel = w->parentWidget() == panel || (w->parentWidget() == this && w->y() < m_panelHeight);
        if (onPanel && w != panel && w != closeButton && !w->isHidden())
            right = std::max(right, w->geometry().right() + 1);
    }
    return right + Gap + CloseButtonWidth + CloseButtonRightMargin;
}

void AnalysisWindow::StandSideBySide(const QList<AnalysisWindow*>& windows)
{
    if (windows.isEmpty())
        return;
    const AnalysisWindow& first = *windows.first();
    const QWidget& mainWindow = first.m_parts.mainWindow;
    const QScreen* screen = mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const int keepFree = mainWindow.isVisible() ? first.m_parts.toolBarBottom() : available.top();
    // Never so narrow that the close button covers a control of a panel.
    int least = LeastSideBySideWidth;
    for (const AnalysisWindow* w : windows)
        least = std::max(least, w->PanelWidth());
    const QList<QRect> places =
        SideBySidePlaces(static_cast<int>(windows.size()), available, keepFree, first.Frame(), least);
    for (int i = 0; i < windows.size(); ++i) {
        AnalysisWindow* w = windows[i];
        w->m_place = places[i];
        w->setGeometry(places[i]);
        w->raise();
    }
}

void AnalysisWindow::showEvent(QShowEvent* event)
{
    // Only a hidden window being shown, not one the window system restores.
    if (!event->spontaneous()) {
        m_framedPlacement->Placing(Frame());
        setGeometry(PlaceOnScreen());
    }
    QWidget::showEvent(event);
}

void AnalysisWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        m_place = geometry();
        Platform::RememberWindowPlace(objectName(), *m_place);
    }
}

void AnalysisWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    panel->setGeometry(0, 0, width(), m_panelHeight);
    // At the right end of the panel whatever the width, never off its left.
    const int x = std::max(0, width() - CloseButtonWidth - CloseButtonRightMargin);
    closeButton->setGeometry(x, (m_panelHeight - CloseButtonHeight + 1) / 2, CloseButtonWidth, CloseButtonHeight);
}
