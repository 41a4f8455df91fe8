#pragma once
// The borderless line edits the FM and auto-dial tables hold in column 1 of their rows.

#include <QLineEdit>
#include <QTableWidget>

// Puts a borderless line edit of at most `maxLength` characters into column 1 of every
// row below the header row; returns them in row order.
QList<QLineEdit *> installCellEditors(QTableWidget *table, int maxLength);

// The line edit in column 1 of a row; nullptr when the row has none.
inline QLineEdit *cellEditor(const QTableWidget *table, int row)
{
    return qobject_cast<QLineEdit *>(table->cellWidget(row, 1));
}
