/*
 * Shows the result of comparing the radio with the editors: a summary line and, when there are
 * differences, a four-column table with one row per difference. text() rebuilds the dialog's
 * content from the widgets themselves, so the copy button puts on the clipboard exactly what the
 * dialog shows.
 */
#include "dialogs/comparedialog.h"
#include "ui_comparedialog.h"

#include "link/radiocomparison.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>

CompareDialog::CompareDialog(const QList<FieldDifference> &differences, QWidget *parent)
    : QDialog(parent), m_ui(new Ui::CompareDialog)
{
    m_ui->setupUi(this);
    // tr() with %n picks the plural form from the count, so the summary reads right for one or
    // many differences.
    if (differences.isEmpty())
        m_ui->summaryLabel->setText(tr("电台中的数据与编辑器中显示的完全相同。"));
    else
        m_ui->summaryLabel->setText(tr("电台与编辑器有 %n 处不同:", nullptr, differences.size()));
    QTableWidget *table = m_ui->differenceTable;
    table->setRowCount(differences.size());
    for (int row = 0; row < differences.size(); ++row) {
        const FieldDifference &d = differences.at(row);
        // The cell order must match the column order of the form's header, because text() copies
        // the header and the cells in step.
        const QStringList cells{differencePlace(d), differenceField(d), d.radioValue, d.fileValue};
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    // With nothing to list, the table is hidden and adjustSize() shrinks the dialog to the summary
    // alone.
    table->setVisible(!differences.isEmpty());
    table->resizeColumnsToContents();
    if (differences.isEmpty())
        adjustSize();
}

CompareDialog::~CompareDialog()
{
    delete m_ui;
}

QString CompareDialog::text() const
{
    QString out = m_ui->summaryLabel->text() + QLatin1Char('\n');
    const QTableWidget *table = m_ui->differenceTable;
    // An empty table adds no header line, so the copied text is then just the summary and its
    // newline.
    if (table->rowCount() == 0)
        return out;
    QStringList header;
    for (int column = 0; column < table->columnCount(); ++column)
        header << table->horizontalHeaderItem(column)->text();
    out += header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        out += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return out;
}

void CompareDialog::on_copyPushButton_clicked()
{
    QApplication::clipboard()->setText(text());
}
