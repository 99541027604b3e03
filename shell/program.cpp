#include "shell/program.h"

#include <QGuiApplication>
#include <QString>

#include "platform/help.h"
#include "platform/resources.h"

void PrepareProgramResources()
{
    // The user's settings are kept under these names; the desktop entry's
    // name ties the windows to its icon and file type on the desktop.
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.zorvel.Zorvel"));
    InitZorvelResources();
    InstallFontSubstitutes();
    Platform::SetHelpFile(QStringLiteral("Zorvel123.HLP"));
}
