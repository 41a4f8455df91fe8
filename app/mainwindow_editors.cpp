// Editor hooks of the main window: every editor filled from the store after a decode,
// and copied into the store before a rebuild, in the memory map's order.

#include "app/mainwindow.h"

void MainWindow::fillEditorsFromStore()
{
    fillChannelTable();
}

void MainWindow::encodeEditorsToStore()
{
    normaliseEmptyChannels();
}
