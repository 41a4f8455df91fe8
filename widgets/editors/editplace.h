#pragma once
// Where a change of the document happened: the tab that was current and, on a table,
// the row. Undo and redo show this place again. It also carries what the change was, the
// name of its undo step.

#include <QString>
#include <functional>
#include <utility>

struct EditPlace
{
    EditPlace() = default;
    EditPlace(int tab, int row, std::function<QString()> name = {})
        : tab(tab)
        , row(row)
        , name(std::move(name))
    {
    }

    int tab = -1; // index in the main window's tab widget; -1 when unknown
    int row = -1; // table row (the channel table's row is the channel number); -1 when none
    // The step's name in the installed translation ("Channel 12 Receive Frequency"); asked
    // each time it is shown, so it follows a language switch. Empty: a change of unknown kind.
    std::function<QString()> name;
};
