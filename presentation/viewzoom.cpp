#include "presentation/viewzoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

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

// What a dialog was at 100 %, kept on each widget the zoom changes.
const char* const NormalSize = "zoomNormalSize";
const char* const NormalFixed = "zoomNormalFixed";
const char* const NormalFont = "zoomNormalFont";
const char* const NormalGeometry = "zoomNormalGeometry";
const char* const NormalIconSize = "zoomNormalIconSize";
const char* const NormalMinimum = "zoomNormalMinimum";
const char* const NormalMaximum = "zoomNormalMaximum";
const char* const ShownPercent = "zoomShownPercent";

// A window manager's frame before the dialog has one of its own.
const QMargins FrameEstimate(8, 32, 8, 8);

bool PlainContainer(const QWidget* w)
{
    const QMetaObject* kind = w->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
        kind == &QGroupBox::staticMetaObject;
}

// The controls a dialog places itself: its children and those of its plain
// panels and frames. A control's own insides (a field's, a list's) are its
// own to lay out.
void CollectControls(QWidget* parent, QList<QWidget*>& controls)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow())
            continue;
        controls << w;
        if (PlainContainer(w))
            CollectControls(w, controls);
    }
}

void RememberNormal(QWidget* dialog, const QList<QWidget*>& controls)
{
    if (dialog->property(NormalSize).isValid())
        return;
    dialog->setProperty(NormalSize, dialog->size());
    dialog->setProperty(NormalFixed, dialog->minimumSize() == dialog->maximumSize());
    dialog->setProperty(NormalFont, dialog->font());
    for (QWidget* w : controls) {
        // A panel of a fixed height, a button of a least width.
        if (!w->minimumSize().isNull())
            w->setProperty(NormalMinimum, w->minimumSize());
        if (w->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            w->setProperty(NormalMaximum, w->maximumSize());
        if (w->testAttribute(Qt::WA_SetFont))
            w->setProperty(NormalFont, w->font());
        if (w->parentWidget() && w->parentWidget()->layout() == nullptr)
            w->setProperty(NormalGeometry, w->geometry());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setProperty(NormalIconSize, button->iconSize());
    }
}

int Scaled(int length, qreal factor) { return static_cast<int>(std::lround(length * factor)); }

QRect Scaled(const QRect& r, qreal factor)
{
    const int left = Scaled(r.left(), factor);
    const int top = Scaled(r.top(), factor);
    return QRect(left, top, Scaled(r.left() + r.width(), factor) - left, Scaled(r.top() + r.height(), factor) - top);
}

QSize Scaled(const QSize& s, qreal factor) { return QSize(Scaled(s.width(), factor), Scaled(s.height(), factor)); }

// A bound of a widget's size: no bound stays none.
int ScaledBound(int length, qreal factor) { return length >= QWIDGETSIZE_MAX ? length : Scaled(length, factor); }
QSize ScaledBound(const QSize& s, qreal factor)
{
    return QSize(ScaledBound(s.width(), factor), ScaledBound(s.height(), factor));
}

void ApplyDialogZoom(QWidget* dialog, const QList<QWidget*>& controls, int percent)
{
    const qreal factor = percent / 100.0;
    dialog->setFont(ZoomedFont(dialog->property(NormalFont).value<QFont>(), factor));
    for (QWidget* w : controls) {
        const QVariant font = w->property(NormalFont);
        if (font.isValid())
            w->setFont(ZoomedFont(font.value<QFont>(), factor));
        const QVariant minimum = w->property(NormalMinimum);
        if (minimum.isValid())
            w->setMinimumSize(ScaledBound(minimum.toSize(), factor));
        const QVariant maximum = w->property(NormalMaximum);
        if (maximum.isValid())
            w->setMaximumSize(ScaledBound(maximum.toSize(), factor));
        const QVariant icon = w->property(NormalIconSize);
        if (icon.isValid())
            static_cast<QAbstractButton*>(w)->setIconSize(Scaled(icon.toSize(), factor));
    }
    for (QWidget* w : controls) {
        const QVariant geometry = w->property(NormalGeometry);
        if (!geometry.isValid())
            continue;
        QRect r = Scaled(geometry.toRect(), factor);
        // A caption that took the width of its text keeps all of it, as the
        // text need not grow exactly with the zoom.
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
            r.setWidth(std::max(r.width(), label->sizeHint().width()));
        w->setGeometry(r);
    }
    const QSize normal = dialog->property(NormalSize).toSize();
    if (dialog->property(NormalFixed).toBool()) {
        dialog->setFixedSize(Scaled(normal, factor));
    } else if (dialog->layout() != nullptr) {
        dialog->layout()->activate();
        dialog->resize(dialog->sizeHint().expandedTo(dialog->minimumSizeHint()));
    } else {
        dialog->resize(Scaled(normal, factor));
    }
    dialog->setProperty(ShownPercent, percent);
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
    if (step == m_percent)
        return;
    m_percent = step;
    for (const QPointer<QWidget>& dialog : m_dialogs)
        if (dialog && dialog->isVisible())
            ZoomDialog(dialog);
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

void ViewZoom::FollowLayout(QWidget* dialog)
{
    Follow(dialog);
    if (!m_dialogs.contains(dialog))
        m_dialogs << dialog;
}

int ViewZoom::DialogPercent(const QWidget* dialog)
{
    const QVariant shown = dialog->property(ShownPercent);
    return shown.isValid() ? shown.toInt() : NormalZoom;
}

void ViewZoom::ZoomDialog(QWidget* dialog) const
{
    QList<QWidget*> controls;
    CollectControls(dialog, controls);
    RememberNormal(dialog, controls);
    const QPoint centre = dialog->geometry().center();
    const bool neverPlaced = !dialog->property(ShownPercent).isValid() && !dialog->testAttribute(Qt::WA_Moved);
    const int wanted = std::max(m_percent, NormalZoom);
    ApplyDialogZoom(dialog, controls, wanted);
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QWindow* handle = dialog->windowHandle();
    const QMargins frame = handle && !handle->frameMargins().isNull() ? handle->frameMargins() : FrameEstimate;
    const QSize room = available.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const int fitting = FittingDialogZoom(wanted, dialog->width(), dialog->height(), room.width(), room.height());
    if (fitting != wanted)
        ApplyDialogZoom(dialog, controls, fitting);
    // Grown about its centre, and whole on the screen; one that nothing
    // placed yet in the middle of the screen, not in its corner over the
    // main window's menu.
    QRect placed(QPoint(), dialog->size());
    placed.moveCenter(neverPlaced ? available.center() : centre);
    const QRect inside = available.marginsRemoved(frame);
    placed.moveLeft(
        std::clamp(placed.left(), inside.left(), std::max(inside.left(), inside.right() - placed.width() + 1)));
    placed.moveTop(
        std::clamp(placed.top(), inside.top(), std::max(inside.top(), inside.bottom() - placed.height() + 1)));
    // A window moves by its frame's corner.
    dialog->move(placed.topLeft() - QPoint(frame.left(), frame.top()));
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
    case QEvent::Show: {
        // Before the dialog's own show handler, which may centre it.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && (m_dialogs.contains(widget) || qobject_cast<QMessageBox*>(widget)))
            ZoomDialog(widget);
        return false;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const ZoomKey zoomKey = ZoomKeyOf(*key);
        if (zoomKey == ZoomKey::None || !Followed(watched))
            return false;
        // Taken before any shortcut, so the press comes here.
        key->accept();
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
