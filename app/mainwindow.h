#pragma once
// The main window: builds the widget set, loads the default image and the settings,
// applies the interface language, and writes the settings when it closes.

#include "app/language.h"
#include "image/imageline.h"
#include "link/protocolsteps.h"
#include "link/rwfrq.h"

#include <QMainWindow>

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the window and runs the start-up sequence (default image, settings, language).
    explicit MainWindow(QWidget *parent = nullptr);
    // Deletes the widget set.
    ~MainWindow() override;

    // The interface language letter: 'c' Chinese or 'e' English once start-up is done.
    QChar languageLetter() const { return m_language; }
    // The frequency change password.
    const QString &password() const { return m_password; }
    // The preferred serial port number remembered in the settings file.
    quint16 portNumber() const { return quint16(m_engine.compNum()); }

protected:
    // Writes the settings file and ends the event loop; the window closes.
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Quit: writes the settings file and ends the event loop.
    void on_action_Q_triggered();
    // Switches the interface to Chinese.
    void on_action_C_triggered();
    // Switches the interface to English.
    void on_action_E_triggered();
    // Model information: makes current the tab whose text equals the action's text.
    void on_action_triggered();

    // ==== Channel editor slots (editors/channel*.cpp, editors/frequencyentry.cpp) ====
    // Shows the selected row in the detail editor (row 0 moves the selection to row 1).
    void on_chMsgtableWidget_itemSelectionChanged();
    // Creates a channel on a double-clicked empty row.
    void on_chMsgtableWidget_doubleClicked(const QModelIndex &index);
    // Opens (creates) or closes (empties) the shown channel.
    void on_OCchcheckBox_clicked();
    // Filters the name as it is typed and stores it with the table cell.
    void on_chNamelineEdit_textChanged(const QString &text);
    // Stores the shown channel when one of its options changes.
    void on_bandWcheckBox_clicked();
    // Stores the shown channel (scan add).
    void on_scancheckBox_clicked();
    // Stores the shown channel (busy channel lockout).
    void on_busyBancheckBox_clicked();
    // Stores the shown channel (DTMF signalling).
    void on_openANIcheckBox_clicked();
    // Stores the shown channel (transmit power).
    void on_emiPowcomboBox_currentIndexChanged(int index);
    // Stores the shown channel (PTT-ID sending).
    void on_emiTonecomboBox_currentIndexChanged(int index);
    // Stores the shown channel (receive tone).
    void on_QTDQTdeccomboBox_currentIndexChanged(int index);
    // Stores the shown channel (transmit tone).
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
    // ==== end of channel editor slots ====

    // ==== Other editor slots: settings, boot message, bands, FM, DTMF, File menu (editors/, files/) ====
    // File menu New: reloads the default image into every editor.
    void on_action_N_triggered();
    // File menu Open: loads an image file the user chooses into every editor.
    void on_action_O_triggered();
    // File menu Save As: writes the editors' image to a file the user chooses.
    void on_action_A_triggered();
    // Band-limit fields: typing filter, digits only.
    void on_AbandStalineEdit_textChanged(const QString &text);
    // Band-limit fields: typing filter, digits only.
    void on_AbandEndlineEdit_textChanged(const QString &text);
    // Band-limit fields: typing filter, digits only.
    void on_BbandStalineEdit_textChanged(const QString &text);
    // Band-limit fields: typing filter, digits only.
    void on_BbandEndlineEdit_textChanged(const QString &text);
    // Asks for the frequency change password and unlocks the band-limit fields.
    void on_changFrqpushButton_clicked();
    // Checks the band limits, locks the fields and copies the limits to the channel tab.
    void on_sureFrqpushButton_clicked();
    // Boot message typing filter.
    void on_bootMsglineEdit_textChanged(const QString &text);
    // PTT-ID start code typing filter.
    void on_PPTIDstaCodelineEdit_textChanged(const QString &text);
    // PTT-ID end code typing filter.
    void on_PPTIDendCodelineEdit_textChanged(const QString &text);
    // ID code typing filter.
    void on_IDcodelineEdit_textChanged(const QString &text);
    // Stun code typing filter.
    void on_halCodelineEdit_textChanged(const QString &text);
    // Kill code typing filter.
    void on_remCodelineEdit_textChanged(const QString &text);
    // Typing filter of the auto-dial cell that sent the signal.
    void slotAutoCallTabEditTextChang(const QString &text);
    // Typing filter of the FM cell that sent the signal.
    void slotRadioTabEditTextChang(const QString &text);
    // Clamps and normalises the FM cell that sent the signal when its entry is finished.
    void slotRadioTabEditFinish();
    // ==== end of other editor slots ====

    // ==== Channel lists as CSV (files/csvcommands.cpp) ====
    // Import channels: reads a CSV channel list into the channels it names and shows a report.
    void on_actionImportChannels_triggered();
    // Export channels: writes the non-empty channels as a CSV channel list.
    void on_actionExportChannels_triggered();
    // ==== end of channel lists as CSV ====

    // ==== Radio link slots: read, write, port chooser (link/readwritecommands.cpp) ====
    // Read: composes the read list and starts the engine; nothing while a transfer runs.
    void on_action_R_triggered();
    // Write: encodes the editors, rebuilds from the template and starts the engine.
    void on_action_W_triggered();
    // Serial port: runs the port chooser; its choice becomes the preferred port.
    void on_action_P_triggered();
    // The engine's result: after a read, the blocks are decoded into the editors.
    void slotFinishRFlDeal(QList<QString> &blocks);
    // ==== end of radio link slots ====

