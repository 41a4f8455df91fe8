// The channel tab: the channel table filled from the store, a row shown in the detail
// editor, and every change of the shown channel written into the store at once, through the
// channel record. A row whose receive frequency cell is empty is an empty channel; the
// editor never writes a record for it, so no click on an empty row creates a channel
// behind the user's back. (Navigation and frequency entry: channelnavigation.cpp and
// frequencyentry.cpp.)

#include "editors/channeltab.h"

#include "editors/channelrows.h"
#include "editors/editorstate.h"
#include "editors/formtexts.h"
#include "editors/numberedtable.h"
#include "editors/typingfilter.h"
#include "image/channelrecord.h"
#include "image/charactersets.h"
#include "image/fieldcodec.h"
#include "image/fieldvaluestore.h"
#include "image/regionvalues.h"
#include "image/tableheaders.h"
#include "image/tonelists.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTabWidget>

using namespace ChannelRows;

ChannelTab::ChannelTab(QWidget *parent)
    : EditorTab(parent)
{
    m_ui.setupUi(this);
    applyFormTexts(this);
}

void ChannelTab::setUpTable()
{
    QTableWidget *channels = m_ui.chMsgtableWidget;
    buildNumberedTable(channels, kLastRow,
                       {TableHeaders::text(TableHeaders::ChannelRxFrequency, Language::Chinese),
                        TableHeaders::text(TableHeaders::ChannelName, Language::Chinese)},
                       1);
    channels->setEditTriggers(QAbstractItemView::NoEditTriggers);
    channels->setSelectionBehavior(QAbstractItemView::SelectRows);
    channels->setColumnWidth(0, 32);
    channels->setColumnWidth(1, 150);
    channels->horizontalHeader()->setStretchLastSection(true);
    channels->setRowHeight(0, 25);
    retranslateHeaders(Language::Chinese);

    // The tone texts are the same in both languages, so the lists are built once.
    for (QComboBox *combo : {m_ui.QTDQTdeccomboBox, m_ui.QTDQTcodecomboBox}) {
        combo->clear();
        combo->addItems(toneList());
    }
}

void ChannelTab::setUpInputLimits()
{
    m_ui.chNamelineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(channelNamePattern()), window()));
    m_ui.emiFrqlineEdit->setEnabled(false);
    m_ui.difStepemiFrqlineEdit->setEnabled(false);
    m_ui.recFrqlineEdit->setMaxLength(9);
    m_ui.emiFrqlineEdit->setMaxLength(9);
    m_ui.chNamelineEdit->setMaxLength(ChannelValues::NameLength);
    m_ui.difStepemiFrqlineEdit->setMaxLength(5);
}

void ChannelTab::retranslate(Language language)
{
    m_ui.retranslateUi(this);
    applyFormTexts(this);
    retranslateHeaders(language);
}

void ChannelTab::retranslateHeaders(Language language)
{
    setTableLabelText(m_ui.chMsgtableWidget, 0, 1, TableHeaders::text(TableHeaders::ChannelRxFrequency, language));
    setTableLabelText(m_ui.chMsgtableWidget, 0, 2, TableHeaders::text(TableHeaders::ChannelName, language));
}

void ChannelTab::showFromStore()
{
    // The band limits come from the model tab, which shows them with the boot block.
    fillChannelTable();
}

void ChannelTab::storeIntoStore()
{
    normaliseEmptyChannels();
}

void ChannelTab::clear()
{
    resetChannelEditor();
}

void ChannelTab::showBandLimits(const QString &aStart, const QString &aEnd, const QString &bStart, const QString &bEnd)
{
    m_ui.AchStalineEdit->setText(aStart);
    m_ui.AchEndlineEdit->setText(aEnd);
    m_ui.BchStalineEdit->setText(bStart);
    m_ui.BchEndlineEdit->setText(bEnd);
}

BandLimits ChannelTab::bandLimits() const
{
    return BandLimits::fromTexts(m_ui.AchStalineEdit->text(), m_ui.AchEndlineEdit->text(),
                                 m_ui.BchStalineEdit->text(), m_ui.BchEndlineEdit->text());
}

void ChannelTab::selectRow(int row)
{
    m_ui.chMsgtableWidget->selectRow(row);
}

void ChannelTab::bringToFront()
{
    // A tab page sits in the tab widget's stack: find the ancestor that is a page.
    for (QWidget *page = this; page && page->parentWidget(); page = page->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget())) {
            if (tabs->indexOf(page) >= 0) {
                tabs->setCurrentWidget(page);
                return;
            }
        }
    }
}

