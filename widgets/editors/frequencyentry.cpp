// Frequency entry of the channel tab: receive and transmit frequency, offset and offset
// direction. Wrong characters vanish as they are typed, pasted or dropped; a finished entry
// is put on the band limits and the channel step grid, the transmit frequency follows the
// receive frequency through the offset, and the result is stored at once. A finished
// frequency outside both bands is replaced by the lower edge of band A, the field shows the
// replacement and one warning says so. Only an entry the user changed is finished, so the
// transmit frequency moves only when the receive frequency, the offset or the direction does.

#include "editors/channeltab.h"

#include "editors/editorstate.h"
#include "editors/logcategories.h"
#include "editors/typingfilter.h"
#include "image/fieldcodec.h"
#include "image/fieldvaluestore.h"
#include "image/frequencyrules.h"

#include <QMessageBox>

namespace {
const int kPlus = 1;
const int kMinus = -1;

// Characters a frequency or offset field accepts, typed, pasted or dropped.
QString frequencyCharacters()
{
    return QStringLiteral("0123456789.");
}
} // namespace

void ChannelTab::on_recFrqlineEdit_textChanged(const QString &)
{
    // A removed character re-enters this handler with the filtered text. A text the program
    // shows from the store is shown as it is.
    if (!state().filling && applyTypingFilter(m_ui.recFrqlineEdit, frequencyCharacters()))
        return;
    const int row = shownRow();
    if (row == 0)
        return;
    const QString text = m_ui.recFrqlineEdit->text();
    if (m_ui.noDifFrqradioButton->isChecked() && !m_ui.sepcheckBox->isChecked()) {
        m_ui.emiFrqlineEdit->setText(text);
        m_ui.difStepemiFrqlineEdit->setText(QStringLiteral("0.00000"));
    }
    // The table follows each keystroke; the row shows its name while it has a frequency.
    const bool wasEmpty = isRowEmpty(row);
    setChannelCell(row, 1, text);
    if (wasEmpty != text.isEmpty())
        setChannelCell(row, 2, text.isEmpty() ? QString() : m_ui.chNamelineEdit->text());
}

void ChannelTab::on_emiFrqlineEdit_textChanged(const QString &)
{
    if (!state().filling)
        applyTypingFilter(m_ui.emiFrqlineEdit, frequencyCharacters());
}

void ChannelTab::on_difStepemiFrqlineEdit_textChanged(const QString &)
{
    if (!state().filling)
        applyTypingFilter(m_ui.difStepemiFrqlineEdit, frequencyCharacters());
}

void ChannelTab::on_recFrqlineEdit_editingFinished()
{
    Ui::ChannelTab &ui = m_ui;
    // 0. Only an entry the user changed is finished: merely leaving the field, or Qt reporting
    //    one entry twice (Return, then leaving), moves neither frequency of the channel.
    if (!ui.recFrqlineEdit->isModified())
        return;

    // 1. An emptied receive frequency closes the channel.
    if (ui.recFrqlineEdit->text().isEmpty()) {
        ui.OCchcheckBox->setChecked(false);
        on_OCchcheckBox_clicked();
        return;
    }
    const int row = shownRow();
    if (row == 0)
        return;

    // 2. Band rule and step grid; a channel typed into an empty row comes into being here.
    const BandLimits bands = bandLimits();
    const QString before = ui.recFrqlineEdit->text();
    const bool inBand = frequencyInBands(before, bands);
    const QString after = snapFrequency(before, bands);
    qCDebug(lcFrequency) << "strTemp0=" << before;
    ui.recFrqlineEdit->setText(after);
    qCDebug(lcFrequency) << "strTemp1=" << after;

    // 3. With an offset the transmit frequency is worked out again.
    bool transmitInBand = true;
    if (!ui.sepcheckBox->isChecked()
        && (ui.posDifFrqradioButton->isChecked() || ui.negDifFrqradioButton->isChecked()))
        transmitInBand = finishOffset();

    // 4. Stored at once; a new channel also gets the name the editor shows.
    const int n = channelOfRow(row);
    const bool creating = n != 0 && freqDigitsToText(store().value(Slots::channel(n, ChRxFreq))).isEmpty();
    storeChannel();
    if (creating)
        storeChannelName();
    if (!inBand || !transmitInBand)
        showBandWarning();
}

