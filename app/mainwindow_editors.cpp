// Editor hooks of the main window. Placeholders until the editors fill and read the widgets.

#include "app/mainwindow.h"

void MainWindow::fillEditorsFromStore()
{
}

void MainWindow::encodeEditorsToStore()
{
}

void MainWindow::resetChannelEditor()
{
}
