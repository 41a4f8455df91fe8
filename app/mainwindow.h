#pragma once
// The main window: builds the widget set, loads the default image and the settings,
// applies the interface language, and writes the settings when it closes.

#include "app/language.h"
#include "image/imageline.h"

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
    quint16 portNumber() const { return m_portNumber; }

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
    // ==== end of channel editor slots ====

    // ==== Other editor slots: settings, boot message, bands, FM, DTMF, File menu (editors/, files/) ====
    // ==== end of other editor slots ====

    // ==== Radio link slots: read, write, port chooser (link/readwritecommands.cpp) ====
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

    // Writes "./SYS_CONFIG.ini" from the current settings.
    void saveSettings();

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
    // ==== end of channel editor members ====

    // ==== Other editor members: settings, boot message, bands, FM, DTMF, File menu (editors/, files/) ====
    // ==== end of other editor members ====

    // ==== Radio link members (link/readwritecommands.cpp) ====
    // ==== end of radio link members ====

    Ui::MainWindow *m_ui = nullptr;

    // Radio link: the protocol engine (held by value) and the transfer step list join
    // the window here, together with the connection of its completion signals.

    ImageList m_imageList;         // image lines, filled only during a load, save or transfer
    bool m_fillingEditors = false; // editor-fill flag: editor change handlers do nothing while set
    bool m_selectingTab = false;   // re-entrancy guard of the model information action
    QChar m_language = QLatin1Char('c'); // language letter: 'c', 'e', or 's' before start-up ends
    QString m_password;            // frequency change password
    quint16 m_portNumber = 1;      // preferred serial port ("Comp=" of the settings file)
    EnglishTranslation m_english;  // installed while the interface is English
};