private:
    // Start-up helpers, in the order the constructor uses them.
    void setupTables();
    void fillToneCombos();
    void setupInputLimits();
    void installTableCellEditors();
    void loadSettings();
    void applyStartLanguage();

    // Language switching.
    void retextWindow();
    void setTableHeaders(bool english);
    void finishLanguageSwitch(QChar letter);

    // Writes "./SYS_CONFIG.ini" from the current settings; when it cannot be written at all,
    // says so once, naming the file and the reason.
    void saveSettings();
    bool m_settingsProblemShown = false; // the settings file's failure was reported

    // Editor hooks, implemented with the editors (mainwindow_editors.cpp).
    // Fills every editor from the field value store, in the decoding order of the memory map.
    void fillEditorsFromStore();
    // Copies every editor into the field value store, in the rebuilding order of the memory map.
    void encodeEditorsToStore();
    // Resets the channel detail editor to its empty state.
    void resetChannelEditor();

    // ==== Channel editor members (editors/channel*.cpp, editors/frequencyentry.cpp) ====
    // Rewrites columns 1 and 2 of every channel row from the store (first decoder).
    void fillChannelTable();
    // Writes the empty-channel values into every empty row's slots (first encoder).
    void normaliseEmptyChannels();
    // Shows channel `row` in the detail editor; on an empty row this CREATES a channel there
    // (double-click, opening check box). To re-show a row without creating, use showChannelRow.
    void showChannel(int row);
    // Shows `row` as a selection does: the channel when the row holds one, else the empty row.
    void showChannelRow(int row);
    // Shows the reset editor for an empty row (a row holding a channel shows the channel).
    void showEmptyChannelRow(int row);
    // Shows the current row again from the store (after a decode refilled the table).
    void refreshChannelEditor();
    // Rewrites columns 1 and 2 of every channel row from the store.
    void refreshChannelTable();
    // Writes all eleven fields of the shown channel from the editor.
    void storeChannel();
    // Writes the name of the shown channel from the editor.
    void storeChannelName();
    // Writes the empty-channel record into the shown channel.
    void clearChannelRecord();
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
    bool m_bandWarningOpen = false; // a band warning box is open
    friend struct ChannelEditorTestAccess; // widget tests reach the encode and decode hooks
    // ==== end of channel editor members ====

    // ==== Other editor members: settings, boot message, bands, FM, DTMF, File menu (editors/, files/) ====
public:
    // Makes the focused editor finish its pending entry, as if the user had left the field;
    // runs before every encoder so a value typed but not yet finished is saved as shown.
    void commitPendingEntry();

protected:
    // Asks for an image file to open; empty when cancelled. Tests override the three askers.
    virtual QString askOpenFileName();
    // Asks for the file name Save As writes to; empty when cancelled.
    virtual QString askSaveFileName();
    // Asks for a text (the frequency change password); Cancel answers an empty text.
    virtual QString askPassword(const QString &title, const QString &label);

private:
    // Region decoders and encoders between the field value store and the editors.
    void fillSettingsEditors();
    void encodeSettingsEditors();
    void fillBootBandEditors();
    void encodeBootBandEditors();
    void fillFmEditors();
    void encodeFmEditors();
    void fillDtmfEditors();
    void encodeDtmfEditors();
    // Locks or unlocks the four band-limit fields of the model tab.
    void setBandLimitsLocked(bool locked);
    // Decodes the image list into the store and fills every editor from it.
    void loadImageListIntoEditors();
    // Shows a warning or error box about a file, in the interface language.
    void reportFileProblem(bool critical, const QString &chineseText, const QString &englishText);
    // True while the interface is English.
    bool isEnglish() const;

    // Stored settings values that select no option of their combo box, by index (id - 2000);
    // empty where the value is an option. Written back unchanged while the box shows no option.
    QList<QString> m_unlistedSettings;
    friend struct EditorTestAccess; // widget tests reach the region decoders and encoders
    // ==== end of other editor members ====

    // ==== Channel lists as CSV members (files/csvcommands.cpp) ====
protected:
    // Asks for a CSV file to read (save false) or write (save true); empty when cancelled.
    virtual QString askCsvFileName(bool save);
    // Shows the report of an import; tests override it to read the report.
    virtual void showImportReport(const QString &title, const QString &summary, const QStringList &lines);
private:
    // ==== end of channel lists as CSV members ====

    // ==== Radio link members (link/readwritecommands.cpp) ====
    // Connects the engine's completion signals and attaches its progress display (start-up step 4).
    void connectRadioLink();
    // Hands the language letter to the engine and its dialogs.
    void setLinkLanguage(QChar letter);
public:
    // The engine and its display, for tests.
    RWfrq &engine() { return m_engine; }
    class TransferDisplay *transferDisplay() const { return m_transferDisplay; }
private:
    RWfrq m_engine;                                // the protocol engine, held by value
    StepList m_stepList;                           // transfer step list, empty at rest
    class TransferDisplay *m_transferDisplay = nullptr; // progress dialog, port chooser, messages
    // ==== end of radio link members ====

    Ui::MainWindow *m_ui = nullptr;

    // Radio link: the protocol engine (held by value) and the transfer step list join
    // the window here, together with the connection of its completion signals.

    ImageList m_imageList;         // image lines, filled only during a load, save or transfer
    bool m_fillingEditors = false; // editor-fill flag: editor change handlers do nothing while set
    bool m_selectingTab = false;   // re-entrancy guard of the model information action
    QChar m_language = QLatin1Char('c'); // language letter: 'c', 'e', or 's' before start-up ends
    QString m_password;            // frequency change password
    EnglishTranslation m_english;  // installed while the interface is English
};