void ChannelTab::on_emiFrqlineEdit_editingFinished()
{
    // Only an entry the user changed is finished (see the receive frequency).
    if (shownRow() == 0 || !m_ui.emiFrqlineEdit->isModified())
        return;
    const BandLimits bands = bandLimits();
    const QString before = m_ui.emiFrqlineEdit->text();
    const bool inBand = frequencyInBands(before, bands);
    m_ui.emiFrqlineEdit->setText(snapFrequency(before, bands));
    storeChannel();
    if (!inBand)
        showBandWarning();
}

void ChannelTab::on_difStepemiFrqlineEdit_editingFinished()
{
    // Only an offset the user changed moves the transmit frequency (see the receive frequency).
    if (state().filling || !m_ui.difStepemiFrqlineEdit->isModified())
        return;
    const bool transmitInBand = finishOffset();
    storeChannel();
    if (!transmitInBand)
        showBandWarning();
}

bool ChannelTab::finishOffset()
{
    m_ui.difStepemiFrqlineEdit->setText(formatOffset(m_ui.difStepemiFrqlineEdit->text()));
    if (m_ui.posDifFrqradioButton->isChecked())
        return setComputedTransmit(kPlus);
    if (m_ui.negDifFrqradioButton->isChecked())
        return setComputedTransmit(kMinus);
    return true;
}

bool ChannelTab::setComputedTransmit(int sign)
{
    const BandLimits bands = bandLimits();
    const QString transmit = computeTransmit(m_ui.recFrqlineEdit->text(), m_ui.difStepemiFrqlineEdit->text(),
                                             sign, bands);
    if (frequencyInBands(transmit, bands)) {
        m_ui.emiFrqlineEdit->setText(transmit);
        return true;
    }
    // Stored as the lower edge of band A, so that is what the field shows.
    m_ui.emiFrqlineEdit->setText(freqDigitsToText(bands.replacementValue()));
    return false;
}

void ChannelTab::on_noDifFrqradioButton_clicked()
{
    if (state().filling)
        return;
    m_ui.emiFrqlineEdit->setEnabled(false);
    m_ui.difStepemiFrqlineEdit->setEnabled(false);
    m_ui.emiFrqlineEdit->setText(m_ui.recFrqlineEdit->text());
    m_ui.difStepemiFrqlineEdit->setText(QStringLiteral("0.0000"));
    storeChannel();
}

void ChannelTab::on_posDifFrqradioButton_clicked()
{
    if (state().filling)
        return;
    m_ui.emiFrqlineEdit->setEnabled(false);
    m_ui.difStepemiFrqlineEdit->setEnabled(true);
    m_ui.difStepemiFrqlineEdit->setText(formatOffset(QStringLiteral("5.0")));
    const bool transmitInBand = setComputedTransmit(kPlus);
    storeChannel();
    if (!transmitInBand)
        showBandWarning();
}

void ChannelTab::on_negDifFrqradioButton_clicked()
{
    if (state().filling)
        return;
    m_ui.emiFrqlineEdit->setEnabled(false);
    m_ui.difStepemiFrqlineEdit->setEnabled(true);
    m_ui.difStepemiFrqlineEdit->setText(QStringLiteral("5.00"));
    const bool transmitInBand = setComputedTransmit(kMinus);
    storeChannel();
    if (!transmitInBand)
        showBandWarning();
}

void ChannelTab::on_sepcheckBox_clicked()
{
    Ui::ChannelTab &ui = m_ui;
    if (ui.sepcheckBox->isChecked()) {
        ui.emiFrqlineEdit->setEnabled(true);
        setDirectionButtons(false, true);
        ui.difStepemiFrqlineEdit->setEnabled(false);
        ui.difStepemiFrqlineEdit->setText(QStringLiteral("0.00"));
        // Stored at once like every other change, so the radio gets what the editor shows.
        storeChannel();
        return;
    }
    ui.emiFrqlineEdit->setEnabled(false);
    setDirectionButtons(true, false);
    ui.noDifFrqradioButton->click(); // its handler sets transmit = receive and stores
}

void ChannelTab::showBandWarning()
{
    // Only about a channel, and never a second box while one is open.
    if (m_bandWarningOpen || isRowEmpty(shownRow()))
        return;
    m_bandWarningOpen = true;
    QMessageBox::critical(window(), QStringLiteral("错误提示/Error message"),
                          QStringLiteral("接收或发射超出频段范围,请修改！\n\nReceiving or transmitting beyond "
                                         "the frequency \nrange, please modify!"));
    m_bandWarningOpen = false;
}
