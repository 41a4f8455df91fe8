// The DTMF tab: its code fields and the auto-dial table between their editors and the
// DTMF region's value strings.

#include "editors/dtmftab.h"

#include "editors/editorstate.h"
#include "editors/formtexts.h"
#include "editors/numberedtable.h"
#include "editors/tablecells.h"
#include "editors/typingfilter.h"
#include "image/charactersets.h"
#include "image/fieldvaluestore.h"
#include "image/regionvalues.h"
#include "image/tableheaders.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <utility>

namespace {
// Memories 1..8 sit in table rows 1..8 and in the consecutive DTMF slots 7002..7009, between the
// two PTT-ID codes (7000, 7001) and the stun code (7010).
constexpr int kAutoDialMemories = 8;

// The line edit of auto-dial memory m (1..8), in row m of the table.
QLineEdit *autoDialCell(const QTableWidget *table, int memory)
{
    // The row number is the memory number, because row 0 holds the header labels. The result may
    // be null, so every caller checks it before use.
    return cellEditor(table, memory);
}
} // namespace

DtmfTab::DtmfTab(QWidget *parent)
    : EditorTab(parent)
{
    m_ui.setupUi(this);
    applyFormTexts(this);

    // Each code field drops the characters it does not take as they are typed.
    const std::pair<QLineEdit *, QString> typingFilters[] = {
        {m_ui.PPTIDstaCodelineEdit, dtmfCodeCharacters()},
        {m_ui.PPTIDendCodelineEdit, dtmfCodeCharacters()},
        {m_ui.IDcodelineEdit, dtmfIdCharacters()},
        {m_ui.halCodelineEdit, dtmfStunKillCharacters()},
        {m_ui.remCodelineEdit, dtmfStunKillCharacters()},
    };
    // The filter array is local to the constructor, so each lambda takes its own copies of the
    // edit and its character set through init-captures.
    for (const auto &[edit, characters] : typingFilters) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit = edit, characters = characters] {
            // While the program fills the fields from the store, the decoded text is shown as it
            // is. Only what the user types is filtered.
            if (!state().filling)
                applyTypingFilter(edit, characters);
        });
    }
}

void DtmfTab::setUpTable()
{
    QTableWidget *autoDial = m_ui.autoCalltableWidget;
    buildNumberedTable(autoDial, kAutoDialMemories,
                       {TableHeaders::text(TableHeaders::AutoDialValue, Language::Chinese)}, 1);
    autoDial->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Row 0 gets its height here. The loop below sets rows 1 onward, so every row is 25 pixels
    // high before the heights are summed.
    autoDial->setRowHeight(0, 25);
    autoDial->setColumnWidth(0, 90);
    autoDial->horizontalHeader()->setStretchLastSection(true);
    // All eight memories stay in view without scrolling.
    int autoDialHeight = 2 * autoDial->frameWidth();
    // The fixed height is twice the frame width plus the sum of all row heights. For example, nine
    // rows of 25 pixels and a 1-pixel frame give 227 pixels.
    for (int row = 0; row < autoDial->rowCount(); ++row) {
        if (row > 0)
            autoDial->setRowHeight(row, 25);
        autoDialHeight += autoDial->rowHeight(row);
    }
    autoDial->setFixedHeight(autoDialHeight);
    autoDial->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The labels start in Chinese, matching the value header passed to buildNumberedTable. Later a
    // call to retranslate sets them in the current language.
    retranslateHeaders(Language::Chinese);
}

void DtmfTab::setUpInputLimits()
{
    using namespace DtmfValues;
    m_ui.PPTIDstaCodelineEdit->setMaxLength(PackedCodeLength);
    m_ui.PPTIDendCodelineEdit->setMaxLength(PackedCodeLength);
    m_ui.IDcodelineEdit->setMaxLength(IdCodeLength);
    m_ui.halCodelineEdit->setMaxLength(CountedCodeLength);
    m_ui.remCodelineEdit->setMaxLength(CountedCodeLength);
}

void DtmfTab::installCellEditors()
{
    // The leading :: calls the free helper rather than this member of the same name. Cells take at
    // most PackedCodeLength characters, the same limit as the PTT-ID codes.
    for (QLineEdit *edit : ::installCellEditors(m_ui.autoCalltableWidget, DtmfValues::PackedCodeLength))
        connect(edit, &QLineEdit::textChanged, this, &DtmfTab::slotAutoCallTabEditTextChang);
}

