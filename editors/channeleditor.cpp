// Channel table and channel detail editor of the main window.

#include "app/mainwindow.h"

void MainWindow::resetChannelEditor()
{
}

void MainWindow::fillChannelTable()
{
}

void MainWindow::normaliseEmptyChannels()
{
}
