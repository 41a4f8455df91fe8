// Channel lists as CSV from the File menu: export the non-empty channels, import a list
// into the channels it names, and show what the import changed or skipped.

#include "commands/csvcommands.h"

#include "editors/channeltab.h"
#include "editors/editorstate.h"
#include "editors/editortabs.h"
#include "dialogs/userquestions.h"
#include "formats/channelcsv.h"
#include "formats/fileproblem.h"
#include "image/fieldvaluestore.h"
#include "image/frequencyrules.h"

#include <QFileInfo>
#include <QMessageBox>

CsvCommands::CsvCommands(EditorTabs &editors, UserQuestions &questions, QObject *parent)
    : QObject(parent)
    , m_editors(editors)
    , m_questions(questions)
{
}

void CsvCommands::exportChannels()
{
    // A value typed but not yet finished is exported as shown.
    m_editors.commitPendingEntry();
    const QString fileName = m_questions.askCsvFileName(m_editors.window(), true);
    if (fileName.isEmpty())
        return;
    int count = 0;
    const FileWriteResult result = exportChannelsToFile(fileName, m_editors.store(), &count);
    const QString name = QFileInfo(fileName).fileName();
    if (!result.ok) {
        const QString reason = fileProblemReason(fileName, result.error, m_editors.state().language);
        QMessageBox::critical(m_editors.window(), tr("导出信道"), tr("无法写入文件“%1”：%2").arg(name, reason));
    }
}

void CsvCommands::importChannels()
{
    m_editors.commitPendingEntry();
    const QString fileName = m_questions.askCsvFileName(m_editors.window(), false);
    if (fileName.isEmpty())
        return;
    importChannelsFile(fileName);
}

void CsvCommands::importChannelsFile(const QString &fileName)
{
    const QString title = tr("导入信道");

    // Frequencies are checked against the bands the channel tab works with.
    const BandLimits bands = m_editors.channels().bandLimits();
    const CsvImportReport report = importChannelsFromFile(fileName, m_editors.store(), bands);
    if (report.ok) {
        // The table and the shown channel follow the store.
        m_editors.channels().showFromStore();
        m_editors.channels().showCurrentRow();
        // The user sees what the import changed.
        m_editors.channels().bringToFront();
    }
    const QString name = QFileInfo(fileName).fileName();
    if (!report.readError.isEmpty()) {
        // A file that cannot be read: its reason in the interface language, no details.
        const QString reason = fileProblemReason(fileName, report.readError, m_editors.state().language);
        m_questions.showImportReport(m_editors.window(), title, tr("无法读取文件“%1”：%2").arg(name, reason),
                                     QStringList());
        return;
    }
    const QString summary = report.ok ? report.summary()
                                      : tr("未从“%1”导入任何信道。").arg(name) + QLatin1Char('\n') + report.error;
    m_questions.showImportReport(m_editors.window(), title, summary, report.lines());
}
