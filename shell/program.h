// What the program needs before its main window: its names (under which its
// settings are kept), its compiled-in resources, the substitutes of the fonts
// it names and the help file; and, before the toolkit starts, whether there
// is a screen to open a window on.
#pragma once

class QProcessEnvironment;
class QString;

void PrepareProgramResources();

// Whether the toolkit has somewhere to show the windows: a desktop (DISPLAY
// or WAYLAND_DISPLAY set), a platform chosen by QT_QPA_PLATFORM, or the
// -platform or -display option. Without one the toolkit ends the program with an abort
// of its own, in English.
bool ScreenAvailable(const QProcessEnvironment& environment, bool screenChosen);

// What the program says on standard error, before it ends with exit code 1,
// when there is no screen: that it needs a graphical desktop and how a
// platform is chosen.
QString NoScreenText();