void DtmfTab::clear()
{
    // The rollback restores the flag's previous value on return. A nested fill therefore stays
    // silenced to its end.
    QScopedValueRollback<bool> filling(state().filling, true);
    for (QLineEdit *edit : {m_ui.PPTIDstaCodelineEdit, m_ui.PPTIDendCodelineEdit, m_ui.IDcodelineEdit,
                            m_ui.halCodelineEdit, m_ui.remCodelineEdit})
        edit->clear();
    for (int m = 1; m <= kAutoDialMemories; ++m) {
        if (QLineEdit *cell = autoDialCell(m_ui.autoCalltableWidget, m))
            cell->clear();
    }
    // Index -1 leaves the combo box with no item selected.
    m_ui.grCallCodecomboBox->setCurrentIndex(-1);
}

void DtmfTab::retranslate(Language language)
{
    m_ui.retranslateUi(this);
    applyFormTexts(this);
    retranslateHeaders(language);
}

void DtmfTab::retranslateHeaders(Language language)
{
    setTableLabelText(m_ui.autoCalltableWidget, 0, 0, TableHeaders::text(TableHeaders::AutoDialMemory, language));
    setTableLabelText(m_ui.autoCalltableWidget, 0, 1, TableHeaders::text(TableHeaders::AutoDialValue, language));
}

void DtmfTab::showFromStore()
{
    using namespace DtmfValues;
    // The filling flag stays set until the function returns, so the text changes below neither
    // trigger the typing filters nor the other change handlers.
    QScopedValueRollback<bool> filling(state().filling, true);
    const FieldValueStore &values = store();
    m_ui.PPTIDstaCodelineEdit->setText(packedToText(values.value(Slots::dtmf(7000))));
    m_ui.PPTIDendCodelineEdit->setText(packedToText(values.value(Slots::dtmf(7001))));
    for (int m = 1; m <= kAutoDialMemories; ++m) {
        if (QLineEdit *cell = autoDialCell(m_ui.autoCalltableWidget, m))
            cell->setText(packedToText(values.value(Slots::dtmf(7001 + m))));
    }
    m_ui.halCodelineEdit->setText(countedToText(values.value(Slots::dtmf(7010))));
    m_ui.remCodelineEdit->setText(countedToText(values.value(Slots::dtmf(7011))));
    m_ui.IDcodelineEdit->setText(idCodeToText(values.value(Slots::dtmf(7012))));
    m_ui.grCallCodecomboBox->setCurrentIndex(groupCallToIndex(values.value(Slots::dtmf(7013))));
}

// No filling flag is needed here, because the function only reads the widgets. Each value passes
// through the codec that is the inverse of the one used in showFromStore.
void DtmfTab::storeIntoStore()
{
    using namespace DtmfValues;
    FieldValueStore &values = store();
    values.setValue(Slots::dtmf(7000), textToPacked(m_ui.PPTIDstaCodelineEdit->text()));
    values.setValue(Slots::dtmf(7001), textToPacked(m_ui.PPTIDendCodelineEdit->text()));
    for (int m = 1; m <= kAutoDialMemories; ++m) {
        if (const QLineEdit *cell = autoDialCell(m_ui.autoCalltableWidget, m))
            values.setValue(Slots::dtmf(7001 + m), textToPacked(cell->text()));
    }
    values.setValue(Slots::dtmf(7010), textToCounted(m_ui.halCodelineEdit->text()));
    values.setValue(Slots::dtmf(7011), textToCounted(m_ui.remCodelineEdit->text()));
    values.setValue(Slots::dtmf(7012), textToIdCode(m_ui.IDcodelineEdit->text()));
    values.setValue(Slots::dtmf(7013), indexToGroupCall(m_ui.grCallCodecomboBox->currentIndex()));
}

// The auto-dial cells use their own character set, dtmfAutoDialCharacters, which is separate from
// the sets of the five code fields.
void DtmfTab::slotAutoCallTabEditTextChang(const QString &)
{
    // Only the memory that sent the signal is filtered.
    if (!state().filling)
        applyTypingFilter(qobject_cast<QLineEdit *>(sender()), dtmfAutoDialCharacters());
}
