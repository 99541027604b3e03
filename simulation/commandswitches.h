// One switch per command: it sets the command's tool buttons and menu items
// together and remembers what it set, so that anything that switches whole
// windows off and on again (a batch) can put every command back.
#pragma once

#include <QList>
#include <QPointer>
#include <array>

#include "simulation/commands.h"

class QAction;
class QToolButton;

class CommandSwitches {
public:
    // The controls of a command; their current states are taken as set.
    void Bind(Command command, QList<QToolButton*> buttons, QList<QAction*> menuItems);

    void Set(Command command, bool on, Reach part = Reach::Both);
    void Apply(CommandRow row);
    // Puts every control back to the state last set through this table.
    void Reapply();

private:
    struct Control {
        QPointer<QObject> Object;
        bool On = false;
    };
    struct Entry {
        QList<Control> Buttons;
        QList<Control> MenuItems;
    };
    static void SetControl(Control& control, bool on);
    std::array<Entry, CommandCount> m_entries;
};
