#pragma once
// Where a change of the document happened: the tab that was current and, on a table,
// the row. Undo and redo show this place again.

struct EditPlace
{
    int tab = -1; // index in the main window's tab widget; -1 when unknown
    int row = -1; // table row (the channel table's row is the channel number); -1 when none
};
