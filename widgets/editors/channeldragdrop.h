#pragma once
// Reordering channels by drag and drop on the channel table: the selected rows are dragged
// (carrying the channels as clipboard data too, so they can be dropped into a spreadsheet
// or another window of the program), and a drop on the table moves them before the row
// under the pointer. Channels dropped from elsewhere are pasted there; files dropped on
// the table go to the window's file drop.

#include <QObject>
#include <QPoint>
#include <functional>

class ChannelTableActions;
class QDropEvent;
class QMimeData;
class QTableWidget;

class ChannelDragDrop : public QObject
{
    Q_OBJECT

public:
    // `acceptsFiles` and `dropFiles` hand dropped files on (to open or import them).
    ChannelDragDrop(QTableWidget *table, ChannelTableActions *actions,
                    std::function<bool(const QMimeData *)> acceptsFiles,
                    std::function<void(const QMimeData *)> dropFiles, QObject *parent = nullptr);

    // The clipboard type that marks a drag started on this table, with its channels.
    static QString moveMimeType();
    // What a drag of the channels carries: the clipboard data and the mark of this table.
    QMimeData *dragMimeData(const QList<int> &channels) const;
    // The channel a drop at a point of the table's viewport goes before (1..129).
    int dropTarget(const QPoint &viewportPos) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startDrag();
    bool handleDrop(QDropEvent *event);
    // The dragged channels when the data came from this table; empty otherwise.
    QList<int> ownChannels(const QMimeData *data) const;

    QTableWidget *m_table;
    QObject *m_viewport;
    ChannelTableActions *m_actions;
    std::function<bool(const QMimeData *)> m_acceptsFiles;
    std::function<void(const QMimeData *)> m_dropFiles;
    QPoint m_pressPos;
    bool m_mayDrag = false;
};