void ChannelTab::showCurrentRow()
{
    on_chMsgtableWidget_itemSelectionChanged();
}

void ChannelTab::refresh()
{
    refreshChannelEditor();
}

namespace {
// Selects the item that stores exactly this tone value; no item when none does, so a tone
// outside the list is kept as it is (the record keeps an empty tone text) instead of
// showing, and saving, "OFF".
void selectTone(QComboBox *combo, const QString &value)
{
    const QString text = ChannelRecord::exactToneText(value);
    combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The tone text of a tone combo box; empty while it shows none, until the user picks a tone.
QString toneText(const QComboBox *combo)
{
    return combo->currentIndex() >= 0 ? combo->currentText() : QString();
}

// Selects the option of that number; no option when the number names none.
void selectOption(QComboBox *combo, int number)
{
    combo->setCurrentIndex(number >= 0 && number < combo->count() ? number : -1);
}
} // namespace

// ---- Table ----

void ChannelTab::fillChannelTable()
{
    refreshChannelTable();
    // The editor must not keep showing values of the image that was just replaced: the
    // next click on one of its widgets would store them over the new channel.
    refreshChannelEditor();
}

void ChannelTab::refreshChannelTable()
{
    const FieldValueStore &values = store();
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        const int n = channelOfRow(row);
        if (n == 0)
            continue;
        const QString frequency = freqDigitsToText(values.value(Slots::channel(n, ChRxFreq)));
        setChannelCell(row, 1, frequency);
        // An empty channel shows no name, whatever its name bytes hold.
        setChannelCell(row, 2, frequency.isEmpty() ? QString()
                                                   : ChannelValues::decodeName(values.value(Slots::name(n))));
    }
}

int ChannelTab::channelOfRow(int row) const
{
    if (row < kFirstRow || row > kLastRow)
        return 0;
    bool ok = false;
    const int n = tableLabelText(m_ui.chMsgtableWidget, row, 0).toInt(&ok, 10);
    return ok && n >= kFirstRow && n <= kLastRow ? n : 0;
}

bool ChannelTab::isRowEmpty(int row) const
{
    const QTableWidgetItem *item = m_ui.chMsgtableWidget->item(row, 1);
    return !item || item->text().isEmpty();
}

void ChannelTab::setChannelCell(int row, int column, const QString &text)
{
    QTableWidget *table = m_ui.chMsgtableWidget;
    if (row < kFirstRow || row > kLastRow)
        return;
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

int ChannelTab::shownRow() const
{
    bool ok = false;
    const int row = m_ui.chNumlineEdit->text().toInt(&ok, 10);
    return ok && row >= kFirstRow && row <= kLastRow ? row : 0;
}

void ChannelTab::normaliseEmptyChannels()
{
    // Every empty row's record gets the values the radio expects of an unused channel,
    // whatever an earlier insert or an opened file left in it.
    FieldValueStore &values = store();
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        if (!isRowEmpty(row))
            continue;
        if (const int n = channelOfRow(row))
            clearChannel(values, n);
    }
}

// ---- Showing a row ----

void ChannelTab::resetChannelEditor()
{
    // Resetting changes check boxes and combo boxes; none of their handlers may values.
    QScopedValueRollback<bool> filling(state().filling, true);
    Ui::ChannelTab &ui = m_ui;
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
    // nor takes input that nothing would values.
    ui.difStepemiFrqlineEdit->setEnabled(false);
    ui.difStepemiFrqlineEdit->clear();
}

