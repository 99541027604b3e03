// What the program's windows share. The main window makes these parts and
// hands them to every window it creates; a window keeps the parts it needs.
// References only: the main window owns everything named here and outlives
// the windows that hold them.
#pragma once

#include <functional>

class CommandSwitches;
class HeadingDialog;
class Lesson;
class ProgressWindow;
class ViewZoom;
class QPrinter;
class QTextEdit;
class QWidget;

struct WindowParts {
    Lesson& lesson;
    // The print dialog's printer: it keeps the user's choices between printouts.
    QPrinter& printer;
    // Carries every text copy to the clipboard as rich and plain text, and
    // keeps the last one.
    QTextEdit& clipboardCarrier;
    // "Navn eller overskrift til udskrifter", opened by every heading button.
    HeadingDialog& headingDialog;
    // The progress window of batches (the coverage window draws at once and
    // needs none).
    ProgressWindow& progress;
    // The switches of every command whose state the program changes.
    CommandSwitches& commands;
    // The main window: its screen and frame place the analysis windows.
    QWidget& mainWindow;
    // The global y that an analysis window leaves free: the bottom of the
    // results window's tool bar, or the top of the main window's client area.
    std::function<int()> toolBarBottom;
    // The zoom of the text panes and pictures, for the whole program; its
    // signal `changed` tells every window to follow.
    ViewZoom& zoom;
};
