#include "commands/radiocommands.h"

#include "editors/channeltab.h"
#include "editors/editortabs.h"
#include "formats/imagefile.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "link/transferbuilder.h"
#include "dialogs/transferdisplay.h"
#include "link/transferengine.h"

#include <QWidget>

RadioCommands::RadioCommands(TransferEngine &engine, EditorTabs &editors, QWidget *window)
    : QObject(window)
    , m_engine(engine)
    , m_editors(editors)
{
    // Connected before the display, so a read is in the editors before its message shows.
    connect(&m_engine, &TransferEngine::blocksDelivered, this, &RadioCommands::loadBlocks);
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
    m_engine.start({TransferKind::Write, writeStepsFor(lines), {}});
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
        decodeImage(imageLinesFromBlocks(blocks), m_editors.store());
        m_editors.window()->setWindowFilePath(QString()); // the editors now hold the radio's memory, no file
        m_editors.showAllFromStore();
        // Show the current row as a selection would, so the next click on a channel
        // widget cannot overwrite the record just read with reset widgets.
        m_editors.channels().showCurrentRow();
    }
}
