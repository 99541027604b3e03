// Help: the program names its help file and asks for a help context; this
// layer opens our own help document in a help window at its first topic.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace Platform {

void SetHelpFile(const QString& name);
QString HelpFile();
// Opens the help file at the context (0: the first topic). A missing document
// is reported in a message box and the program goes on.
void ShowHelp(int context);

// With a hook set, requests are handed to it instead of opening a window.
using HelpHook = std::function<void(const QString& file, int context)>;
void SetHelpHook(HelpHook hook);

} // namespace Platform
