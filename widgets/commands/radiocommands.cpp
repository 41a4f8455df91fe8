#include "commands/radiocommands.h"

#include "editors/channeltab.h"
#include "editors/editortabs.h"
#include "formats/imagefile.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "link/transferbuilder.h"
#include "dialogs/transferdisplay.h"
#include "link/transferengine.h"
#include "editors/editorstate.h"
#include "formats/fileproblem.h"
#include "formats/radiobackupfolder.h"

#include <QDateTime>
#include <QDir>
#include <QWidget>

#include <utility>

RadioCommands::RadioCommands(TransferEngine &engine, EditorTabs &editors, QWidget *window)
    : QObject(window)
    , m_engine(engine)
    , m_editors(editors)
{
    // Connected before the display, so a read is in the editors and the backup is kept
    // before the message shows (which then says when the backup could not be written).
    connect(&m_engine, &TransferEngine::blocksDelivered, this, &RadioCommands::loadBlocks);
    connect(&m_engine, &TransferEngine::finished, this, &RadioCommands::keepBackup);
    m_display = new TransferDisplay(&m_engine, window);
}

ImageList RadioCommands::editorImage() const
{
    FieldValueStore &store = m_editors.store();
    const FieldValueStore kept = store;
    m_editors.storeAllIntoStore();
    const ImageList image = rebuildFromTemplateFile(defaultImageFileName(), store);
    store = kept;
    return image;
}

void RadioCommands::setLanguage(QChar letter)
{
    m_display->setLanguage(letter.toLower() == QLatin1Char('e') ? TextLanguage::English : TextLanguage::Chinese);
}

void RadioCommands::read()
{
    // A transfer under way is left untouched.
    if (m_engine.isBusy())
        return;
    m_engine.start({TransferKind::Read, readSteps(), {}});
}

void RadioCommands::write()
{
    if (m_engine.isBusy())
        return;
    // A value typed but not yet finished is written as shown.
    m_editors.commitPendingEntry();
    m_editors.storeAllIntoStore();

    // The template decides which lines are sent and in which order. With no lines the
    // engine does not start and says so.
    const ImageList lines = rebuildFromTemplateFile(defaultImageFileName(), m_editors.store());
    m_sentFrames = writeFrames(lines);
    if (!m_engine.start({TransferKind::Write, composeWriteList(m_sentFrames), {}}))
        m_sentFrames.clear();
}

void RadioCommands::choosePort()
{
    if (m_engine.isBusy())
        return;
    m_display->choosePort();
}

void RadioCommands::loadBlocks(TransferKind kind, const QList<QString> &blocks)
{
    if (kind == TransferKind::Read) {
        m_receivedBlocks = blocks; // as the radio sent them, checksums included
        decodeImage(imageLinesFromBlocks(blocks), m_editors.store());
        m_editors.window()->setWindowFilePath(QString()); // the editors now hold the radio's memory, no file
        m_editors.showAllFromStore();
        // Show the current row as a selection would, so the next click on a channel
        // widget cannot overwrite the record just read with reset widgets.
        m_editors.channels().showCurrentRow();
    }
}

void RadioCommands::keepBackup(const TransferResult &result)
{
    const QList<QString> lines = result.kind == TransferKind::Read ? std::exchange(m_receivedBlocks, {})
        : result.kind == TransferKind::Write                     ? std::exchange(m_sentFrames, {})
                                                                 : QList<QString>();
    // A failed or stopped transfer, and a comparison (not a read the user loads), keep none.
    if (!result.ok() || lines.isEmpty())
        return;
    RadioBackupRecord record;
    record.kind = result.kind == TransferKind::Read ? RadioBackupKind::Read : RadioBackupKind::Write;
    // The port as the transfer names it in its messages: "COM1 (/dev/ttyUSB0)".
    record.port = result.details.portsTried.isEmpty() ? result.portName : result.details.portsTried.last().name;
    record.time = QDateTime::currentDateTime();
    const RadioBackupResult kept = keepRadioBackup(radioBackupFolder(), lines, record);
    if (kept.ok)
        return;
    const QString name = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(kept.path).absoluteFilePath()));
    const QString reason = fileProblemReason(kept.path, kept.error, m_editors.state().language);
    m_display->addEndLine(tr("电台备份未能保存到“%1”：%2").arg(name, reason));
}
