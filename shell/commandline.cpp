#include "shell/commandline.h"

#include <QCommandLineParser>

#include "shell/version.h"

namespace {

QString HelpText(const QString& program)
{
    return QStringLiteral("Brug: %1 [tilvalg]\n"
                          "\n"
                          "Zorvel: forsøg med kugler i en æske, til undervisning i sandsynlighedsregning.\n"
                          "Uden tilvalg startes programmet.\n"
                          "\n"
                          "Tilvalg:\n"
                          "  -h, --help       Vis denne hjælp og stop.\n"
                          "  -v, --version    Vis programmets version og stop.\n")
        .arg(program);
}

} // namespace

CommandLineResult ReadCommandLine(const QStringList& arguments)
{
    CommandLineResult result;
    const QString program = QStringLiteral("zorvel");

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    // The toolkit reads these itself (for instance -platform offscreen).
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
                             "style", "stylesheet", "qwindowgeometry", "qwindowtitle", "qwindowicon", "session"}) {
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption qtFlag(QString::fromLatin1(name));
        qtFlag.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtFlag);
    }

    const QString tryHelp = QStringLiteral("Skriv '%1 --help' for at se tilvalgene.\n").arg(program);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        result.StartProgram = false;
        result.ExitCode = 2;
        if (!unknown.isEmpty())
            result.Error = QStringLiteral("%1: ukendt tilvalg: %2\n").arg(program, unknown.first()) + tryHelp;
        else
            result.Error = QStringLiteral("%1: tilvalget mangler en værdi\n").arg(program) + tryHelp;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.StartProgram = false;
        result.ExitCode = 2;
        result.Error =
            QStringLiteral("%1: uventet argument: %2\n").arg(program, parser.positionalArguments().first()) + tryHelp;
        return result;
    }
    if (parser.isSet(help)) {
        result.StartProgram = false;
        result.Output = HelpText(program);
        return result;
    }
    if (parser.isSet(version)) {
        result.StartProgram = false;
        result.Output = QStringLiteral("Zorvel 123, %1\n").arg(QString::fromLatin1(ProgramVersionText));
        return result;
    }
    return result;
}
