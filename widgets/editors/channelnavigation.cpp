// The channel buttons below the detail editor: previous, next, insert and delete.

#include "editors/channeltab.h"

#include "editors/channelrows.h"
#include "image/channelmoves.h"
#include "image/fieldvaluestore.h"

using namespace ChannelRows;

void ChannelTab::on_lastChanpushButton_clicked()
{
    QTableWidget *table = m_ui.chMsgtableWidget;
    const int row = table->currentRow();
    if (row > kFirstRow)
        table->selectRow(row - 1);
}

void ChannelTab::on_nextChanpushButton_clicked()
{
    QTableWidget *table = m_ui.chMsgtableWidget;
    const int row = table->currentRow();
    if (row >= kFirstRow && row <= kLastRow)
        table->selectRow(qMin(row + 1, kLastRow));
    else
        table->selectRow(0); // the selection handler turns the header row into channel 1
}

void ChannelTab::on_insertChanpushButton_clicked()
{
    QTableWidget *table = m_ui.chMsgtableWidget;
    const int row = table->currentRow();
    const int n = channelOfRow(row);
    if (n == 0)
        return;
    insertEmptyChannel(store(), n);
    refreshChannelTable();
    // The channel that was current moved one row down and stays shown; on the last row it
    // has gone, and the editor shows the emptied row.
    if (row < kLastRow)
        table->selectRow(row + 1);
    else
        showChannelRow(row);
}

void ChannelTab::on_delChanpushButton_clicked()
{
    QTableWidget *table = m_ui.chMsgtableWidget;
    const int row = table->currentRow();
    const int n = channelOfRow(row);
    if (n == 0)
        return;
    deleteChannel(store(), n);
    refreshChannelTable();
    // The selection stays; the row now holds the channel that followed.
    showChannelRow(row);
}
