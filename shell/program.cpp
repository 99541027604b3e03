#include "shell/program.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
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

bool ScreenAvailable(const QProcessEnvironment& environment, bool screenChosen)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // An empty variable names no display and no platform.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!environment.value(QString::fromLatin1(name)).isEmpty())
            return true;
    return screenChosen;
#else
    // Elsewhere the desktop is always there.
    Q_UNUSED(environment);
    Q_UNUSED(screenChosen);
    return true;
#endif
}

QString NoScreenText()
{
    return QStringLiteral(
        "zorvel: Zorvel er et grafisk program og kræver et grafisk skrivebord, men der er ingen skærm:\n"
        "hverken DISPLAY eller WAYLAND_DISPLAY er sat, og der er ikke valgt en platform.\n"
        "Start Zorvel fra et grafisk skrivebord, eller vælg en platform, for eksempel:\n"
        "  QT_QPA_PLATFORM=offscreen zorvel     (uden skærm: vinduerne ses ikke)\n"
        "  zorvel -platform xcb -display :0     (X-skrivebordet på skærm :0)\n");
}
