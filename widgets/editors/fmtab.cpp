// The FM radio tab: the full-band frequency and the FM memories between their cell editors
// and the FM slots.

#include "editors/fmtab.h"

#include "editors/editorstate.h"
#include "editors/formtexts.h"
#include "editors/numberedtable.h"
#include "editors/tablecells.h"
#include "editors/typingfilter.h"
#include "image/fieldvaluestore.h"
#include "image/regionvalues.h"
#include "image/tableheaders.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace {
// Rows below the header row: row 1 holds the full-band frequency and rows 2..26 the 25 memories,
// so buildNumberedTable makes rows 0..26.
constexpr int kFmRows = 26;

// The only characters the typing filter leaves in an FM cell: digits and the decimal point.
const QString kFmCharacters = QStringLiteral("01234567890.");

// FM slot of the full-band frequency (row 1) and the two unused slots after it.
constexpr int kFullBandSlot = 25;
// The two slots storeIntoStore always writes as "0000"; no cell shows them.
constexpr int kFirstUnusedSlot = 26;
constexpr int kLastUnusedSlot = 27;

// The line edit placed in the row's cell, or null; every caller checks for null before using it.
QLineEdit *fmCell(const QTableWidget *table, int row)
{
    return cellEditor(table, row);
}

// The FM slot a memory row stands for: its column-0 label is the memory number 1..25.
int memorySlotOfRow(const QTableWidget *table, int row)
{
    // With firstNumber 0 the labels read "000".."025": row 5 shows "004", giving slot 3. Row 1's
    // label is replaced by the free-tuning text, which does not parse, so it and any bad label
    // give -1 and the loops skip the row.
    bool ok = false;
    const int number = tableLabelText(table, row, 0).toInt(&ok);
    return ok && number >= 1 && number <= kFullBandSlot ? number - 1 : -1;
}

// Converts a cell's text to its slot value and shows the normalised text again.
QString normaliseCell(QLineEdit *cell)
{
    // The round trip through the slot form makes the cell show exactly what is stored. The text is
    // reset only when it differs, so a cell that is already normal gets no textChanged from here.
    const QString value = FmValues::textToSlot(cell->text());
    const QString shown = FmValues::slotToText(value);
    if (cell->text() != shown)
        cell->setText(shown);
    return value;
}
} // namespace

FmTab::FmTab(QWidget *parent)
    : EditorTab(parent)
{
    m_ui.setupUi(this);
    applyFormTexts(this);
}

void FmTab::setUpTable()
{
    QTableWidget *fm = m_ui.radiotableWidget;
    // firstNumber 0 numbers the rows from "000", so memory row r shows r - 1, the memory number
    // that memorySlotOfRow reads back.
    buildNumberedTable(fm, kFmRows, {TableHeaders::text(TableHeaders::FmFrequency, Language::Chinese)}, 0);
    fm->setColumnWidth(0, 120);
    fm->horizontalHeader()->setStretchLastSection(true);
    retranslateHeaders(Language::Chinese);
}

void FmTab::installCellEditors()
{
    // The file-scope ::installCellEditors is called, not this member; each returned editor gets
    // the typing filter and the finish handler.
    for (QLineEdit *edit : ::installCellEditors(m_ui.radiotableWidget, FmValues::TextLength)) {
        connect(edit, &QLineEdit::textChanged, this, &FmTab::slotRadioTabEditTextChang);
        connect(edit, &QLineEdit::editingFinished, this, &FmTab::slotRadioTabEditFinish);
    }
}

void FmTab::clear()
{
    // Filling stays set until the scope ends, so the emptied cells do not run the typing filter;
    // row 0 is the header and has no editor.
    QScopedValueRollback<bool> filling(state().filling, true);
    for (int row = 1; row < m_ui.radiotableWidget->rowCount(); ++row) {
        if (QLineEdit *cell = fmCell(m_ui.radiotableWidget, row))
            cell->clear();
    }
}

void FmTab::retranslate(Language language)
{
    m_ui.retranslateUi(this);
    applyFormTexts(this);
    retranslateHeaders(language);
}

void FmTab::retranslateHeaders(Language language)
{
    setTableLabelText(m_ui.radiotableWidget, 0, 0, TableHeaders::text(TableHeaders::FmChannel, language));
    setTableLabelText(m_ui.radiotableWidget, 0, 1, TableHeaders::text(TableHeaders::FmFrequency, language));
    // Replaces row 1's "000" number, which also stops memorySlotOfRow from taking that row for a
    // memory.
    setTableLabelText(m_ui.radiotableWidget, 1, 0, TableHeaders::text(TableHeaders::FmFreeTuning, language));
}

void FmTab::showFromStore()
{
    QScopedValueRollback<bool> filling(state().filling, true);
    const FieldValueStore &values = store();
    const QTableWidget *table = m_ui.radiotableWidget;
    if (QLineEdit *cell = fmCell(table, 1))
        cell->setText(FmValues::slotToText(values.value(Slots::fm(kFullBandSlot))));
    for (int row = 2; row < table->rowCount(); ++row) {
        const int slot = memorySlotOfRow(table, row);
        QLineEdit *cell = fmCell(table, row);
        if (slot >= 0 && cell)
            cell->setText(FmValues::slotToText(values.value(Slots::fm(slot))));
    }
}

void FmTab::storeIntoStore()
{
    // Filling is set because normaliseCell may rewrite a cell, which would otherwise run the
    // typing filter.
    QScopedValueRollback<bool> filling(state().filling, true);
    FieldValueStore &values = store();
    const QTableWidget *table = m_ui.radiotableWidget;
    if (QLineEdit *cell = fmCell(table, 1))
        values.setValue(Slots::fm(kFullBandSlot), normaliseCell(cell));
    for (int j = kFirstUnusedSlot; j <= kLastUnusedSlot; ++j)
        values.setValue(Slots::fm(j), QStringLiteral("0000"));
    for (int row = 2; row < table->rowCount(); ++row) {
        const int slot = memorySlotOfRow(table, row);
        QLineEdit *cell = fmCell(table, row);
        if (slot >= 0 && cell)
            values.setValue(Slots::fm(slot), normaliseCell(cell));
    }
}

void FmTab::slotRadioTabEditTextChang(const QString &)
{
    // Skipped while the program fills the cells, so stored text is shown as it is.
    if (!state().filling)
        applyTypingFilter(qobject_cast<QLineEdit *>(sender()), kFmCharacters);
}

void FmTab::slotRadioTabEditFinish()
{
    // Clamped to 65.0..108.0 MHz and cut to the 100 kHz grid; an empty cell stays empty.
    if (auto *cell = qobject_cast<QLineEdit *>(sender())) {
        // Set so that the rewrite by normaliseCell does not run the typing filter again.
        QScopedValueRollback<bool> filling(state().filling, true);
        normaliseCell(cell);
    }
}
