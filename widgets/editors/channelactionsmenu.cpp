/*
 * Builds the channel table's context menu from the buttons beside it. Each action clicks its
 * button, and before each opening the entries copy the buttons' text, enabled state and checked
 * state. An event filter on the table opens the menu at the pointer for a right click, and below
 * the current row for the menu key or Shift+F10. It swallows the menu key press that follows a
 * menu-key context menu event, so the menu does not open twice.
 */
#include "editors/channelactionsmenu.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTableWidget>

ChannelActionsMenu::ChannelActionsMenu(QTableWidget *table, QWidget *root)
    : QMenu(table)
    , m_table(table)
{
    setObjectName(QStringLiteral("channelActionsMenu"));
    // Buttons missing under root are skipped, so the menu holds only entries it can press; a
    // separator follows the first entry found.
    const char *const buttons[] = {"OCchcheckBox", "lastChanpushButton", "nextChanpushButton",
                                   "insertChanpushButton", "delChanpushButton"};
    for (const char *name : buttons) {
        auto *button = root->findChild<QAbstractButton *>(QLatin1String(name));
        if (!button)
            continue;
        QAction *action = addAction(button->text());
        action->setObjectName(QLatin1String(name) + QStringLiteral("Action"));
        action->setCheckable(button->isCheckable());
        // A guarded pointer: once the button is destroyed the entry does nothing, and
        // followButtons skips it.
        QPointer<QAbstractButton> target(button);
        connect(action, &QAction::triggered, button, [target] {
            // A button disabled after the menu opened is not clicked.
            if (target && target->isEnabled())
                target->click();
        });
        m_entries.append({action, target});
        if (m_entries.size() == 1)
            addSeparator();
    }
    connect(this, &QMenu::aboutToShow, this, &ChannelActionsMenu::followButtons);
    table->installEventFilter(this);
}

void ChannelActionsMenu::followButtons()
{
    for (const auto &entry : qAsConst(m_entries)) {
        if (!entry.second)
            continue;
        entry.first->setText(entry.second->text());
        entry.first->setEnabled(entry.second->isEnabled());
        if (entry.first->isCheckable())
            entry.first->setChecked(entry.second->isChecked());
    }
}

void ChannelActionsMenu::openAtCurrentRow()
{
    const QModelIndex current = m_table->currentIndex();
    QRect rect = current.isValid() ? m_table->visualRect(current) : QRect();
    // Without a valid current row the menu opens at the viewport's top-left corner.
    const QPoint local = rect.isValid() ? rect.bottomLeft() : QPoint(0, 0);
    exec(m_table->viewport()->mapToGlobal(local));
}

bool ChannelActionsMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_table)
        return QMenu::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        if (menuEvent->reason() == QContextMenuEvent::Mouse) {
            exec(menuEvent->globalPos());
        } else {
            // The window system turns the menu key into this event and then delivers the key.
            m_menuKeyShown = true;
            openAtCurrentRow();
        }
        return true;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (!menuKey && !shiftF10)
            return false;
        // The key press that follows a menu-key context menu event would open the menu a second
        // time, so it is eaten once and the flag is cleared.
        if (menuKey && m_menuKeyShown) {
            m_menuKeyShown = false;
            return true;
        }
        openAtCurrentRow();
        return true;
    }
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Menu)
            m_menuKeyShown = false;
        return false;
    default:
        return false;
    }
}
