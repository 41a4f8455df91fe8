/*
 * Fills column 1 of each row below the header with a borderless line edit.
 */
#include "editors/tablecells.h"

namespace {
const char *const kCellEditorStyle = "QLineEdit{border-width:0;border-style:outset}";
}

QList<QLineEdit *> installCellEditors(QTableWidget *table, int maxLength)
{
    QList<QLineEdit *> edits;
    for (int row = 1; row < table->rowCount(); ++row) {
        auto *edit = new QLineEdit;
        edit->setMaxLength(maxLength);
        edit->setStyleSheet(QLatin1String(kCellEditorStyle));
        // setCellWidget gives the table ownership of the edit.
        table->setCellWidget(row, 1, edit);
        edits << edit;
    }
    return edits;
}
