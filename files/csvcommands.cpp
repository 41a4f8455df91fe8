// Channel lists as CSV from the File menu: export the non-empty channels, import a list
// into the channels it names, and show what the import changed or skipped.

#include "files/csvcommands.h"

#include "editors/channeltab.h"
#include "editors/editorstate.h"
#include "editors/editortabs.h"
#include "editors/userquestions.h"
#include "files/channelcsv.h"
#include "files/fileproblem.h"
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
    const bool english = m_editors.state().isEnglish();
    // A value typed but not yet finished is exported as shown.
    m_editors.commitPendingEntry();
    const QString fileName = m_questions.askCsvFileName(m_editors.window(), true, english);
    if (fileName.isEmpty())
        return;
    int count = 0;
    const FileWriteResult result = exportChannelsToFile(fileName, m_editors.store(), &count);
    const QString name = QFileInfo(fileName).fileName();
    if (!result.ok) {
        QMessageBox::critical(m_editors.window(), english ? QStringLiteral("Export channels") : QStringLiteral("导出信道"),
                              english ? QStringLiteral("Cannot write the file \"%1\": %2").arg(name, result.error)
                                      : QStringLiteral("无法写入文件“%1”：%2")
                                            .arg(name, fileProblemReason(fileName, result.error, true)));
    }
}

void CsvCommands::importChannels()
{
    m_editors.commitPendingEntry();
    const QString fileName = m_questions.askCsvFileName(m_editors.window(), false, m_editors.state().isEnglish());
    if (fileName.isEmpty())
        return;
    importChannelsFile(fileName);
}

void CsvCommands::importChannelsFile(const QString &fileName)
{
    const bool english = m_editors.state().isEnglish();
    const QString title = english ? QStringLiteral("Import channels") : QStringLiteral("导入信道");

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
        const QString reason = fileProblemReason(fileName, report.readError, !english);
        m_questions.showImportReport(m_editors.window(), title,
                         (english ? QStringLiteral("Cannot read the file \"%1\": %2")
                                  : QStringLiteral("无法读取文件“%1”：%2")).arg(name, reason),
                         QStringList());
        return;
    }
    const QString summary = report.ok ? report.summary()
                                      : (english ? QStringLiteral("Nothing was imported from \"%1\".")
                                                 : QStringLiteral("未从“%1”导入任何信道。"))
                                                .arg(name)
                                            + QLatin1Char('\n') + report.error;
    m_questions.showImportReport(m_editors.window(), title, summary, report.lines());
}
