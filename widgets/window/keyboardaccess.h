#pragma once
// Everything of the main window reachable from the keyboard: Ctrl+Tab and Ctrl+Shift+Tab
// change tabs and put the focus on the new tab's first field; Enter on a channel row edits
// it (creating the channel on an empty row, as a double click does); the channel actions
// menu on the menu key and Shift+F10; Up and Down between the cells of the FM and auto-dial
// tables; after a read the focus goes to the channel table; dialogs and message boxes take
// the focus and give it back where it was (DialogFocus).

#include <QObject>

class QMainWindow;
class QTabWidget;
class QTableWidget;
class TransferEngine;
struct TransferResult;

class KeyboardAccess : public QObject
{
    Q_OBJECT

public:
    // Finds the widgets under window by object name and attaches to the engine's ending.
    KeyboardAccess(QMainWindow *window, TransferEngine *engine);

    // Puts the focus on the first field of the current tab.
    void focusFirstField();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stepTab(int step);
    void setupCellEditors(QTableWidget *table);
    void cellEditorKey(QTableWidget *table, int row, int step);
    void transferEnded(const TransferResult &result);

    QMainWindow *m_window;
    QTabWidget *m_tabs;
    QTableWidget *m_channels;
};
