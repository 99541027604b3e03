// The program block: names the help file, creates every window once in a
// fixed order, and runs the message loop until the main window closes.
#include <QApplication>

#include "platform/Resources.h"
#include "shell/Mainunit.h"
#include "shell/Program.h"
#include "shell/Zorvel_erkl.h"

int main(int argc, char* argv[])
{
    InitSharedState();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    InstallDanishToolkitTexts();
    CreateProgramWindows();
    Zorvel_main->show();
    const int result = app.exec();
    DestroyProgramWindows();
    return result;
}
