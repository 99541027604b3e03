// The keys every analysis window and dialog of the program shares: Esc
// closes the window as its close button does, Ctrl+P runs its print command,
// F1 opens the help at the window's own section, and Enter on a focused
// button presses it, as Space does. Beside them the main window's menu
// reached from another window, and the focus marked on a pane.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <functional>

class QFrame;
class QMenuBar;
class QWidget;

namespace Platform {

class WindowKeys : public QObject {
public:
    // Watches `window` and every widget in it. Without a print command,
    // Ctrl+P does nothing there.
    WindowKeys(QWidget* window, int helpContext, std::function<void()> print = {});

    int HelpContext() const { return m_helpContext; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    int m_helpContext;
    std::function<void()> m_print;
};

// The main window's menu from another window of the program, so it is
// reached without the window manager: every menu item's shortcut works in
// `window` as well (all but `ownKeys`, which the window keeps for its own
// commands), and Alt with a menu's letter opens that menu at `menuAt` (in
// the window's coordinates) or runs an item that is no menu.
void ReachMenuBar(QWidget* window, QMenuBar* bar, QPoint menuAt, const QList<QKeySequence>& ownKeys);

// A pane that can take the focus shows it: while it has the focus its frame
// is a line in the highlight colour, as wide as the frame was, so the
// contents do not move.
void MarkFocus(QFrame* pane);

} // namespace Platform
