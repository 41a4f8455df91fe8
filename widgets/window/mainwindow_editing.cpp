// The main window's part in editing the image as a document: what the undo history, the
// channel clipboard, the unsaved-changes question, Recent Files, file drops and crash
// recovery need of the tabs and the commands.

#include "window/mainwindow.h"

#include "window/crashrecovery.h"
#include "window/documentediting.h"
#include "editors/channeltab.h"
#include "editors/editortabs.h"
#include "dialogs/userquestions.h"
#include "commands/csvcommands.h"
#include "commands/filecommands.h"
#include "image/fieldvaluestore.h"
#include "image/frequencyrules.h"
#include "link/transferoutcome.h"

void MainWindow::setUpEditing()
{
    EditorTabs *editors = m_editors.get();
    DocumentEditing::Hooks hooks;
    hooks.encodeEditors = [editors] { editors->storeAllIntoStore(); };
    hooks.fillEditors = [editors] {
        editors->showAllFromStore();
        editors->channels().refresh();
    };
    hooks.finishEntry = [editors] { editors->commitPendingEntry(); };
    hooks.refreshChannels = [editors] {
        editors->channels().showFromStore();
        editors->channels().showCurrentRow();
    };
    hooks.bands = [editors] { return editors->channels().bandLimits(); };
    FileCommands *files = m_fileCommands;
    CsvCommands *csv = m_csvCommands;
    hooks.saveAs = [files] { files->saveImageAs(); };
    hooks.openImage = [files](const QString &fileName) { files->openImageFile(fileName); };
    hooks.importCsv = [csv](const QString &fileName) { csv->importChannelsFile(fileName); };
    UserQuestions *questions = m_questions;
    hooks.showReport = [this, questions](const QString &title, const QString &summary, const QStringList &lines) {
        questions->showImportReport(this, title, summary, lines);
    };
    m_editing = new DocumentEditing(this, fieldStore(), hooks);
    DocumentEditing *editing = m_editing;

    // New and Open start a fresh history; Open and Save As name a recent file.
    connect(files, &FileCommands::imageLoaded, editing, [editing](const QString &fileName) {
        if (fileName.isEmpty())
            editing->documentReplaced();
        else
            editing->imageFileOpened(fileName);
    });
    connect(files, &FileCommands::imageSaved, editing, &DocumentEditing::imageFileSaved);
    // A read loads the radio's memory (a fresh history); a successful write leaves nothing
    // unsaved. Connected after the radio commands, so the editors hold the read already.
    connect(&m_engine, &TransferEngine::blocksDelivered, editing,
            [editing](TransferKind kind, const QList<QString> &) {
                if (kind == TransferKind::Read)
                    editing->documentReplaced();
            });
    connect(&m_engine, &TransferEngine::finished, editing, [editing](const TransferResult &result) {
        if (result.ok() && result.kind == TransferKind::Write)
            editing->documentWritten();
    });

    // Unsaved changes kept in a recovery file; the files of programs that ended without
    // cleaning up are offered once the window shows.
    new CrashRecovery(this, editing, *m_questions);
}
