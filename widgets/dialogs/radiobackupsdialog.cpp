/*
 * Lists the radio backups handed in, one table row each, in the order given. It tracks the
 * selected row so that Open is enabled only while a backup is chosen. On accept the caller reads
 * chosenFile(), which maps the selected row back to its summary's path. When the list is empty,
 * only the folder text shows and Close takes the default.
 */
#include "dialogs/radiobackupsdialog.h"
#include "ui_radiobackupsdialog.h"

#include "image/fieldlabels.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>

namespace {
enum Column { TimeColumn, KindColumn, PortColumn, ChannelsColumn, NamesColumn };
} // namespace

RadioBackupsDialog::RadioBackupsDialog(const QList<RadioBackupSummary> &backups, const QString &folder,
                                       QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::RadioBackupsDialog)
    , m_backups(backups)
{
    m_ui->setupUi(this);
    // The folder is shown as an absolute, cleaned path with the platform's separators, whatever
    // form it was passed in.
    const QString shownFolder = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    m_ui->folderLabel->setText(backups.isEmpty()
                                   ? tr("“%1”中还没有电台备份。每次读取或写入电台后都会自动保存一份备份。").arg(shownFolder)
                                   : tr("每次读取或写入电台后自动保存在“%1”中，最新的在前。").arg(shownFolder));
    // The table is named by its label; the folder line describes it.
    m_ui->backupTable->setAccessibleName(FieldLabels::nameFromLabel(m_ui->listLabel->text()));
    // Set after folderLabel has its text, because the description copies that text.
    m_ui->backupTable->setAccessibleDescription(m_ui->folderLabel->text());
    m_ui->listLabel->setVisible(!backups.isEmpty());
    fillTable();
    m_ui->backupTable->setVisible(!backups.isEmpty());

    // Connected after the table is filled, so filling fires no selection changes.
    connect(m_ui->backupTable, &QTableWidget::itemSelectionChanged, this, &RadioBackupsDialog::updateOpenButton);
    // A double click on a row accepts only if that row resolves to a file.
    connect(m_ui->backupTable, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!chosenFile().isEmpty())
            accept();
    });
    connect(m_ui->openPushButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->closePushButton, &QPushButton::clicked, this, &QDialog::reject);
    if (!backups.isEmpty()) {
        m_ui->backupTable->selectRow(0);
        m_ui->backupTable->setFocus();
    } else {
        // With no backups to open, Enter goes to Close instead.
        m_ui->openPushButton->setDefault(false);
        m_ui->closePushButton->setDefault(true);
        m_ui->closePushButton->setFocus();
    }
    // Called here as well as on selection changes, because an empty list never changes the
    // selection.
    updateOpenButton();
}

RadioBackupsDialog::~RadioBackupsDialog()
{
    delete m_ui;
}

void RadioBackupsDialog::fillTable()
{
    QTableWidget *table = m_ui->backupTable;
    table->setRowCount(m_backups.size());
    const QLocale locale;
    for (int row = 0; row < m_backups.size(); ++row) {
        const RadioBackupSummary &backup = m_backups.at(row);
        // Backups saved in the same second carry a sequence number. From 2 on it is shown in
        // brackets after the time, for example " (2)".
        QString time = locale.toString(backup.name.time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (backup.name.sequence > 1)
            time += QStringLiteral(" (%1)").arg(backup.name.sequence);
        const QString kind = backup.name.kind == RadioBackupKind::Read ? tr("读取") : tr("写入");
        const QString channels = backup.readable ? QString::number(backup.channelsInUse) : tr("无法读取");
        QString names = backup.channelNames.join(QStringLiteral(", "));
        // The saved names may be fewer than the channels in use. For example, five in use with
        // three names gives "A, B, C, …", and with no names just "…". Unreadable backups get
        // neither.
        if (backup.readable && backup.channelsInUse > backup.channelNames.size())
            names += backup.channelNames.isEmpty() ? QStringLiteral("…") : QStringLiteral(", …");
        const QStringList cells{time, kind, backup.port, channels, names};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            // Every cell of a row carries the backup's full path as its tooltip, so hovering
            // anywhere on the row shows the file.
            item->setToolTip(QDir::toNativeSeparators(backup.path));
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
}

QString RadioBackupsDialog::chosenFile() const
{
    const QList<QTableWidgetItem *> selected = m_ui->backupTable->selectedItems();
    if (selected.isEmpty())
        return QString();
    // value() gives a default-built summary, with an empty path, for a row outside the list, so
    // such a selection counts as none.
    return m_backups.value(selected.first()->row()).path;
}

void RadioBackupsDialog::updateOpenButton()
{
    m_ui->openPushButton->setEnabled(!chosenFile().isEmpty());
}
