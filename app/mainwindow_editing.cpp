// The main window's part in editing the image as a document: what the undo history, the
// channel clipboard, the unsaved-changes question, Recent Files and file drops need of the
// window's editors and commands.

#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/documentediting.h"
#include "editors/frequencyrules.h"
#include "image/fieldvaluestore.h"

void MainWindow::setUpEditing()
{
    DocumentEditing::Hooks hooks;
    hooks.encodeEditors = [this] { encodeEditorsToStore(); };
    hooks.fillEditors = [this] { fillEditorsFromStore(); };
    hooks.finishEntry = [this] { commitPendingEntry(); };
    hooks.refreshChannels = [this] {
        refreshChannelTable();
        on_chMsgtableWidget_itemSelectionChanged();
    };
    hooks.bands = [this] {
        return BandLimits::fromTexts(m_ui->AchStalineEdit->text(), m_ui->AchEndlineEdit->text(),
                                     m_ui->BchStalineEdit->text(), m_ui->BchEndlineEdit->text());
    };
    hooks.saveAs = [this] { on_action_A_triggered(); };
    hooks.openImage = [this](const QString &fileName) { openImageFile(fileName); };
    hooks.importCsv = [this](const QString &fileName) { importChannelsFile(fileName); };
    hooks.showReport = [this](const QString &title, const QString &summary, const QStringList &lines) {
        showImportReport(title, summary, lines);
    };
    m_editing = new DocumentEditing(this, fieldStore(), hooks);

    // A successful write leaves nothing unsaved.
    connect(&m_engine, &RWfrq::sigTransferEnded, m_editing, [this](const TransferResult &result) {
        if (result.ok() && result.mode == 1)
            m_editing->documentWritten();
    });
}
