/*
 * Keeps, for each command, its bound controls and the state last set for each of them. A row is
 * applied cell by cell, and every change passes through one routine that stores the state before
 * touching the control, which is what lets Reapply restore it later. Bind has to come first: an
 * unbound command has no controls to switch.
 */
#include "simulation/commandswitches.h"

#include <QAction>
#include <QToolButton>

void CommandSwitches::Bind(Command command, QList<QToolButton*> buttons, QList<QAction*> menuItems)
{
    Entry& entry = m_entries[static_cast<size_t>(command)];
    // Binding a command again replaces its controls instead of adding to them.
    entry = Entry{};
    // A button inside a disabled window reports itself disabled, so bind while the windows are
    // enabled.
    for (QToolButton* b : buttons)
        entry.Buttons.append({b, b->isEnabled()});
    for (QAction* a : menuItems)
        entry.MenuItems.append({a, a->isEnabled()});
}

void CommandSwitches::SetControl(Control& control, bool on)
{
    control.On = on;
    // A control that has been destroyed leaves a null pointer, fails both casts and is skipped.
    if (auto* button = qobject_cast<QToolButton*>(control.Object))
        button->setEnabled(on);
    else if (auto* action = qobject_cast<QAction*>(control.Object))
        action->setEnabled(on);
}

void CommandSwitches::Set(Command command, bool on, Reach part)
{
    Entry& entry = m_entries[static_cast<size_t>(command)];
    if (part != Reach::MenuItems)
        for (Control& c : entry.Buttons)
            SetControl(c, on);
    if (part != Reach::Buttons)
        for (Control& c : entry.MenuItems)
            SetControl(c, on);
}

void CommandSwitches::Apply(CommandRow row)
{
    for (const CommandCell& cell : CellsOf(row))
        Set(cell.Which, cell.On, cell.Part);
}

void CommandSwitches::Reapply()
{
    for (Entry& entry : m_entries) {
        for (Control& c : entry.Buttons)
            SetControl(c, c.On);
        for (Control& c : entry.MenuItems)
            SetControl(c, c.On);
    }
}
