// DTMF tab: PTT-ID codes, ID code, stun and kill codes, group call code and the eight
// auto-dial memories, between their editors and the DTMF region (blocks 0x0D40..0x0E20).

#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "editors/typingfilter.h"
#include "image/fieldvaluestore.h"
#include "image/regionvalues.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace {
// Characters each DTMF field takes (upper-case letters only).
const QString kCodeCharacters = QStringLiteral("0123456789ABCD*#");
// The ID code field takes digits only, while the PTT-ID codes also take A to D, * and #.
const QString kIdCharacters = QStringLiteral("1234567890");
const QString kStunKillCharacters = QStringLiteral("01234567890ABCD");
const QString kAutoDialCharacters = QStringLiteral("01234567890ABCD*#");

// Auto-dial memories m = 1..8 sit in table rows 1..8 and in DTMF slots 7002..7009 (7001 + m).
constexpr int kAutoDialMemories = 8;

// The line edit of auto-dial memory m (1..8), in row m of the table.
QLineEdit *autoDialCell(const QTableWidget *table, int memory)
{
    // Column 1 holds the memory's line edit; a row with no widget there, or a widget of another
    // type, gives nullptr, and callers then skip that memory.
    return qobject_cast<QLineEdit *>(table->cellWidget(memory, 1));
}
} // namespace

// Copies each DTMF slot into its editor through the DtmfValues conversions. The rollback holds the
// fill flag true until return, so the setText calls below reach the textChanged handlers without
// being filtered, and it then restores whatever value the flag had before.
void MainWindow::fillDtmfEditors()
{
    using namespace DtmfValues;
    QScopedValueRollback<bool> filling(m_fillingEditors, true);
    const FieldValueStore &store = fieldStore();
    m_ui->PPTIDstaCodelineEdit->setText(packedToText(store.value(Slots::dtmf(7000))));
    m_ui->PPTIDendCodelineEdit->setText(packedToText(store.value(Slots::dtmf(7001))));
    for (int m = 1; m <= kAutoDialMemories; ++m) {
        if (QLineEdit *cell = autoDialCell(m_ui->autoCalltableWidget, m))
            cell->setText(packedToText(store.value(Slots::dtmf(7001 + m))));
    }
    // Slots 7010 and 7011 (stun and kill code, as the image comparison names them) use the counted
    // form, 7012 the ID-code form, and 7013 a combo index.
    m_ui->halCodelineEdit->setText(countedToText(store.value(Slots::dtmf(7010))));
    m_ui->remCodelineEdit->setText(countedToText(store.value(Slots::dtmf(7011))));
    m_ui->IDcodelineEdit->setText(idCodeToText(store.value(Slots::dtmf(7012))));
    m_ui->grCallCodecomboBox->setCurrentIndex(groupCallToIndex(store.value(Slots::dtmf(7013))));
}

// Reverses fillDtmfEditors over the same slots. It reads the editors without changing them, so it
// needs no fill flag, and a memory whose cell is missing keeps its stored slot value.
void MainWindow::encodeDtmfEditors()
{
    using namespace DtmfValues;
    FieldValueStore &store = fieldStore();
    store.setValue(Slots::dtmf(7000), textToPacked(m_ui->PPTIDstaCodelineEdit->text()));
    store.setValue(Slots::dtmf(7001), textToPacked(m_ui->PPTIDendCodelineEdit->text()));
    for (int m = 1; m <= kAutoDialMemories; ++m) {
        if (const QLineEdit *cell = autoDialCell(m_ui->autoCalltableWidget, m))
            store.setValue(Slots::dtmf(7001 + m), textToPacked(cell->text()));
    }
    store.setValue(Slots::dtmf(7010), textToCounted(m_ui->halCodelineEdit->text()));
    store.setValue(Slots::dtmf(7011), textToCounted(m_ui->remCodelineEdit->text()));
    store.setValue(Slots::dtmf(7012), textToIdCode(m_ui->IDcodelineEdit->text()));
    store.setValue(Slots::dtmf(7013), indexToGroupCall(m_ui->grCallCodecomboBox->currentIndex()));
}

// Each field's handler filters only what the user types; text set during a fill passes through
// unchecked.
void MainWindow::on_PPTIDstaCodelineEdit_textChanged(const QString &)
{
    if (!m_fillingEditors)
        applyTypingFilter(m_ui->PPTIDstaCodelineEdit, kCodeCharacters);
}

void MainWindow::on_PPTIDendCodelineEdit_textChanged(const QString &)
{
    if (!m_fillingEditors)
        applyTypingFilter(m_ui->PPTIDendCodelineEdit, kCodeCharacters);
}

void MainWindow::on_IDcodelineEdit_textChanged(const QString &)
{
    if (!m_fillingEditors)
        applyTypingFilter(m_ui->IDcodelineEdit, kIdCharacters);
}

void MainWindow::on_halCodelineEdit_textChanged(const QString &)
{
    if (!m_fillingEditors)
        applyTypingFilter(m_ui->halCodelineEdit, kStunKillCharacters);
}

void MainWindow::on_remCodelineEdit_textChanged(const QString &)
{
    if (!m_fillingEditors)
        applyTypingFilter(m_ui->remCodelineEdit, kStunKillCharacters);
}

void MainWindow::slotAutoCallTabEditTextChang(const QString &)
{
    // Only the memory that sent the signal is filtered.
    if (!m_fillingEditors)
        applyTypingFilter(qobject_cast<QLineEdit *>(sender()), kAutoDialCharacters);
}
