#pragma once
// Editing the memory image as a document: the undo history with the Edit menu, the channel
// clipboard and moves on the channel table, editing and filling many channels at once,
// finding channels, the unsaved-changes question before a command
// would lose changes, the "[*]" mark in the window title, File -> Recent Files, and files
// dropped on the window. The main window hands over what it must do through hooks and
// calls the few functions below at its commands.

#include "editors/editplace.h"
#include "image/imageline.h"

#include <QObject>
#include <functional>

class ChannelBulkCommands;
class ChannelFindBar;
class ChannelTableActions;
class DocumentHistory;
class FieldValueStore;
class QAction;
class QMainWindow;
class QMenu;
class QTabWidget;
class QTableWidget;
class RecentFiles;
struct BandLimits;

class DocumentEditing : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<void()> encodeEditors;       // every editor into the store
        std::function<void()> fillEditors;         // every editor from the store
        std::function<void()> finishEntry;         // the focused field finishes its entry
        std::function<void()> refreshChannels;     // channel table from the store, current row shown
        std::function<BandLimits()> bands;         // band limits of the channel tab
        std::function<void()> saveAs;              // Save As (asks for the file)
        std::function<void(const QString &)> openImage; // opens an image file (no question)
        std::function<void(const QString &)> importCsv; // imports a CSV channel list
        std::function<void(const QString &, const QString &, const QStringList &)> showReport;
    };

    // Answers to the unsaved-changes question.
    enum class Answer { Save, Discard, Cancel };

    DocumentEditing(QMainWindow *window, FieldValueStore &store, Hooks hooks);

    // Before New, Open, Read and Quit: asks whether to save unsaved changes. True when the
    // command may go on (nothing unsaved, Discard, or Save and the save succeeded).
    bool mayDiscardChanges();
    // After New, Open or Read replaced the document: a fresh history, nothing unsaved.
    void documentReplaced();
    // After a successful Write: nothing unsaved.
    void documentWritten();
    // After Open loaded a file: a fresh history, and the file joins Recent Files.
    void imageFileOpened(const QString &fileName);
    // After Save As wrote a file: nothing unsaved, and the file joins Recent Files.
    void imageFileSaved(const QString &fileName);
    // Re-texts the menus and keeps the title's mark after a language switch.
    void retranslate();
    // Loads image lines into the editors as one undoable change named `name`: the document
    // is then modified, as after an edit (restoring the changes of a recovery file).
    void loadAsChange(const ImageList &lines, std::function<QString()> name);

    DocumentHistory *history() const { return m_history; }
    ChannelTableActions *channelActions() const { return m_channelActions; }
    ChannelBulkCommands *bulkCommands() const { return m_bulkCommands; }
    ChannelFindBar *findBar() const { return m_findBar; }
    RecentFiles *recentFiles() const { return m_recent; }
    QMenu *editMenu() const { return m_editMenu; }
    QMenu *channelMenu() const { return m_channelMenu; }
    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }

    // Replaces the question box (tests answer it themselves).
    void setQuestionAnswerer(std::function<Answer()> answerer) { m_answerer = std::move(answerer); }

signals:
    // The unsaved changes were answered Discard.
    void changesDiscarded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildEditMenu();
    void buildChannelMenu();
    void buildRecentFiles();
    void watchLineEditKeys();
    void followTab();
    void updateTitle();
    void updateUndoTexts();
    Answer askSaveChanges();
    void openRecent(const QString &fileName);
    void openDropped(const QString &fileName);
    FieldValueStore capture();
    void load(const FieldValueStore &state);
    EditPlace placeOf(QObject *source) const;
    void showPlace(const EditPlace &place);

    QMainWindow *m_window;
    FieldValueStore &m_store;
    Hooks m_hooks;
    QTabWidget *m_tabs;
    QTableWidget *m_channelTable;
    DocumentHistory *m_history;
    ChannelTableActions *m_channelActions = nullptr;
    ChannelBulkCommands *m_bulkCommands = nullptr; // Edit Selected Channels, Fill Channels
    ChannelFindBar *m_findBar = nullptr;
    RecentFiles *m_recent = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_channelMenu = nullptr; // the table's context menu holding the channel commands
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    std::function<Answer()> m_answerer;
    bool m_settingTitle = false;
    int m_pressedRow = -1; // the channel table's current row when a button was last pressed
};
