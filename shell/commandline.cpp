/*
 * Turns the argument list into one CommandLineResult that tells the caller whether to start the
 * program and with what. Parse failures and unexpected arguments give exit code 2 and an error
 * text; help and version give an output text and leave the code at 0. Otherwise the lesson file
 * and the screen choice are filled in. Nothing is printed here and no lesson is read, so acting on
 * the result is up to the caller.
 */
#include "shell/commandline.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "shell/version.h"

namespace {

QString HelpText(const QString& program)
{
    return QStringLiteral("Brug: %1 [tilvalg] [FIL]\n"
                          "\n"
                          "Zorvel: forsøg med kugler i en æske, til undervisning i sandsynlighedsregning.\n"
                          "Uden tilvalg startes programmet.\n"
                          "Med en FIL (en lektion, navn.zorvel) startes programmet med den lektion åben.\n"
                          "\n"
                          "Tilvalg:\n"
                          "  -h, --help       Vis denne hjælp og stop.\n"
                          "  -v, --version    Vis programmets version og stop.\n"
                          "\n"
                          "FIL:\n"
                          "  En lektion gemt af Zorvel; den åbnes, når programmet starter.\n")
        .arg(program);
}

// A name the program takes for a lesson file: one ending in ".zorvel" (it
// says at start when it cannot be opened) or any file that is there.
bool NamesLessonFile(const QString& argument)
{
    // A missing a.zorvel is accepted by its suffix alone, while a missing notes.txt is refused as
    // an unexpected argument.
    return argument.endsWith(QStringLiteral(".zorvel"), Qt::CaseInsensitive) || QFileInfo(argument).isFile();
}

} // namespace

CommandLineResult ReadCommandLine(const QStringList& arguments)
{
    CommandLineResult result;
    const QString program = QStringLiteral("zorvel");

    QCommandLineParser parser;
    // With Qt's default mode, -platform would be read as the short options p, l, a and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    // The toolkit reads these itself (for instance -platform offscreen).
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
                             "style", "stylesheet", "qwindowgeometry", "qwindowtitle", "qwindowicon", "session"}) {
        // The value name makes the option take the next argument, so "offscreen" in "-platform
        // offscreen" is not counted as a lesson file.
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
    // parse() only reports failure, where process() would print a message and end the program
    // itself. The first entry of arguments must be the program's name, which the parser skips.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        result.StartProgram = false;
        result.ExitCode = 2;
        // An empty list of unknown names means the failure was an option given without its value.
        if (!unknown.isEmpty())
            result.Error = QStringLiteral("%1: ukendt tilvalg: %2\n").arg(program, unknown.first()) + tryHelp;
        else
            result.Error = QStringLiteral("%1: tilvalget mangler en værdi\n").arg(program) + tryHelp;
        return result;
    }
    const QStringList positional = parser.positionalArguments();
    for (int i = 0; i < positional.size(); ++i) {
        // Only the first argument may name a lesson, so a second .zorvel file is refused. This
        // loop runs before the help test: "--help" followed by a stray word ends with code 2 and
        // no help text.
        if (i == 0 && NamesLessonFile(positional.at(i)))
            continue;
        result.StartProgram = false;
        result.ExitCode = 2;
        result.Error = QStringLiteral("%1: uventet argument: %2\n").arg(program, positional.at(i)) + tryHelp;
        return result;
    }
    // Tested before version, so help wins when both are given.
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
    if (!positional.isEmpty())
        result.LessonFile = positional.first();
    result.ScreenChosen = parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display"));
    return result;
}
