#include "platform/windowplaces.h"

#include <QSettings>

namespace Platform {

namespace {

QString PlaceKey(const QString& window) { return QStringLiteral("windows/%1/place").arg(window); }

} // namespace

std::optional<QRect> RememberedWindowPlace(const QString& window)
{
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

} // namespace Platform
