#pragma once
// The Radio Backups dialog: the backups of reads and writes, newest first, with their date
// and time, kind, port, channels in use and first channel names. Open (or Enter, or a double
// click) accepts the chosen backup; the caller opens it.

#include "formats/radiobackuplist.h"

#include <QDialog>
#include <QList>

namespace Ui {
class RadioBackupsDialog;
}

class RadioBackupsDialog : public QDialog
{
    Q_OBJECT

public:
    // Lists the backups of `folder` (shown to the user by its full path).
    RadioBackupsDialog(const QList<RadioBackupSummary> &backups, const QString &folder, QWidget *parent = nullptr);
    ~RadioBackupsDialog() override;

    // The file of the chosen backup; empty when none is chosen.
    QString chosenFile() const;

private:
    void fillTable();
    void updateOpenButton();

    Ui::RadioBackupsDialog *m_ui;
    QList<RadioBackupSummary> m_backups;
};
