// Which commands each step of the program switches on and off. Each command
// is a tool button, a menu item or both; a row names the commands it changes
// and leaves the others as they are.
#pragma once

#include <vector>

enum class Command {
    NewRun,          // tool button "Ny kørsel" (its menu item is never switched)
    Continue,        // "Fortsæt"
    Repeat,          // "Gentag"
    Print,           // "Print" / "Udskriv"
    Views,           // "Oversigter", "Resultater", "Søjlediagram" and their menu items
    TheoryAndCoverage, // "Teori" and "Dækning af 95 %-intervaller": they need a model, no series
    Statistics,      // "Statistik"
    AtMostAtLeast,   // "Mindst/Højst x"
    Copy,            // "Kopier til Klippebordet"
    EditMenu,        // "&Rediger"
    TrialAndRunMenus, // "&Prøvekørsel" and "&Kørsel"
    SeeModel,        // "Se modellen"
    ModelInput,      // "Inddata i modellen"
    FileAndModelMenus, // "&Filer" and "&Vælg Model"
    Save,            // "&Gem": a series of a chosen model to save
    SaveAs,          // "Gem &som ...": a chosen model to save
    Export,          // "&Eksporter til regneark ...": a series to export
};
constexpr int CommandCount = static_cast<int>(Command::Export) + 1;

// The part of a command a cell switches.
enum class Reach { Both, Buttons, MenuItems };

struct CommandCell {
    Command Which;
    bool On;
    Reach Part = Reach::Both;
};

enum class CommandRow {
    Start,               // the results window is shown
    ValidModel,          // a model dialog confirmed
    NewRunWithCount,     // a new run's batch returned
    ContinueReaching2000,
    // After NewRunWithCount, for a series typed in: continuing or repeating
    // it would mix drawn outcomes into the class's own.
    TypedSeriesShown,
    TrialRun,
    StatisticsOpened,    // the tool button "Statistik"
    StatisticsClosed,
    DetailedOverviewShown, // "Detaljeret oversigt" chosen, or opened with a lesson
};

const std::vector<CommandCell>& CellsOf(CommandRow row);
