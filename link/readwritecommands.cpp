// Read and write commands of the main window: compose the step list, hand it to the
// engine and return at once; the transfer runs on its own and reports its ending.

#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "files/imagefile.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "link/transferbuilder.h"
#include "link/transferdisplay.h"

void MainWindow::connectRadioLink()
{
    connect(&m_engine, &RWfrq::sigFinishRWF, this, &MainWindow::slotFinishRFlDeal);
    connect(&m_engine, &RWfrq::sigIrqRWF, this, &MainWindow::slotFinishRFlDeal);
    m_transferDisplay = new TransferDisplay(&m_engine, this);
}

void MainWindow::setLinkLanguage(QChar letter)
{
    m_transferDisplay->setLanguage(char(letter.toLower().toLatin1()));
}

void MainWindow::on_action_R_triggered()
{
    // A transfer under way is left untouched.
    if (m_engine.rwMode() != 0)
        return;
    m_stepList.clear();
    m_imageList.clear();
    m_stepList = readSteps();
    startTransfer(m_engine, m_stepList, true);
}

void MainWindow::on_action_W_triggered()
{
    if (m_engine.rwMode() != 0)
        return;
    // A value typed but not yet finished is written as shown.
    commitPendingEntry();
    encodeEditorsToStore();

    // The template decides which lines are sent and in which order.
    m_stepList.clear();
    m_stepList = writeStepsFor(rebuildFromTemplateFile(defaultImageFileName(), fieldStore()));
    // With no lines the engine does not start and says so.
    startTransfer(m_engine, m_stepList, false);
}

void MainWindow::on_action_P_triggered()
{
    if (m_engine.rwMode() != 0)
        return;
    m_transferDisplay->execComps();
}

void MainWindow::slotFinishRFlDeal(QList<QString> &blocks)
{
    m_imageList = imageLinesFromBlocks(blocks);
    if (m_engine.rwMode() == 2) {
        decodeImage(m_imageList, fieldStore());
        fillEditorsFromStore();
        // Show the current row as a selection would, so the next click on a channel
        // widget cannot overwrite the record just read with reset widgets.
        on_chMsgtableWidget_itemSelectionChanged();
    }
    m_stepList.clear();
    m_imageList.clear();
}
