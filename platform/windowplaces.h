// Where the user left the program's windows, remembered in the user's
// settings so that a window opens there again after a restart.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace Platform {

// The client geometry the window of this name was last left at; nothing
// when it has never been left anywhere or what is stored is not a place.
std::optional<QRect> RememberedWindowPlace(const QString& window);
void RememberWindowPlace(const QString& window, const QRect& place);

// The window manager's frame around a window is known only once the window
// is on the screen, so the first time a window shows it is placed with an
// estimate of it (another window's). At the window's first exposure after
// that, when its own frame turned out otherwise, it is placed again with
// `place`, which then reads the real frame: the frame stays on the screen.
class FramedPlacement : public QObject {
public:
    FramedPlacement(QWidget* window, std::function<QRect()> place);
    // The window is being placed with this frame as the estimate.
    void Placing(const QMargins& estimate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<QRect()> m_place;
    std::optional<QMargins> m_estimate;
};

} // namespace Platform
