// The virtual key code of a Qt key, as the chart markers and help expect.
#pragma once

#include <Qt>

#include "shell/Zorvel_erkl.h"

namespace Platform {

inline int VirtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp:
        return VkPageUp;
    case Qt::Key_PageDown:
        return VkPageDown;
    case Qt::Key_Up:
        return VkUp;
    case Qt::Key_Down:
        return VkDown;
    case Qt::Key_F1:
        return VkF1;
    default:
        return qtKey & 0xFFFF;
    }
}

} // namespace Platform
