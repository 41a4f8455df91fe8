// Channel lists as CSV from the File menu: export the non-empty channels, import a list
// into the channels it names, and show what the import changed or skipped.

#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "image/frequencyrules.h"
#include "files/channelcsv.h"
#include "image/fieldvaluestore.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {
const QString kCsvFilter = QStringLiteral("CSV (*.csv);;* (*)");
}

QString MainWindow::askCsvFileName(bool save)
{
    const bool english = m_language.toUpper() == QLatin1Char('E');
    if (save) {
        QString name = QFileDialog::getSaveFileName(this, english ? QStringLiteral("Export channels")
                                                                  : QStringLiteral("导出信道"),
                                                    QStringLiteral("./channels.csv"), kCsvFilter);
        return name;
    }
    return QFileDialog::getOpenFileName(this, english ? QStringLiteral("Import channels") : QStringLiteral("导入信道"),
                                        QString(), kCsvFilter);
}

void MainWindow::showImportReport(const QString &title, const QString &summary, const QStringList &lines)
{
    QMessageBox box(lines.size() > 1 ? QMessageBox::Warning : QMessageBox::Information, title, summary,
                    QMessageBox::Ok, this);
    if (lines.size() > 1)
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    box.exec();
}

void MainWindow::on_actionExportChannels_triggered()
{
    const bool english = m_language.toUpper() == QLatin1Char('E');
    // A value typed but not yet finished is exported as shown.
    commitPendingEntry();
    const QString fileName = askCsvFileName(true);
    if (fileName.isEmpty())
        return;
    int count = 0;
    const FileWriteResult result = exportChannelsToFile(fileName, fieldStore(), &count);
    const QString name = QFileInfo(fileName).fileName();
    if (!result.ok) {
        QMessageBox::critical(this, english ? QStringLiteral("Export channels") : QStringLiteral("导出信道"),
                              english ? QStringLiteral("Cannot write the file \"%1\": %2").arg(name, result.error)
                                      : QStringLiteral("无法写入文件“%1”：%2").arg(name, result.error));
    }
}

void MainWindow::on_actionImportChannels_triggered()
{
    const bool english = m_language.toUpper() == QLatin1Char('E');
    const QString title = english ? QStringLiteral("Import channels") : QStringLiteral("导入信道");
    commitPendingEntry();
    const QString fileName = askCsvFileName(false);
    if (fileName.isEmpty())
        return;

    // Frequencies are checked against the bands the channel tab works with.
    const BandLimits bands = BandLimits::fromTexts(m_ui->AchStalineEdit->text(), m_ui->AchEndlineEdit->text(),
                                                   m_ui->BchStalineEdit->text(), m_ui->BchEndlineEdit->text());
    const CsvImportReport report = importChannelsFromFile(fileName, fieldStore(), bands);
    if (report.ok) {
        // The table and the shown channel follow the store.
        fillChannelTable();
        on_chMsgtableWidget_itemSelectionChanged();
    }
    const QString summary = report.ok ? report.summary()
                                      : (english ? QStringLiteral("Nothing was imported from \"%1\".")
                                                 : QStringLiteral("未从“%1”导入任何信道。"))
                                                .arg(QFileInfo(fileName).fileName())
                                            + QLatin1Char('\n') + report.error;
    showImportReport(title, summary, report.lines());
}
