/*
 * Keeps one rectangle per window name in the settings and corrects a window's placing once its
 * real frame is known. Placing stores the estimate and watches the native window, if there is one
 * yet; the next exposure uses the estimate up and sets the geometry again only if the margins
 * differ.
 */
#include "platform/windowplaces.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>
#include <QWindow>

namespace Platform {

namespace {

QString PlaceKey(const QString& window) { return QStringLiteral("windows/%1/place").arg(window); }

} // namespace

std::optional<QRect> RememberedWindowPlace(const QString& window)
{
    // The default store takes its name from the organization and application set on
    // QCoreApplication.
    const QVariant stored = QSettings().value(PlaceKey(window));
    if (!stored.canConvert<QRect>())
        return std::nullopt;
    const QRect place = stored.toRect();
    if (!place.isValid())
        return std::nullopt;
    return place;
}

void RememberWindowPlace(const QString& window, const QRect& place)
{
    QSettings().setValue(PlaceKey(window), place);
}

FramedPlacement::FramedPlacement(QWidget* window, std::function<QRect()> place)
    : QObject(window), m_window(window), m_place(std::move(place))
{
}

void FramedPlacement::Placing(const QMargins& estimate)
{
    m_estimate = estimate;
    if (QWindow* handle = m_window->windowHandle()) {
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
}

bool FramedPlacement::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* handle = m_window->windowHandle();
    if (event->type() == QEvent::Expose && watched == handle && m_estimate && handle->isExposed()) {
        const QMargins estimate = *m_estimate;
        // Cleared before the geometry is set, so later exposures do not move the window again.
        m_estimate.reset();
        if (handle->frameMargins() != estimate)
            m_window->setGeometry(m_place());
    }
    return false;
}

} // namespace Platform
