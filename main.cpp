// The program start: reads the command line, makes sure there is a screen,
// prepares the resources, makes the lesson and the main window (which makes
// every other window), opens a lesson file named on the command line and runs
// the message loop until the main window closes.
#include <QApplication>
#include <QProcessEnvironment>
#include <cstdio>

#include "lesson/lesson.h"
#include "platform/resources.h"
#include "shell/commandline.h"
#include "shell/mainwindow.h"
#include "shell/program.h"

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
    // Said in Danish here, before the toolkit would abort in English.
    if (!ScreenAvailable(QProcessEnvironment::systemEnvironment(), command.ScreenChosen)) {
        std::fputs(NoScreenText().toLocal8Bit().constData(), stderr);
        return 1;
    }

    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    InstallDanishToolkitTexts();
    PrepareProgramResources();
    Lesson lesson;
    MainWindow mainWindow(lesson);
    mainWindow.show();
    if (!command.LessonFile.isEmpty())
        mainWindow.OpenLessonFile(command.LessonFile);
    return app.exec();
}
