#include "editors/numberedtable.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {
const char *const kLabelStyle =
    "background-color: qconicalgradient(cx:0.5, cy:0.5, angle:0, stop:1 rgba(181, 176, 153, 255));";

// A sunken, centred label cell used for the numbers and the header row.
QLabel *makeLabelCell(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setStyleSheet(QLatin1String(kLabelStyle));
    return label;
}
} // namespace

void buildNumberedTable(QTableWidget *table, int n, const QStringList &headerTexts, int firstNumber)
{
    // Empty the table, then give it the number column and one column per header text.
    table->setRowCount(0);
    table->setColumnCount(0);
    table->setColumnCount(headerTexts.size() + 1);

    // Rows 0..n, every cell with an empty item.
    for (int r = 0; r <= n; ++r) {
        table->insertRow(r);
        for (int c = 0; c < table->columnCount(); ++c)
            table->setItem(r, c, new QTableWidgetItem(QString()));
    }

    // Number labels in column 0, header labels in row 0.
    for (int r = 0; r <= n; ++r)
        table->setCellWidget(r, 0, makeLabelCell(QString::asprintf("%03d", firstNumber - 1 + r)));
    for (int k = 0; k < headerTexts.size(); ++k)
        table->setCellWidget(0, k + 1, makeLabelCell(headerTexts.at(k)));

    setTableLabelText(table, 0, 0, QString());
    table->verticalHeader()->hide();
    table->horizontalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
}

void setTableLabelText(QTableWidget *table, int row, int column, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(table->cellWidget(row, column)))
        label->setText(text);
}

QString tableLabelText(const QTableWidget *table, int row, int column)
{
    const auto *label = qobject_cast<const QLabel *>(table->cellWidget(row, column));
    return label ? label->text() : QString();
}
