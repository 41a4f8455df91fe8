// Read and write commands of the main window: compose the step list, hand it to the
// engine and return at once; the transfer runs on its own and reports its ending.

#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "files/imagefile.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "link/transferdisplay.h"
#include "link/transferextras.h"

void MainWindow::connectRadioLink()
{
    connect(&m_engine, &RWfrq::sigFinishRWF, this, &MainWindow::slotFinishRFlDeal);
    connect(&m_engine, &RWfrq::sigIrqRWF, this, &MainWindow::slotFinishRFlDeal);
    m_transferDisplay = new TransferDisplay(&m_engine, this);
    // Fast transfer and Compare with Radio. The comparison gets the image a write would send,
    // built from the editors with the field value store put back afterwards.
    new TransferExtras(&m_engine, m_ui->actionFastTransfer, m_ui->actionCompareRadio, this, [this] {
        const FieldValueStore kept = fieldStore();
        encodeEditorsToStore();
        const ImageList image = rebuildFromTemplateFile(defaultImageFileName(), fieldStore());
        fieldStore() = kept;
        return image;
    });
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
    m_stepList = composeReadList();
    m_engine.setOpList(m_stepList);
    m_engine.requestRead();
    m_engine.showProDlg(m_stepList.size() - 1);
    m_engine.startRWF();
}

void MainWindow::on_action_W_triggered()
{
    if (m_engine.rwMode() != 0)
        return;
    // A value typed but not yet finished is written as shown.
    commitPendingEntry();
    encodeEditorsToStore();

    // The template decides which lines are sent and in which order.
    QList<QString> frames;
    for (const QString &line : rebuildFromTemplateFile(defaultImageFileName(), fieldStore()))
        frames.append(appendChecksum(line));

    m_stepList.clear();
    m_stepList = composeWriteList(frames);
    m_engine.setOpList(m_stepList);
    m_engine.requestWrite();
    m_engine.showProDlg(m_stepList.size() - 1);
    // With no lines the engine does not start and says so.
    m_engine.startRWF();
}

void MainWindow::on_action_P_triggered()
{
    if (m_engine.rwMode() != 0)
        return;
    m_transferDisplay->execComps();
}

void MainWindow::slotFinishRFlDeal(QList<QString> &blocks)
{
    m_imageList = blocks;
    for (QString &line : m_imageList)
        line.truncate(40);
    if (m_engine.rwMode() == 2) {
        decodeImage(m_imageList, fieldStore());
        setWindowFilePath(QString()); // the editors now hold the radio's memory, no file
        fillEditorsFromStore();
        // Show the current row as a selection would, so the next click on a channel
        // widget cannot overwrite the record just read with reset widgets.
        on_chMsgtableWidget_itemSelectionChanged();
    }
    m_stepList.clear();
    m_imageList.clear();
}
