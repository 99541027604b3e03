// What an analysis window shares with the program's other windows, made for
// the one window a benchmark measures.
#pragma once

#include <QPrinter>
#include <QTextEdit>
#include <QWidget>

#include "lesson/lesson.h"
#include "presentation/viewzoom.h"
#include "presentation/windowparts.h"
#include "shell/headingdialog.h"
#include "simulation/commandswitches.h"
#include "simulation/generator.h"
#include "simulation/progresswindow.h"

struct WindowSurroundings {
    WindowSurroundings() : lesson(Generator(20261215u)), headingDialog(lesson) { }
    WindowParts Parts()
    {
        return {lesson, printer, clipboardCarrier, headingDialog, progress, commands, mainWindow, [] { return 0; }, zoom};
    }

    Lesson lesson;
    QPrinter printer;
    QTextEdit clipboardCarrier;
    HeadingDialog headingDialog;
    ProgressWindow progress;
    CommandSwitches commands;
    QWidget mainWindow;
    ViewZoom zoom{100};
};
