#pragma once
// Commands that set many channels at once: Edit Selected Channels (chosen fields on every
// selected channel in use) and Fill Channels (a run of channels from the current row).
// Each opens its dialog without blocking, changes the store when it is confirmed, and the
// change is one undo step named after the channels.

#include "editors/channeltableactions.h"

#include <QObject>

class BulkEditDialog;
class FieldValueStore;
class QAction;
class QTableWidget;
namespace ChannelFill {
struct Plan;
}

class ChannelBulkCommands : public QObject
{
    Q_OBJECT

public:
    // Works on the table's selection (through `actions`) with the hooks of the channel
    // commands: settle, record a change, refresh, band limits, report.
    ChannelBulkCommands(QTableWidget *table, ChannelTableActions *actions, FieldValueStore &store,
                        ChannelTableActions::Hooks hooks, QObject *parent = nullptr);

    // The commands in menu order, for the Edit menu and the table's menu.
    QList<QAction *> menuActions() const;
    void retranslate();
    // Offered only while the channel table can be seen, as the other channel commands.
    void setTableShown(bool shown);

    QAction *editAction() const { return m_edit; }
    QAction *fillAction() const { return m_fill; }

private:
    void editSelected();
    void fill();
    void applyEdit(const BulkEditDialog &dialog, const QList<int> &channels, const QList<int> &selection);
    void confirmFill(const ChannelFill::Plan &plan);
    void applyFill(const ChannelFill::Plan &plan);
    // The table follows the store, the channels are selected (the first current) and the
    // change is recorded under the name given.
    void finish(const QList<int> &channels, const std::function<QString()> &name);
    void updateEnabled();

    QTableWidget *m_table;
    ChannelTableActions *m_actions;
    FieldValueStore &m_store;
    ChannelTableActions::Hooks m_hooks;
    QAction *m_edit;
    QAction *m_fill;
    QAction *m_separator;
    bool m_tableShown = true;
};
