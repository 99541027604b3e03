// The program block: reads the command line, names the help file, creates
// every window once in a fixed order, and runs the message loop until the
// main window closes.
#include <QApplication>
#include <cstdio>

#include "platform/resources.h"
#include "shell/commandline.h"
#include "shell/mainwindow.h"
#include "shell/program.h"
#include "shell/Zorvel_erkl.h"

int main(int argc, char* argv[])
{
    // Answered before any window or display is needed, so --version works
    // on a machine without a screen.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineResult command = ReadCommandLine(arguments);
    if (!command.StartProgram) {
        std::fputs(command.Output.toLocal8Bit().constData(), stdout);
        std::fputs(command.Error.toLocal8Bit().constData(), stderr);
        return command.ExitCode;
    }

    InitSharedState();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    InstallDanishToolkitTexts();
    CreateProgramWindows();
    g_mainWindow->show();
    const int result = app.exec();
    DestroyProgramWindows();
    return result;
}
