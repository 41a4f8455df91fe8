#pragma once
// File → Radio Backups: shows the backups of the radio reads and writes without blocking
// the window and hands the chosen one on, for the window to open it after the
// unsaved-changes question as Open does.

#include <QObject>
#include <QPointer>

class RadioBackupsDialog;
class QWidget;

class RadioBackupCommands : public QObject
{
    Q_OBJECT

public:
    explicit RadioBackupCommands(QWidget *window);

    // The dialog while it is shown, for tests.
    RadioBackupsDialog *dialog() const;

public slots:
    // Lists the backups of the backup folder in a dialog; a shown dialog comes to the front.
    void showBackups();

signals:
    // The user chose a backup to open.
    void backupChosen(const QString &fileName);

private:
    QWidget *m_window;
    QPointer<RadioBackupsDialog> m_dialog;
};
