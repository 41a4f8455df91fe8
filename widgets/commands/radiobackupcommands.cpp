/*
 * Opens one modeless backups dialog at a time. The first call lists the backup folder; later
 * calls, while that dialog lives, only bring it forward. An accepted dialog with a chosen file
 * emits backupChosen.
 */
#include "commands/radiobackupcommands.h"

#include "dialogs/radiobackupsdialog.h"
#include "formats/radiobackuplist.h"

#include <QWidget>

RadioBackupCommands::RadioBackupCommands(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

RadioBackupsDialog *RadioBackupCommands::dialog() const
{
    return m_dialog;
}

void RadioBackupCommands::showBackups()
{
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    const QString folder = radioBackupFolder();
    m_dialog = new RadioBackupsDialog(listRadioBackups(folder), folder, m_window);
    RadioBackupsDialog *dialog = m_dialog;
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const QString fileName = dialog->chosenFile();
        if (!fileName.isEmpty())
            emit backupChosen(fileName);
    });
    // Deleting on finish makes the QPointer null, so the next call lists the folder afresh.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
}
