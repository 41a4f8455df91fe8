// Editor hooks of the main window: every editor filled from the store after a decode,
// and copied into the store before a rebuild, in the memory map's order.

#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QLineEdit>

void MainWindow::fillEditorsFromStore()
{
    fillChannelTable();
    fillSettingsEditors();
    fillBootBandEditors();
    fillFmEditors();
    fillDtmfEditors();
}

void MainWindow::encodeEditorsToStore()
{
    normaliseEmptyChannels();
    encodeSettingsEditors();
    encodeBootBandEditors();
    encodeDtmfEditors();
    encodeFmEditors();
}

void MainWindow::commitPendingEntry()
{
    // The widget that has (or, in an inactive window, last had) the keyboard focus.
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->window() != this)
        focused = focusWidget();
    auto *edit = qobject_cast<QLineEdit *>(focused);
    if (!edit || !edit->isEnabled() || edit->isReadOnly())
        return;
    // Leaving a line edit finishes its entry when its text is acceptable; the handlers
    // that normalise an entry (frequencies, FM cells) run as if the user had left it.
    if (edit->hasAcceptableInput())
        emit edit->editingFinished();
}

bool MainWindow::isEnglish() const
{
    return m_language.toUpper() == QLatin1Char('E');
}
