// The program's command line: --help and --version answer on the terminal
// and end the program before any window exists; one lesson file may be named
// to open at start; anything else it does not know is refused with a
// message. The toolkit's own options pass through.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLineResult {
    bool StartProgram = true; // false: the program ends with ExitCode
    int ExitCode = 0;
    QString Output; // for standard output
    QString Error;  // for standard error
    QString LessonFile; // to open at start; empty when none is named
    bool ScreenChosen = false; // -platform or -display names where the windows go
};

CommandLineResult ReadCommandLine(const QStringList& arguments);
