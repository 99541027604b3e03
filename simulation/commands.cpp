/*
 * Holds a fixed table of command switches for each step of the program, and CellsOf hands out the
 * table of a row. The tables are changes, not full states: a command missing from one keeps what
 * an earlier row gave it, so the outcome depends on the order in which rows are applied. A cell
 * without a Reach covers buttons and menu items alike.
 */
#include "simulation/commands.h"

namespace {

using C = Command;

const std::vector<CommandCell> StartCells = {
    {C::NewRun, false},          {C::Continue, false},   {C::Repeat, false},
    {C::Print, false},
    // The views' menu items start on, under the disabled "&Kørsel"; so do
    // "Teori" and "Dækning".
    {C::Views, false, Reach::Buttons},
    {C::TheoryAndCoverage, false, Reach::Buttons},
    {C::Statistics, false},      {C::AtMostAtLeast, false}, {C::Copy, false},
    {C::EditMenu, false},        {C::TrialAndRunMenus, false},
    {C::Save, false},            {C::SaveAs, false},     {C::Export, false},
};

// What needs a series goes off, Save included, while NewRun, the theory and SaveAs, which need
// only the model, go on.
const std::vector<CommandCell> ValidModelCells = {
    {C::NewRun, true},           {C::Continue, false},   {C::Repeat, false},
    {C::Print, false},           {C::Views, false},      {C::Statistics, false},
    {C::TheoryAndCoverage, true},
    {C::AtMostAtLeast, false},   {C::Copy, false},       {C::EditMenu, false},
    {C::TrialAndRunMenus, true}, {C::SeeModel, true},    {C::ModelInput, true},
    {C::Save, false},            {C::SaveAs, true},      {C::Export, false},
};

// SaveAs is not listed because ValidModel is the row that switches it on. AtMostAtLeast goes off
// until a detailed overview is shown again.
const std::vector<CommandCell> NewRunWithCountCells = {
    {C::Continue, true},   {C::Repeat, true},          {C::Print, true}, {C::Views, true},
    {C::Statistics, true}, {C::AtMostAtLeast, false},  {C::Copy, true},  {C::EditMenu, true},
    {C::Save, true},       {C::Export, true},
};

const std::vector<CommandCell> ContinueReaching2000Cells = {
    {C::Continue, false},
};

// Has to follow NewRunWithCount, which switches both on and would undo these cells if applied
// later.
const std::vector<CommandCell> TypedSeriesShownCells = {
    {C::Continue, false},
    {C::Repeat, false},
};
const std::vector<CommandCell> TrialRunCells = {
    {C::Continue, false},   {C::Repeat, false}, {C::Print, true},     {C::Views, false},
    {C::Statistics, false}, {C::Copy, true},    {C::EditMenu, false},
    {C::Save, false},       {C::Export, false},
};

// "Fortsæt" and "Gentag" stay usable as tool buttons while the statistics
// window is open; their tool buttons rebuild the statistics afterwards.
const std::vector<CommandCell> StatisticsOpenedCells = {
    {C::NewRun, false},
    {C::Print, false, Reach::Buttons},
    {C::Views, false, Reach::Buttons},
    {C::TheoryAndCoverage, false, Reach::Buttons},
    {C::AtMostAtLeast, false},
    {C::Copy, false},
    {C::EditMenu, false},
    {C::TrialAndRunMenus, false},
    {C::ModelInput, false},
    {C::FileAndModelMenus, false},
};

// Reverses StatisticsOpened except for AtMostAtLeast, which stays off until DetailedOverviewShown
// is applied. Print, Views and TheoryAndCoverage get only their buttons back, since opening left
// their menu items alone.
const std::vector<CommandCell> StatisticsClosedCells = {
    {C::NewRun, true},
    {C::Print, true, Reach::Buttons},
    {C::Views, true, Reach::Buttons},
    {C::TheoryAndCoverage, true, Reach::Buttons},
    {C::Copy, true},
    {C::EditMenu, true},
    {C::TrialAndRunMenus, true},
    {C::ModelInput, true},
    {C::FileAndModelMenus, true},
};

// "Mindst/Højst x" reads the detailed table; nothing else switches it on.
const std::vector<CommandCell> DetailedOverviewShownCells = {
    {C::AtMostAtLeast, true},
};

} // namespace

const std::vector<CommandCell>& CellsOf(CommandRow row)
{
    switch (row) {
    case CommandRow::Start:
        return StartCells;
    case CommandRow::ValidModel:
        return ValidModelCells;
    case CommandRow::NewRunWithCount:
        return NewRunWithCountCells;
    case CommandRow::ContinueReaching2000:
        return ContinueReaching2000Cells;
    case CommandRow::TypedSeriesShown:
        return TypedSeriesShownCells;
    case CommandRow::TrialRun:
        return TrialRunCells;
    case CommandRow::StatisticsOpened:
        return StatisticsOpenedCells;
    case CommandRow::StatisticsClosed:
        return StatisticsClosedCells;
    // Leaves the switch for the final return, so that every path through the function returns a
    // table.
    case CommandRow::DetailedOverviewShown:
        break;
    }
    return DetailedOverviewShownCells;
}
