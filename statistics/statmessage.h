// A message box that a statistics routine asks the window to show: the core
// cannot show one itself, so it hands back the text and the caption.
#pragma once

#include <string>

struct StatMessage {
    std::string Text; // empty: nothing to show
    std::string Caption;

    bool Present() const { return !Text.empty(); }
};
