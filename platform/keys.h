// The virtual key code of a Qt key, as the chart markers and help expect.
#pragma once

#include <QKeyEvent>
#include <Qt>

#include "shell/keycodes.h"

namespace Platform {

inline int VirtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp:
        return VkPageUp;
    case Qt::Key_PageDown:
        return VkPageDown;
    case Qt::Key_Left:
        return VkLeft;
    case Qt::Key_Up:
        return VkUp;
    case Qt::Key_Right:
        return VkRight;
    case Qt::Key_Down:
        return VkDown;
    case Qt::Key_F1:
        return VkF1;
    // The modifier keys have codes of their own; cut to 16 bits, Ctrl
    // (0x01000021) would read as Page Up and move the chart's reading line.
    case Qt::Key_Shift:
        return VkShift;
    case Qt::Key_Control:
        return VkControl;
    case Qt::Key_Alt:
        return VkMenu;
    default:
        // Other keys without a character have no code the windows test for.
        return qtKey >= Qt::Key_Escape ? 0 : qtKey & 0xFFFF;
    }
}

// The character a key press would type in a number field, as its key filter
// sees it: 13 for Enter, 8 for Backspace. False for keys that type nothing
// (navigation, Tab, Esc) and for shortcuts such as paste, which pass on.
inline bool TypedCharacter(const QKeyEvent& e, char& key)
{
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        key = '\r';
        return true;
    }
    if (e.key() == Qt::Key_Backspace) {
        key = '\b';
        return true;
    }
    // Ctrl and Meta make a shortcut (paste, select all), which the field
    // handles itself. Alt does not: a mnemonic never reaches the field, and
    // a character typed with Alt held (or AltGr, reported as Ctrl+Alt) would
    // be inserted, so it goes through the filter like any other.
    const Qt::KeyboardModifiers mods = e.modifiers();
    if ((mods & Qt::MetaModifier) || ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)))
        return false;
    const QString text = e.text();
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    // Anything beyond one plain ASCII character is outside every key set.
    key = (text.size() == 1 && text.at(0).unicode() < 0x80) ? static_cast<char>(text.at(0).unicode()) : '\x01';
    return true;
}

} // namespace Platform
