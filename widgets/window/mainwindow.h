#pragma once
// The main window: composes the tabs, the File, CSV and radio commands and the engine;
// runs the start-up sequence (default image, settings, language), switches the interface
// language and writes the settings when it closes.

#include "settings/language.h"
#include "editors/editorstate.h"
#include "image/imageline.h"
#include "link/transferengine.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class MainWindow;
}

class CsvCommands;
class DocumentEditing;
class EditorTabs;
class FileCommands;
class RadioBackupCommands;
class RadioCommands;
class TransferDisplay;
class UserQuestions;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the window and runs the start-up sequence (default image, settings, language).
    // `questions` answers the dialogs (file names, password, import report); the window's
    // own dialogs when null. Not owned.
    explicit MainWindow(QWidget *parent = nullptr, UserQuestions *questions = nullptr);
    // Deletes the widget set.
    ~MainWindow() override;

    // The interface language: Chinese or English once start-up is done.
    Language language() const { return m_state.language; }
    // The frequency change password.
    const QString &password() const { return m_state.password; }
    // The preferred serial port number remembered in the settings file.
    quint16 portNumber() const { return quint16(m_engine.preferredPort()); }

    // The tabs taken together: their fill and encode steps, for tests and the commands.
    EditorTabs &editorTabs() { return *m_editors; }
    // The engine and its display, for tests.
    TransferEngine &engine() { return m_engine; }
    TransferDisplay *transferDisplay() const;
    // Undo history, Edit menu, channel clipboard, Recent Files, for tests.
    DocumentEditing *documentEditing() const { return m_editing; }

protected:
    // Writes the settings file and ends the event loop; the window closes.
    void closeEvent(QCloseEvent *event) override;

private slots:
    // File menu: New, Open, Save As, and the channel lists as CSV.
    void on_action_N_triggered();
    void on_action_O_triggered();
    void on_action_A_triggered();
    void on_actionImportChannels_triggered();
    void on_actionExportChannels_triggered();
    // Radio Backups: lists the backups of reads and writes; the chosen one opens as Open does.
    void on_action_RadioBackups_triggered();
    // Quit: writes the settings file and ends the event loop.
    void on_action_Q_triggered();
    // Switches the interface to Chinese.
    void on_action_C_triggered();
    // Switches the interface to English.
    void on_action_E_triggered();
    // Program menu: read, write, serial port.
    void on_action_R_triggered();
    void on_action_W_triggered();
    void on_action_P_triggered();
    // Model information: makes current the tab whose text equals the action's text.
    void on_action_triggered();

private:
    // Start-up helpers, in the order the constructor uses them.
    void loadSettings();
    void applyStartLanguage();

    // Language switching.
    void retextWindow(Language language);
    void finishLanguageSwitch(Language language);

    // Undo history, channel clipboard, unsaved-changes question, Recent Files, file drops
    // (window/mainwindow_editing.cpp).
    void setUpEditing();

    // Ends the event loop once the settings are written; the windows close as it ends.
    void endEventLoop();

    // Writes "./SYS_CONFIG.ini" from the current settings; when it cannot be written at all,
    // says so once, naming the file and the reason.
    void saveSettings();
    bool m_settingsProblemShown = false; // the settings file's failure was reported

    Ui::MainWindow *m_ui = nullptr;
    TransferEngine m_engine;       // the protocol engine, held by value
    std::unique_ptr<UserQuestions> m_ownQuestions; // the window's dialogs when none are given
    UserQuestions *m_questions;    // answers the dialogs
    EditorState m_state;           // editor-fill flag, language, password
    std::unique_ptr<EditorTabs> m_editors;
    FileCommands *m_fileCommands = nullptr;
    CsvCommands *m_csvCommands = nullptr;
    RadioCommands *m_radioCommands = nullptr;
    RadioBackupCommands *m_backupCommands = nullptr;
    DocumentEditing *m_editing = nullptr;

    ImageList m_imageList;         // image lines, filled only during the start-up load
    bool m_selectingTab = false;   // re-entrancy guard of the model information action
    EnglishTranslation m_english;  // installed while the interface is English
};
