/*
 * Adds shared keyboard behaviour to windows through event filters and shortcuts. WindowKeys sees a
 * key before the watched widget does: returning true ends the key there, returning false lets the
 * widget have it. ReachMenuBar puts the main menu's own actions on another window, so both run the
 * same commands. The filters and shortcuts are children of the window or pane they serve and are
 * deleted with it.
 */
#include "platform/windowkeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

#include "platform/help.h"

namespace Platform {

WindowKeys::WindowKeys(QWidget* window, int helpContext, std::function<void()> print)
    : QObject(window), m_window(window), m_helpContext(helpContext), m_print(std::move(print))
{
    window->installEventFilter(this);
    // Covers only the widgets that exist now, so create the controls first. A button added later
    // would not get Enter from this filter.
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
    // The Enter key of the numeric keypad carries the keypad modifier; without this mask it would
    // fail the tests for no modifier below.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (type == QEvent::KeyRelease) {
        // Help opens on release, and the repeats of a held key are skipped, so one long press
        // opens it once.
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
        // Enter anywhere but on an enabled button falls through to the widget, so a text field
        // still gets it.
        if (auto* button = qobject_cast<QAbstractButton*>(watched); button && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

namespace {

// Every item with a shortcut in the menu and its submenus.
void AddShortcutItems(QWidget* window, const QMenu* menu, const QList<QKeySequence>& ownKeys)
{
    // An item that opens a submenu is only descended into. The others are added as the same action
    // objects, so their enabled state is shared with the menu. Items added to the menu afterwards
    // are not picked up.
    for (QAction* item : menu->actions()) {
        if (item->menu())
            AddShortcutItems(window, item->menu(), ownKeys);
        else if (!item->shortcut().isEmpty() && !ownKeys.contains(item->shortcut()))
            window->addAction(item);
    }
}

// The focus mark of one pane: the frame it had is put back when the focus
// leaves.
class FocusMark : public QObject {
public:
    explicit FocusMark(QFrame* pane) : QObject(pane), m_pane(pane) { pane->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_pane)
            return false;
        // A second FocusIn while marked must not save the mark itself as the pane's own frame.
        if (event->type() == QEvent::FocusIn && !m_marked) {
            m_marked = true;
            m_style = m_pane->frameStyle();
            m_lineWidth = m_pane->lineWidth();
            m_palette = m_pane->palette();
            // Read before the style changes, since it depends on the style. A plain box is as
            // thick as its line width, while a sunken box with line width 1 and no middle line
            // takes 2, so its mark gets line width 2.
            const int width = m_pane->frameWidth();
            QPalette marked = m_palette;
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                marked.setColor(group, QPalette::WindowText, m_palette.color(QPalette::Active, QPalette::Highlight));
            m_pane->setPalette(marked);
            m_pane->setFrameStyle(QFrame::Box | QFrame::Plain);
            m_pane->setLineWidth(width);
        } else if (event->type() == QEvent::FocusOut && m_marked) {
            m_marked = false;
            m_pane->setFrameStyle(m_style);
            m_pane->setLineWidth(m_lineWidth);
            m_pane->setPalette(m_palette);
        }
        return false;
    }

private:
    QFrame* m_pane;
    bool m_marked = false;
    int m_style = 0;
    int m_lineWidth = 1;
    QPalette m_palette;
};

} // namespace

void ReachMenuBar(QWidget* window, QMenuBar* bar, QPoint menuAt, const QList<QKeySequence>& ownKeys)
{
    for (QAction* entry : bar->actions()) {
        if (entry->menu())
            AddShortcutItems(window, entry->menu(), ownKeys);
        // An entry text such as "&File" gives Alt+F; without an ampersand the sequence is empty
        // and no shortcut is made.
        const QKeySequence letter = QKeySequence::mnemonic(entry->text());
        if (letter.isEmpty())
            continue;
        auto* key = new QShortcut(letter, window);
        // The entry is held by pointer, so the menu bar's actions must live as long as the window.
        // Whether it is enabled is checked at each key press.
        QObject::connect(key, &QShortcut::activated, window, [window, entry, menuAt] {
            if (!entry->isEnabled())
                return;
            if (entry->menu())
                entry->menu()->popup(window->mapToGlobal(menuAt));
            else
                entry->trigger();
        });
    }
}

void MarkFocus(QFrame* pane) { new FocusMark(pane); }

} // namespace Platform
