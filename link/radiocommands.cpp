#include "link/radiocommands.h"

#include "editors/channeltab.h"
#include "editors/editortabs.h"
#include "files/imagefile.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "link/rwfrq.h"
#include "link/transferbuilder.h"
#include "link/transferdisplay.h"

#include <QWidget>

RadioCommands::RadioCommands(RWfrq &engine, EditorTabs &editors, QWidget *window)
    : QObject(window)
    , m_engine(engine)
    , m_editors(editors)
{
    connect(&m_engine, &RWfrq::sigFinishRWF, this, &RadioCommands::slotFinishRFlDeal);
    connect(&m_engine, &RWfrq::sigIrqRWF, this, &RadioCommands::slotFinishRFlDeal);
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
    m_display->setLanguage(char(letter.toLower().toLatin1()));
}

void RadioCommands::read()
{
    // A transfer under way is left untouched.
    if (m_engine.rwMode() != 0)
        return;
    m_stepList = readSteps();
    startTransfer(m_engine, m_stepList, TransferKind::Read);
}

void RadioCommands::write()
{
    if (m_engine.rwMode() != 0)
        return;
    // A value typed but not yet finished is written as shown.
    m_editors.commitPendingEntry();
    m_editors.storeAllIntoStore();

    // The template decides which lines are sent and in which order.
    m_stepList = writeStepsFor(rebuildFromTemplateFile(defaultImageFileName(), m_editors.store()));
    // With no lines the engine does not start and says so.
    startTransfer(m_engine, m_stepList, TransferKind::Write);
}

void RadioCommands::choosePort()
{
    if (m_engine.rwMode() != 0)
        return;
    m_display->execComps();
}

void RadioCommands::slotFinishRFlDeal(QList<QString> &blocks)
{
    const ImageList lines = imageLinesFromBlocks(blocks);
    if (m_engine.rwMode() == 2) {
        decodeImage(lines, m_editors.store());
        m_editors.window()->setWindowFilePath(QString()); // the editors now hold the radio's memory, no file
        m_editors.showAllFromStore();
        // Show the current row as a selection would, so the next click on a channel
        // widget cannot overwrite the record just read with reset widgets.
        m_editors.channels().showCurrentRow();
    }
    m_stepList.clear();
}