void ChannelTab::setDirectionButtons(bool enabled, bool uncheck)
{
    for (QRadioButton *button : {m_ui.noDifFrqradioButton, m_ui.posDifFrqradioButton,
                                 m_ui.negDifFrqradioButton}) {
        button->setEnabled(enabled);
        if (uncheck) {
            // Exclusive buttons cannot all be unchecked while they are exclusive.
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
}

void ChannelTab::showChannel(int row)
{
    if (row < kFirstRow || row > kLastRow)
        return;
    Ui::ChannelTab &ui = m_ui;

    // 1. The editor is being filled; the row's number is shown.
    state().filling = true;
    ui.chNumlineEdit->setText(tableLabelText(ui.chMsgtableWidget, row, 0));
    const QString receiveText = ui.chMsgtableWidget->item(row, 1) ? ui.chMsgtableWidget->item(row, 1)->text() : QString();
    const QString nameText = ui.chMsgtableWidget->item(row, 2) ? ui.chMsgtableWidget->item(row, 2)->text() : QString();

    if (!receiveText.isEmpty()) {
        // 2. An existing channel: every widget from its record; the receive frequency and
        //    the name as the row shows them.
        const int n = channelOfRow(row);
        const ChannelRecord channel = ChannelRecord::fromStore(store(), n);
        ui.OCchcheckBox->setChecked(true);
        ui.recFrqlineEdit->setText(receiveText);
        ui.chNamelineEdit->setText(nameText);
        ui.emiFrqlineEdit->setText(channel.txFrequency);
        selectTone(ui.QTDQTdeccomboBox, store().value(Slots::channel(n, ChRxTone)));
        selectTone(ui.QTDQTcodecomboBox, store().value(Slots::channel(n, ChTxTone)));
        selectOption(ui.emiTonecomboBox, channel.pttIdMode);
        ui.busyBancheckBox->setChecked(channel.busyLockout);
        ui.openANIcheckBox->setChecked(channel.dtmfSignalling);
        selectOption(ui.emiPowcomboBox, channel.power);
        ui.bandWcheckBox->setChecked(channel.narrow);
        ui.scancheckBox->setChecked(channel.scan);

        // Offset direction; the offset shown is worked out from the two frequencies.
        const int direction = channel.offsetDirection;
        if (direction == 3) {
            ui.sepcheckBox->setChecked(false);
            ui.sepcheckBox->click();
        } else {
            ui.sepcheckBox->setChecked(false);
            setDirectionButtons(true, false);
            if (direction == 2) {
                ui.posDifFrqradioButton->setChecked(true);
                ui.emiFrqlineEdit->setEnabled(false);
                ui.difStepemiFrqlineEdit->setEnabled(true);
            } else if (direction == 1) {
                ui.negDifFrqradioButton->setChecked(true);
                ui.emiFrqlineEdit->setEnabled(false);
                ui.difStepemiFrqlineEdit->setEnabled(true);
            } else {
                ui.noDifFrqradioButton->setChecked(true);
                ui.emiFrqlineEdit->setEnabled(false);
                ui.difStepemiFrqlineEdit->setEnabled(false);
            }
            // The field keeps its first five characters: 5 MHz shows as 5.000. It stays empty
            // when the stored transmit frequency lies on the other side of the receive
            // frequency (never a negative offset); the transmit field shows what is stored.
            ui.difStepemiFrqlineEdit->setText(
                shownOffset(ui.recFrqlineEdit->text(), ui.emiFrqlineEdit->text(), direction));
        }
        state().filling = false;
        return;
    }

    // 3. An empty row: a new channel at the lower edge of band A, named after its number.
    resetChannelEditor();
    ui.OCchcheckBox->setChecked(true);
    const ChannelRecord fresh = ChannelRecord::newChannel(channelOfRow(row), bandLimits());
    ui.recFrqlineEdit->setText(fresh.rxFrequency);
    ui.emiFrqlineEdit->setText(fresh.txFrequency);
    setChannelCell(row, 1, ui.recFrqlineEdit->text());
    setChannelCell(row, 2, ui.chNamelineEdit->text());
    state().filling = false;
    // The name's handler copies it into column 2 and the name slot.
    ui.chNamelineEdit->setText(fresh.name);
    ui.emiFrqlineEdit->setEnabled(false);
    ui.difStepemiFrqlineEdit->setEnabled(false);
    storeChannel();
    storeChannelName();
}

void ChannelTab::showEmptyChannelRow(int row)
{
    // A reset editor over an existing channel would store its reset values into that
    // channel on the next click, so a row that holds a channel is shown as one.
    if (row >= kFirstRow && row <= kLastRow && !isRowEmpty(row)) {
        showChannel(row);
        return;
    }
    m_ui.chNumlineEdit->clear();
    resetChannelEditor();
    if (row >= kFirstRow && row <= kLastRow)
        m_ui.chNumlineEdit->setText(QString::asprintf("%03d", row));
}

void ChannelTab::showChannelRow(int row)
{
    if (row < kFirstRow || row > kLastRow)
        return;
    if (isRowEmpty(row))
        showEmptyChannelRow(row);
    else
        showChannel(row);
}

void ChannelTab::refreshChannelEditor()
{
    if (m_ui.chNumlineEdit->text().isEmpty())
        return;
    const int current = m_ui.chMsgtableWidget->currentRow();
    showChannelRow(current >= kFirstRow && current <= kLastRow ? current : shownRow());
}

// ---- Storing ----

int ChannelTab::storableChannel() const
{
    if (state().filling)
        return 0;
    const int row = shownRow();
    if (row == 0 || isRowEmpty(row))
        return 0;
    return channelOfRow(row);
}

void ChannelTab::storeChannel()
{
    ChannelRecord channel;
    channel.number = storableChannel();
    if (channel.number == 0)
        return;

    const Ui::ChannelTab &ui = m_ui;
    channel.rxFrequency = ui.recFrqlineEdit->text();
    channel.txFrequency = ui.emiFrqlineEdit->text();
    // A tone box showing none, and a frequency field that still shows the stored value,
    // keep what is stored (fieldsToStore), so values the editor cannot show survive.
    channel.rxTone = toneText(ui.QTDQTdeccomboBox);
    channel.txTone = toneText(ui.QTDQTcodecomboBox);
    // An option box showing none (-1) keeps the stored value.
    channel.pttIdMode = ui.emiTonecomboBox->currentIndex();
    channel.busyLockout = ui.busyBancheckBox->isChecked();
    channel.dtmfSignalling = ui.openANIcheckBox->isChecked();
    channel.power = ui.emiPowcomboBox->currentIndex();
    channel.narrow = ui.bandWcheckBox->isChecked();
    channel.scan = ui.scancheckBox->isChecked();
    if (ui.sepcheckBox->isChecked())
        channel.offsetDirection = 3;
    else if (ui.posDifFrqradioButton->isChecked())
        channel.offsetDirection = 2;
    else if (ui.negDifFrqradioButton->isChecked())
        channel.offsetDirection = 1;
    channel.fieldsToStore(store(), bandLimits());
}

void ChannelTab::storeChannelName()
{
    ChannelRecord channel;
    channel.number = storableChannel();
    if (channel.number == 0)
        return;
    channel.name = m_ui.chNamelineEdit->text();
    channel.nameToStore(store());
}

void ChannelTab::clearChannelRecord()
{
    if (state().filling)
        return;
    if (const int n = channelOfRow(shownRow()))
        clearChannel(store(), n);
}

// ---- Table and editor handlers ----

void ChannelTab::on_chMsgtableWidget_itemSelectionChanged()
{
    const int row = m_ui.chMsgtableWidget->currentRow();
    if (row == 0) {
        // The header row: channel 1 instead (its selection runs this handler again).
        m_ui.chMsgtableWidget->selectRow(kFirstRow);
        return;
    }
    showChannelRow(row);
}

void ChannelTab::on_chMsgtableWidget_doubleClicked(const QModelIndex &index)
{
    if (isRowEmpty(index.row()))
        showChannel(index.row());
}

void ChannelTab::on_OCchcheckBox_clicked()
{
    const int row = shownRow();
    if (row == 0)
        return;
    if (m_ui.OCchcheckBox->isChecked()) {
        if (isRowEmpty(row))
            showChannel(row);
        return;
    }
    // Closing the channel empties its record and its row.
    clearChannelRecord();
    resetChannelEditor();
    setChannelCell(row, 1, QString());
    setChannelCell(row, 2, QString());
    m_ui.chNumlineEdit->clear();
    showEmptyChannelRow(m_ui.chMsgtableWidget->currentRow());
}

void ChannelTab::on_chNamelineEdit_textChanged(const QString &)
{
    if (state().filling)
        return;
    // A removed character re-enters this handler with the filtered text.
    if (applyTypingFilter(m_ui.chNamelineEdit, channelNameCharacters()))
        return;
    const int row = shownRow();
    if (row == 0)
        return;
    // An empty row shows no name; the name is stored when the channel comes into being.
    if (isRowEmpty(row))
        return;
    setChannelCell(row, 2, m_ui.chNamelineEdit->text());
    storeChannelName();
}

void ChannelTab::on_bandWcheckBox_clicked()
{
    storeChannel();
}

void ChannelTab::on_scancheckBox_clicked()
{
    storeChannel();
}

void ChannelTab::on_busyBancheckBox_clicked()
{
    storeChannel();
}

void ChannelTab::on_openANIcheckBox_clicked()
{
    storeChannel();
}

void ChannelTab::on_emiPowcomboBox_currentIndexChanged(int)
{
    storeChannel();
}

void ChannelTab::on_emiTonecomboBox_currentIndexChanged(int)
{
    storeChannel();
}

void ChannelTab::on_QTDQTdeccomboBox_currentIndexChanged(int)
{
    storeChannel();
}

void ChannelTab::on_QTDQTcodecomboBox_currentIndexChanged(int)
{
    storeChannel();
}
