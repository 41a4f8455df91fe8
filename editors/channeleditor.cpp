// Channel table and channel detail editor of the main window: the table filled from the
// store, a row shown in the editor, and every change of the shown channel written into
// the store at once. A row whose receive frequency cell is empty is an empty channel; the
// editor never writes a record for it, so no click on an empty row creates a channel
// behind the user's back.

#include "app/mainwindow.h"
#include "image/charactersets.h"
#include "ui_mainwindow.h"

#include "editors/channelwidgets.h"
#include "editors/numberedtable.h"
#include "editors/typingfilter.h"
#include "image/channelrecord.h"
#include "image/fieldcodec.h"
#include "image/fieldvaluestore.h"
#include "image/regionvalues.h"

#include <QScopedValueRollback>

using namespace ChannelEditor;

namespace {
QString flagValue(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("01") : QStringLiteral("00");
}

// Selects the item whose text equals the tone's text exactly; "OFF" (index 0) when none does.
void selectTone(QComboBox *combo, const QString &value)
{
    const int index = combo->findText(toneToText(value), Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

// Selects the option whose index is the stored number; no option when the number names none.
void selectIndex(QComboBox *combo, const QString &value)
{
    const int index = hexValue(value, -1);
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

// The value string of a combo box's option; the stored value is kept while it shows none.
QString indexValue(const QComboBox *combo, const QString &stored)
{
    return combo->currentIndex() >= 0 ? hexByteText(combo->currentIndex()) : stored;
}
} // namespace

// ---- Table ----

void MainWindow::fillChannelTable()
{
    refreshChannelTable();
    // The editor must not keep showing values of the image that was just replaced: the
    // next click on one of its widgets would store them over the new channel.
    refreshChannelEditor();
}

void MainWindow::refreshChannelTable()
{
    const FieldValueStore &store = fieldStore();
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        const int n = channelOfRow(row);
        if (n == 0)
            continue;
        const QString frequency = freqDigitsToText(store.value(Slots::channel(n, ChRxFreq)));
        setChannelCell(row, 1, frequency);
        // An empty channel shows no name, whatever its name bytes hold.
        setChannelCell(row, 2, frequency.isEmpty() ? QString()
                                                   : ChannelValues::decodeName(store.value(Slots::name(n))));
    }
}

int MainWindow::channelOfRow(int row) const
{
    if (row < kFirstRow || row > kLastRow)
        return 0;
    bool ok = false;
    const int n = tableLabelText(m_ui->chMsgtableWidget, row, 0).toInt(&ok, 10);
    return ok && n >= kFirstRow && n <= kLastRow ? n : 0;
}

bool MainWindow::isRowEmpty(int row) const
{
    const QTableWidgetItem *item = m_ui->chMsgtableWidget->item(row, 1);
    return !item || item->text().isEmpty();
}

void MainWindow::setChannelCell(int row, int column, const QString &text)
{
    QTableWidget *table = m_ui->chMsgtableWidget;
    if (row < kFirstRow || row > kLastRow)
        return;
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

int MainWindow::shownRow() const
{
    bool ok = false;
    const int row = m_ui->chNumlineEdit->text().toInt(&ok, 10);
    return ok && row >= kFirstRow && row <= kLastRow ? row : 0;
}

void MainWindow::normaliseEmptyChannels()
{
    // Every empty row's record gets the values the radio expects of an unused channel,
    // whatever an earlier insert or an opened file left in it.
    FieldValueStore &store = fieldStore();
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        if (!isRowEmpty(row))
            continue;
        if (const int n = channelOfRow(row))
            clearChannel(store, n);
    }
}

// ---- Showing a row ----

void MainWindow::resetChannelEditor()
{
    // Resetting changes check boxes and combo boxes; none of their handlers may store.
    QScopedValueRollback<bool> filling(m_fillingEditors, true);
    Ui::MainWindow &ui = *m_ui;
    ui.OCchcheckBox->setChecked(false);
    setDirectionButtons(true, false);
    ui.noDifFrqradioButton->setChecked(true);
    ui.QTDQTdeccomboBox->setCurrentIndex(0);
    ui.QTDQTcodecomboBox->setCurrentIndex(0);
    ui.emiPowcomboBox->setCurrentIndex(2);
    ui.emiTonecomboBox->setCurrentIndex(0);
    for (QCheckBox *box : {ui.bandWcheckBox, ui.scancheckBox, ui.busyBancheckBox, ui.openANIcheckBox})
        box->setChecked(false);
    ui.chNamelineEdit->clear();
    ui.recFrqlineEdit->clear();
    ui.emiFrqlineEdit->clear();
    ui.sepcheckBox->setChecked(false);
    setDirectionButtons(true, false);
    ui.emiFrqlineEdit->setEnabled(false);
    // An empty row has no offset: the field neither shows the previous channel's offset
    // nor takes input that nothing would store.
    ui.difStepemiFrqlineEdit->setEnabled(false);
    ui.difStepemiFrqlineEdit->clear();
}

void MainWindow::setDirectionButtons(bool enabled, bool uncheck)
{
    for (QRadioButton *button : {m_ui->noDifFrqradioButton, m_ui->posDifFrqradioButton,
                                 m_ui->negDifFrqradioButton}) {
        button->setEnabled(enabled);
        if (uncheck) {
            // Exclusive buttons cannot all be unchecked while they are exclusive.
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
}

void MainWindow::showChannel(int row)
{
    if (row < kFirstRow || row > kLastRow)
        return;
    Ui::MainWindow &ui = *m_ui;

    // 1. The editor is being filled; the row's number is shown.
    m_fillingEditors = true;
    ui.chNumlineEdit->setText(tableLabelText(ui.chMsgtableWidget, row, 0));
    const QString receiveText = ui.chMsgtableWidget->item(row, 1) ? ui.chMsgtableWidget->item(row, 1)->text() : QString();
    const QString nameText = ui.chMsgtableWidget->item(row, 2) ? ui.chMsgtableWidget->item(row, 2)->text() : QString();

    if (!receiveText.isEmpty()) {
        // 2. An existing channel: every widget from its slots.
        const FieldValueStore &store = fieldStore();
        const int n = channelOfRow(row);
        const auto field = [&](int k) { return store.value(Slots::channel(n, k)); };
        ui.OCchcheckBox->setChecked(true);
        ui.recFrqlineEdit->setText(receiveText);
        ui.chNamelineEdit->setText(nameText);
        ui.emiFrqlineEdit->setText(freqDigitsToText(field(ChTxFreq)));
        selectTone(ui.QTDQTdeccomboBox, field(ChRxTone));
        selectTone(ui.QTDQTcodecomboBox, field(ChTxTone));
        selectIndex(ui.emiTonecomboBox, field(ChDtmfSend));
        ui.busyBancheckBox->setChecked(hexValue(field(ChBusyLock)) == 1);
        ui.openANIcheckBox->setChecked(hexValue(field(ChDtmfSignal)) == 1);
        selectIndex(ui.emiPowcomboBox, field(ChPower));
        ui.bandWcheckBox->setChecked(hexValue(field(ChNarrow)) == 1);
        ui.scancheckBox->setChecked(hexValue(field(ChScan)) == 1);

        // Offset direction; the offset shown is worked out from the two frequencies.
        const int direction = hexValue(field(ChOffsetDir));
        if (direction == 3) {
            ui.sepcheckBox->setChecked(false);
            ui.sepcheckBox->click();
        } else {
            ui.sepcheckBox->setChecked(false);
            setDirectionButtons(true, false);
            const double receive = ui.recFrqlineEdit->text().toDouble();
            const double transmit = ui.emiFrqlineEdit->text().toDouble();
            double offset = receive - transmit;
            if (direction == 2) {
                ui.posDifFrqradioButton->setChecked(true);
                ui.emiFrqlineEdit->setEnabled(false);
                ui.difStepemiFrqlineEdit->setEnabled(true);
                offset = transmit - receive;
            } else if (direction == 1) {
                ui.negDifFrqradioButton->setChecked(true);
                ui.emiFrqlineEdit->setEnabled(false);
                ui.difStepemiFrqlineEdit->setEnabled(true);
            } else {
                ui.noDifFrqradioButton->setChecked(true);
                ui.emiFrqlineEdit->setEnabled(false);
                ui.difStepemiFrqlineEdit->setEnabled(false);
            }
            // The field keeps its first five characters: 5 MHz shows as 5.000.
            ui.difStepemiFrqlineEdit->setText(QString::asprintf("%lf", offset));
        }
        m_fillingEditors = false;
        return;
    }

    // 3. An empty row: a new channel at the lower edge of band A, named after its number.
    resetChannelEditor();
    ui.OCchcheckBox->setChecked(true);
    const QString start = frequencyDisplayText(qint64(shownBands(ui).aStart) * 100000);
    ui.recFrqlineEdit->setText(start);
    ui.emiFrqlineEdit->setText(start);
    setChannelCell(row, 1, ui.recFrqlineEdit->text());
    setChannelCell(row, 2, ui.chNamelineEdit->text());
    m_fillingEditors = false;
    // The name's handler copies it into column 2 and the name slot.
    ui.chNamelineEdit->setText(QStringLiteral("CH ") + ui.chNumlineEdit->text());
    ui.emiFrqlineEdit->setEnabled(false);
    ui.difStepemiFrqlineEdit->setEnabled(false);
    storeChannel();
    storeChannelName();
}

void MainWindow::showEmptyChannelRow(int row)
{
    // A reset editor over an existing channel would store its reset values into that
    // channel on the next click, so a row that holds a channel is shown as one.
    if (row >= kFirstRow && row <= kLastRow && !isRowEmpty(row)) {
        showChannel(row);
        return;
    }
    m_ui->chNumlineEdit->clear();
    resetChannelEditor();
    if (row >= kFirstRow && row <= kLastRow)
        m_ui->chNumlineEdit->setText(QString::asprintf("%03d", row));
}

void MainWindow::showChannelRow(int row)
{
    if (row < kFirstRow || row > kLastRow)
        return;
    if (isRowEmpty(row))
        showEmptyChannelRow(row);
    else
        showChannel(row);
}

void MainWindow::refreshChannelEditor()
{
    if (m_ui->chNumlineEdit->text().isEmpty())
        return;
    const int current = m_ui->chMsgtableWidget->currentRow();
    showChannelRow(current >= kFirstRow && current <= kLastRow ? current : shownRow());
}

// ---- Storing ----

void MainWindow::storeChannel()
{
    if (m_fillingEditors)
        return;
    const int row = shownRow();
    if (row == 0 || isRowEmpty(row))
        return;
    const int n = channelOfRow(row);
    if (n == 0)
        return;

    const Ui::MainWindow &ui = *m_ui;
    const BandLimits bands = shownBands(ui);
    FieldValueStore &store = fieldStore();
    const auto set = [&](int k, const QString &value) { store.setValue(Slots::channel(n, k), value); };
    const auto stored = [&](int k) { return store.value(Slots::channel(n, k)); };

    int direction = 0;
    if (ui.sepcheckBox->isChecked())
        direction = 3;
    else if (ui.posDifFrqradioButton->isChecked())
        direction = 2;
    else if (ui.negDifFrqradioButton->isChecked())
        direction = 1;

    set(ChRxFreq, frequencyValue(ui.recFrqlineEdit->text(), bands));
    set(ChTxFreq, frequencyValue(ui.emiFrqlineEdit->text(), bands));
    set(ChRxTone, textToTone(ui.QTDQTdeccomboBox->currentText()));
    set(ChTxTone, textToTone(ui.QTDQTcodecomboBox->currentText()));
    set(ChDtmfSend, indexValue(ui.emiTonecomboBox, stored(ChDtmfSend)));
    set(ChBusyLock, flagValue(ui.busyBancheckBox));
    set(ChDtmfSignal, flagValue(ui.openANIcheckBox));
    set(ChPower, indexValue(ui.emiPowcomboBox, stored(ChPower)));
    set(ChNarrow, flagValue(ui.bandWcheckBox));
    set(ChScan, flagValue(ui.scancheckBox));
    set(ChOffsetDir, hexByteText(direction));
}

void MainWindow::storeChannelName()
{
    if (m_fillingEditors)
        return;
    const int row = shownRow();
    if (row == 0 || isRowEmpty(row))
        return;
    if (const int n = channelOfRow(row))
        fieldStore().setValue(Slots::name(n), ChannelValues::encodeName(m_ui->chNamelineEdit->text()));
}

void MainWindow::clearChannelRecord()
{
    if (m_fillingEditors)
        return;
    if (const int n = channelOfRow(shownRow()))
        clearChannel(fieldStore(), n);
}

// ---- Table and editor handlers ----

void MainWindow::on_chMsgtableWidget_itemSelectionChanged()
{
    const int row = m_ui->chMsgtableWidget->currentRow();
    if (row == 0) {
        // The header row: channel 1 instead (its selection runs this handler again).
        m_ui->chMsgtableWidget->selectRow(kFirstRow);
        return;
    }
    showChannelRow(row);
}

void MainWindow::on_chMsgtableWidget_doubleClicked(const QModelIndex &index)
{
    if (isRowEmpty(index.row()))
        showChannel(index.row());
}

void MainWindow::on_OCchcheckBox_clicked()
{
    const int row = shownRow();
    if (row == 0)
        return;
    if (m_ui->OCchcheckBox->isChecked()) {
        if (isRowEmpty(row))
            showChannel(row);
        return;
    }
    // Closing the channel empties its record and its row.
    clearChannelRecord();
    resetChannelEditor();
    setChannelCell(row, 1, QString());
    setChannelCell(row, 2, QString());
    m_ui->chNumlineEdit->clear();
    showEmptyChannelRow(m_ui->chMsgtableWidget->currentRow());
}

void MainWindow::on_chNamelineEdit_textChanged(const QString &)
{
    if (m_fillingEditors)
        return;
    const int row = shownRow();
    if (row == 0)
        return;
    // A removed character re-enters this handler with the filtered text.
    if (applyTypingFilter(m_ui->chNamelineEdit, nameCharacters()))
        return;
    // An empty row shows no name; the name is stored when the channel comes into being.
    if (isRowEmpty(row))
        return;
    setChannelCell(row, 2, m_ui->chNamelineEdit->text());
    storeChannelName();
}

void MainWindow::on_bandWcheckBox_clicked()
{
    storeChannel();
}

void MainWindow::on_scancheckBox_clicked()
{
    storeChannel();
}

void MainWindow::on_busyBancheckBox_clicked()
{
    storeChannel();
}

void MainWindow::on_openANIcheckBox_clicked()
{
    storeChannel();
}

void MainWindow::on_emiPowcomboBox_currentIndexChanged(int)
{
    storeChannel();
}

void MainWindow::on_emiTonecomboBox_currentIndexChanged(int)
{
    storeChannel();
}

void MainWindow::on_QTDQTdeccomboBox_currentIndexChanged(int)
{
    storeChannel();
}

void MainWindow::on_QTDQTcodecomboBox_currentIndexChanged(int)
{
    storeChannel();
}
