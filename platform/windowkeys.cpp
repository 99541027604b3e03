#include "platform/windowkeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include "platform/help.h"

namespace Platform {

WindowKeys::WindowKeys(QWidget* window, int helpContext, std::function<void()> print)
    : QObject(window), m_window(window), m_helpContext(helpContext), m_print(std::move(print))
{
    window->installEventFilter(this);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // A key travels from the widget it was typed in up to the window; the
    // keys acted on here end where they start.
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (type == QEvent::KeyRelease) {
        if (key->key() == Qt::Key_F1 && !key->isAutoRepeat()) {
            ShowHelp(m_helpContext);
            return true;
        }
        return false;
    }
    if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        m_window->close();
        return true;
    }
    if (key->key() == Qt::Key_P && mods == Qt::ControlModifier) {
        if (m_print)
            m_print();
        return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        if (auto* button = qobject_cast<QAbstractButton*>(watched); button && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace Platform
