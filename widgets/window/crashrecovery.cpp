#include "window/crashrecovery.h"

#include "window/documentediting.h"
#include "editors/documenthistory.h"
#include "dialogs/userquestions.h"
#include "formats/imagefile.h"
#include "settings/recoveryfiles.h"

#include <QDir>
#include <QUndoStack>
#include <QWidget>

CrashRecovery::CrashRecovery(QWidget *window, DocumentEditing *editing, UserQuestions &questions)
    : QObject(window)
    , m_window(window)
    , m_editing(editing)
    , m_questions(questions)
    , m_folder(QDir::currentPath())
    , m_file(std::make_unique<OwnRecoveryFile>(m_folder))
{
    setObjectName(QStringLiteral("crashRecovery"));
    // A single shot started by the first change after a write and not restarted by later
    // ones, so steady editing still reaches the file every two seconds.
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(kWriteDelayMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &CrashRecovery::writeNow);

    DocumentHistory *history = editing->history();
    connect(history->stack(), &QUndoStack::indexChanged, this, &CrashRecovery::documentChanged);
    connect(history, &DocumentHistory::modifiedChanged, this, &CrashRecovery::documentChanged);
    connect(editing, &DocumentEditing::changesDiscarded, this, &CrashRecovery::removeFile);

    QTimer::singleShot(0, this, &CrashRecovery::offerLeftFiles);
}

// The recovery file goes with the window (OwnRecoveryFile's destructor): the program ends.
CrashRecovery::~CrashRecovery() = default;

QString CrashRecovery::fileName() const
{
    return m_file->fileName();
}

void CrashRecovery::documentChanged()
{
    if (!m_editing)
        return;
    if (!m_editing->history()->isModified()) {
        removeFile();
        return;
    }
    if (!m_writeTimer.isActive())
        m_writeTimer.start();
}

void CrashRecovery::writeNow()
{
    m_writeTimer.stop();
    if (!m_editing)
        return;
    const DocumentHistory *history = m_editing->history();
    if (!history->isModified()) {
        removeFile();
        return;
    }
    // The lines Save As writes: the recorded document rebuilt on the default image.
    const ImageList lines = rebuildFromTemplateFile(defaultImageFileName(), history->current());
    const FileWriteResult result = m_file->write(lines);
    if (!result.ok && !m_writeProblemLogged) {
        // Said once in the log: a box every two seconds would stop the user's work.
        m_writeProblemLogged = true;
        qWarning("The recovery file cannot be written: %s", qPrintable(result.error));
    }
}

void CrashRecovery::removeFile()
{
    m_writeTimer.stop();
    m_file->remove();
}

void CrashRecovery::offerLeftFiles()
{
    ImageList templateLines;
    readImageSection(defaultImageFileName(), templateLines);
    const auto leftFiles = OrphanedRecoveryFile::find(m_folder);
    for (const auto &left : leftFiles) {
        ImageList lines;
        const QString shown = QDir::toNativeSeparators(left->fileName());
        if (!left->read(templateLines, lines)) {
            const QString aside = left->setAside();
            m_questions.showRecoveryProblem(
                m_window, aside.isEmpty()
                    ? tr("恢复文件“%1”已损坏，无法恢复，也无法改名。").arg(shown)
                    : tr("恢复文件“%1”已损坏，无法恢复。已将其改名为“%2”。").arg(shown, QDir::toNativeSeparators(aside)));
            continue;
        }
        if (!m_questions.askRestoreChanges(m_window)) {
            left->remove();
            continue;
        }
        m_editing->loadAsChange(lines, [] { return tr("恢复未保存的修改"); });
        // This program's own copy is written before the old one goes, so that a crash in
        // between loses nothing. The other files left stay for the next start.
        writeNow();
        left->remove();
        break;
    }
    m_startCheckDone = true;
}
