// FM radio tab: the full-band frequency and the 25 FM memories of radiotableWidget
// between their cell editors and the FM slots (blocks 0x0860..0x08C0).

#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "editors/numberedtable.h"
#include "editors/typingfilter.h"
#include "image/fieldvaluestore.h"
#include "image/regionvalues.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace {
const QString kFmCharacters = QStringLiteral("01234567890.");

// FM slot of the full-band frequency (row 1) and the two unused slots after it.
constexpr int kFullBandSlot = 25;
constexpr int kFirstUnusedSlot = 26;
constexpr int kLastUnusedSlot = 27;

QLineEdit *fmCell(const QTableWidget *table, int row)
{
    return qobject_cast<QLineEdit *>(table->cellWidget(row, 1));
}

// The FM slot a memory row stands for: its column-0 label is the memory number 1..25.
int memorySlotOfRow(const QTableWidget *table, int row)
{
    bool ok = false;
    const int number = tableLabelText(table, row, 0).toInt(&ok);
    return ok && number >= 1 && number <= kFullBandSlot ? number - 1 : -1;
}

// Converts a cell's text to its slot value and shows the normalised text again.
QString normaliseCell(QLineEdit *cell)
{
    const QString value = FmValues::textToSlot(cell->text());
    const QString shown = FmValues::slotToText(value);
    if (cell->text() != shown)
        cell->setText(shown);
    return value;
}
} // namespace

void MainWindow::fillFmEditors()
{
    QScopedValueRollback<bool> filling(m_fillingEditors, true);
    const FieldValueStore &store = fieldStore();
    const QTableWidget *table = m_ui->radiotableWidget;
    if (QLineEdit *cell = fmCell(table, 1))
        cell->setText(FmValues::slotToText(store.value(Slots::fm(kFullBandSlot))));
    for (int row = 2; row < table->rowCount(); ++row) {
        const int slot = memorySlotOfRow(table, row);
        QLineEdit *cell = fmCell(table, row);
        if (slot >= 0 && cell)
            cell->setText(FmValues::slotToText(store.value(Slots::fm(slot))));
    }
}

void MainWindow::encodeFmEditors()
{
    QScopedValueRollback<bool> filling(m_fillingEditors, true);
    FieldValueStore &store = fieldStore();
    const QTableWidget *table = m_ui->radiotableWidget;
    if (QLineEdit *cell = fmCell(table, 1))
        store.setValue(Slots::fm(kFullBandSlot), normaliseCell(cell));
    for (int j = kFirstUnusedSlot; j <= kLastUnusedSlot; ++j)
        store.setValue(Slots::fm(j), QStringLiteral("0000"));
    for (int row = 2; row < table->rowCount(); ++row) {
        const int slot = memorySlotOfRow(table, row);
        QLineEdit *cell = fmCell(table, row);
        if (slot >= 0 && cell)
            store.setValue(Slots::fm(slot), normaliseCell(cell));
    }
}

void MainWindow::slotRadioTabEditTextChang(const QString &)
{
    if (!m_fillingEditors)
        applyTypingFilter(qobject_cast<QLineEdit *>(sender()), kFmCharacters);
}

void MainWindow::slotRadioTabEditFinish()
{
    // Clamped to 65.0..108.0 MHz and cut to the 100 kHz grid; an empty cell stays empty.
    if (auto *cell = qobject_cast<QLineEdit *>(sender())) {
        QScopedValueRollback<bool> filling(m_fillingEditors, true);
        normaliseCell(cell);
    }
}
