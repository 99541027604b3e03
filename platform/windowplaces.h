// Where the user left the program's windows, remembered in the user's
// settings so that a window opens there again after a restart.
#pragma once

#include <QRect>
#include <QString>
#include <optional>

namespace Platform {

// The client geometry the window of this name was last left at; nothing
// when it has never been left anywhere or what is stored is not a place.
std::optional<QRect> RememberedWindowPlace(const QString& window);
void RememberWindowPlace(const QString& window, const QRect& place);

} // namespace Platform
