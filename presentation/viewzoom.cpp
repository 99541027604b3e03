/*
 * Keeps one zoom percentage and changes it from keys and wheel turns caught by an event filter on
 * the whole application. The filter acts only on widgets whose window has been registered through
 * Follow and lets other events pass. Each change ends in SetPercent, which snaps to a step and
 * emits the signal that tells listeners to redraw.
 */
#include "presentation/viewzoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "presentation/zoomsteps.h"

namespace {

constexpr int WheelNotch = 120;

enum class ZoomKey { None, In, Out, Normal };

ZoomKey ZoomKeyOf(const QKeyEvent& key)
{
    // Shift may be needed to reach "+" on the keyboard; the number pad's
    // keys count as the others.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Control must be the only modifier left, so Ctrl+Alt+plus is no zoom key.
    if (mods != Qt::ControlModifier)
        return ZoomKey::None;
    switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomKey::In;
    case Qt::Key_Minus:
        return ZoomKey::Out;
    case Qt::Key_0:
        return ZoomKey::Normal;
    default:
        return ZoomKey::None;
    }
}

} // namespace

ViewZoom::ViewZoom(int percent, QObject* parent) : QObject(parent), m_percent(NearestZoomStep(percent))
{
    // The wheel turns the pane under the mouse, which would scroll or zoom
    // its own text; the keys reach a focused pane first. Both are seen here
    // before any widget takes them.
    qApp->installEventFilter(this);
}

void ViewZoom::SetPercent(int percent)
{
    const int step = NearestZoomStep(percent);
    // At either end of the steps the zoom stays the same, and no signal goes out.
    if (step == m_percent)
        return;
    m_percent = step;
    emit changed(m_percent);
}

void ViewZoom::ZoomIn() { SetPercent(ZoomStepIn(m_percent)); }
void ViewZoom::ZoomOut() { SetPercent(ZoomStepOut(m_percent)); }
void ViewZoom::Reset() { SetPercent(NormalZoom); }

void ViewZoom::Follow(QWidget* window)
{
    // A second call for the same window adds nothing. Entries are guarded pointers that turn null
    // when their window is deleted, and a null entry matches no widget.
    if (!m_windows.contains(window))
        m_windows << window;
}

bool ViewZoom::Followed(QObject* receiver) const
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr)
        return false;
    // The comparison is with the top-level window, so Follow must be given a window and not a pane
    // inside one.
    const QWidget* window = widget->window();
    for (const QPointer<QWidget>& followed : m_windows)
        if (followed == window)
            return true;
    return false;
}

bool ViewZoom::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const ZoomKey zoomKey = ZoomKeyOf(*key);
        if (zoomKey == ZoomKey::None || !Followed(watched))
            return false;
        // Taken before any shortcut, so the press comes here.
        key->accept();
        // The zoom must not change yet: the key press that follows does that, and acting on both
        // would take two steps per press.
        if (event->type() == QEvent::ShortcutOverride)
            return true;
        if (zoomKey == ZoomKey::In)
            ZoomIn();
        else if (zoomKey == ZoomKey::Out)
            ZoomOut();
        else
            Reset();
        return true;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier) || !Followed(watched))
            return false;
        // The remainder is kept between events: three turns of 50 make 150, which is one step in
        // with 30 left over, and a single turn of -240 takes two steps out.
        m_wheelTurn += wheel->angleDelta().y();
        while (m_wheelTurn >= WheelNotch) {
            m_wheelTurn -= WheelNotch;
            ZoomIn();
        }
        while (m_wheelTurn <= -WheelNotch) {
            m_wheelTurn += WheelNotch;
            ZoomOut();
        }
        wheel->accept();
        return true;
    }
    default:
        return false;
    }
}

QFont ZoomedFont(const QFont& normal, qreal factor)
{
    QFont font = normal;
    // A font given in points reports a pixel size of -1. The lower bound of 1 is there because Qt
    // refuses a pixel size of 0.
    if (normal.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(normal.pixelSize() * factor)));
    else
        font.setPointSizeF(normal.pointSizeF() * factor);
    return font;
}
