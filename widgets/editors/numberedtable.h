#pragma once
// The numbered table shape shared by the channel, FM radio and auto-dial tables.

#include <QString>
#include <QStringList>

class QTableWidget;

// Shapes a table as rows 0..n and one column per header text plus the number column 0.
// Column 0 of row r shows the number firstNumber - 1 + r as three digits; row 0 is a
// header row drawn inside the table (its corner cell left empty); every other cell holds
// an empty item. The table's own headers are hidden and it selects single cells or rows.
void buildNumberedTable(QTableWidget *table, int n, const QStringList &headerTexts, int firstNumber);

// Sets the text of a label cell made by buildNumberedTable (a header or number cell).
// Does nothing when the cell holds no label.
void setTableLabelText(QTableWidget *table, int row, int column, const QString &text);

// The text of a label cell made by buildNumberedTable; empty when the cell holds no label.
QString tableLabelText(const QTableWidget *table, int row, int column);
