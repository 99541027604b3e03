// The keys every analysis window and dialog of the program shares: Esc
// closes the window as its close button does, Ctrl+P runs its print command,
// F1 opens the help at the window's own section, and Enter on a focused
// button presses it, as Space does.
#pragma once

#include <QObject>
#include <functional>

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

} // namespace Platform
