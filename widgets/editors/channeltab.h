#pragma once
// The channel tab: the channel table, the detail editor with its frequency entry, the
// band limits it works with, and the buttons that move through, insert and delete channels.
// Every change of the shown channel is written into the store at once.

#include "editors/editortab.h"
#include "image/frequencyrules.h"
#include "ui_channeltab.h"

class ChannelTab : public EditorTab
{
    Q_OBJECT

public:
    explicit ChannelTab(QWidget *parent = nullptr);

    // Builds the numbered table with its Chinese header row and fills the tone lists.
    void setUpTable();
    // The validator and the length limits of the detail editor's fields; transmit
    // frequency and offset start disabled.
    void setUpInputLimits();

    // The table from the store; the shown row follows the store.
    void showFromStore() override;
    // Writes the empty-channel values into every empty row's slots (the other fields are
    // stored as they change).
    void storeIntoStore() override;
    // Resets the detail editor to its empty state.
    void clear() override;
    void retranslate(Language language) override;

    // Shows the band limits the frequency rules work with (confirmed on the model tab).
    void showBandLimits(const QString &aStart, const QString &aEnd, const QString &bStart, const QString &bEnd);
    // The band limits the frequency rules work with.
    BandLimits bandLimits() const;
    // Selects a table row as a click does (row 0 is the header row).
    void selectRow(int row);
    // Shows the current row again as a selection does (after the store changed).
    void showCurrentRow();
    // Makes this tab the one the window shows.
    void bringToFront();
    // Shows the current row again from the store, without creating a channel on an empty row.
    void refresh();

private slots:
    // Shows the selected row in the detail editor (row 0 moves the selection to row 1).
    void on_chMsgtableWidget_itemSelectionChanged();
    // Creates a channel on a double-clicked empty row.
    void on_chMsgtableWidget_doubleClicked(const QModelIndex &index);
    // Opens (creates) or closes (empties) the shown channel.
    void on_OCchcheckBox_clicked();
    // Filters the name as it is typed and stores it with the table cell.
    void on_chNamelineEdit_textChanged(const QString &text);
    // Store the shown channel when one of its options changes.
    void on_bandWcheckBox_clicked();
    void on_scancheckBox_clicked();
    void on_busyBancheckBox_clicked();
    void on_openANIcheckBox_clicked();
    void on_emiPowcomboBox_currentIndexChanged(int index);
    void on_emiTonecomboBox_currentIndexChanged(int index);
    void on_QTDQTdeccomboBox_currentIndexChanged(int index);
    void on_QTDQTcodecomboBox_currentIndexChanged(int index);
    // Selects the channel above (stays on channel 1).
    void on_lastChanpushButton_clicked();
    // Selects the channel below (stays on channel 128).
    void on_nextChanpushButton_clicked();
    // Inserts an empty channel at the current row, pushing the following channels down.
    void on_insertChanpushButton_clicked();
    // Deletes the current channel, pulling the following channels up.
    void on_delChanpushButton_clicked();
    // Receive frequency typed: filter, transmit follows with no offset, table cell follows.
    void on_recFrqlineEdit_textChanged(const QString &text);
    // Receive frequency finished: band rule, step grid, offset, store (empty deletes the channel).
    void on_recFrqlineEdit_editingFinished();
    // Transmit frequency typed: filter.
    void on_emiFrqlineEdit_textChanged(const QString &text);
    // Transmit frequency finished: band rule, step grid, store.
    void on_emiFrqlineEdit_editingFinished();
    // Offset typed: filter.
    void on_difStepemiFrqlineEdit_textChanged(const QString &text);
    // Offset finished: 50 kHz steps, transmit recomputed, store.
    void on_difStepemiFrqlineEdit_editingFinished();
    // Switches the separate transmit frequency on or off.
    void on_sepcheckBox_clicked();
    // No offset: transmit equals receive.
    void on_noDifFrqradioButton_clicked();
    // Positive offset of 5 MHz.
    void on_posDifFrqradioButton_clicked();
    // Negative offset of 5 MHz.
    void on_negDifFrqradioButton_clicked();

private:
    // Sets the texts of the table's header row.
    void retranslateHeaders(Language language);
    // Rewrites the table from the store and re-shows the current row (first decoder).
    void fillChannelTable();
    // Writes the empty-channel values into every empty row's slots (first encoder).
    void normaliseEmptyChannels();
    // Resets the detail editor to its empty state.
    void resetChannelEditor();
    // Rewrites columns 1 and 2 of every channel row from the store.
    void refreshChannelTable();
    // Shows the current row again from the store (after a decode refilled the table).
    void refreshChannelEditor();
    // Shows channel `row` in the detail editor; on an empty row this CREATES a channel there
    // (double-click, opening check box). To re-show a row without creating, use showChannelRow.
    void showChannel(int row);
    // Shows `row` as a selection does: the channel when the row holds one, else the empty row.
    void showChannelRow(int row);
    // Shows the reset editor for an empty row (a row holding a channel shows the channel).
    void showEmptyChannelRow(int row);
    // Writes all eleven fields of the shown channel from the editor.
    void storeChannel();
    // Writes the name of the shown channel from the editor.
    void storeChannelName();
    // Writes the empty-channel record into the shown channel.
    void clearChannelRecord();
    // The channel the editor may store into: 0 while the editors are filled or no channel
    // is shown.
    int storableChannel() const;
    // The row shown in the detail editor (number in chNumlineEdit); 0 when none.
    int shownRow() const;
    // The channel number in column 0 of a row; 0 for rows outside 1..128.
    int channelOfRow(int row) const;
    // True when the row's column 1 (receive frequency) is empty.
    bool isRowEmpty(int row) const;
    // Sets the text of a channel table cell (column 1 or 2).
    void setChannelCell(int row, int column, const QString &text);
    // The three offset direction buttons enabled or disabled, optionally all unchecked.
    void setDirectionButtons(bool enabled, bool uncheck);
    // Reformats the offset and recomputes the transmit frequency for a positive or negative
    // direction; returns false when the transmit frequency had to be replaced.
    bool finishOffset();
    // Sets the transmit frequency computed from an offset; an out-of-band result is replaced
    // by the lower edge of band A. Returns false when it was replaced.
    bool setComputedTransmit(int sign);
    // Warns that a receive or transmit frequency was outside the bands (one box at a time).
    void showBandWarning();

    Ui::ChannelTab m_ui;
    bool m_bandWarningOpen = false; // a band warning box is open
};
