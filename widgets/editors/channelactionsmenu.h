#pragma once
// The channel table's context menu: the channel actions that the buttons beside the table
// offer (channel on/off, previous, next, insert, delete), opened with the menu key,
// Shift+F10 or a right click. Each entry presses its button, so the menu does exactly what
// the button does. Later features add their own entries with addAction().

#include <QMenu>
#include <QPointer>

class QAbstractButton;
class QTableWidget;

class ChannelActionsMenu : public QMenu
{
    Q_OBJECT

public:
    // Builds the menu for the table from the buttons found under root by object name, and
    // makes it the table's context menu (keyboard and mouse).
    ChannelActionsMenu(QTableWidget *table, QWidget *root);

    // Opens the menu beside the current row (keyboard) or at a global position (mouse).
    void openAtCurrentRow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Entry texts, check state and enabled state follow their buttons at each opening.
    void followButtons();

    QTableWidget *m_table;
    QList<QPair<QAction *, QPointer<QAbstractButton>>> m_entries;
    bool m_menuKeyShown = false; // a menu-key context menu event was answered; its key press is not
};
