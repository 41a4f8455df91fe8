/*
 * Filters the table viewport's events to run drag and drop by hand. A plain left press on a
 * channel row arms a drag, and a move past the start distance drags the selected channels as
 * clipboard data tagged with this table. On a drop, files go to the file callbacks, data tagged by
 * this table moves its channels, and other clipboard or text data is pasted at the drop point.
 */
#include "editors/channeldragdrop.h"

#include "editors/channeltableactions.h"
#include "formats/channelclipboard.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>

namespace {
// Row 0 is not a channel: points on it drop before channel 1.
constexpr int kFirstRow = 1;
constexpr int kLastRow = 128;

// Identifies this table among all tables of all running programs.
QByteArray tableTag(const QTableWidget *table)
{
    // Built from the process id and the table's address in hex, because the address alone could
    // repeat in another process.
    return QByteArray::number(QCoreApplication::applicationPid()) + ':'
        + QByteArray::number(quintptr(table), 16);
}
} // namespace

ChannelDragDrop::ChannelDragDrop(QTableWidget *table, ChannelTableActions *actions,
                                 std::function<bool(const QMimeData *)> acceptsFiles,
                                 std::function<void(const QMimeData *)> dropFiles, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_actions(actions)
    , m_acceptsFiles(std::move(acceptsFiles))
    , m_dropFiles(std::move(dropFiles))
{
    // With dragging on, a press on a selected row keeps the selection until the release,
    // so several selected rows can be dragged; the drag itself is started here.
    table->setDragEnabled(true);
    table->setAcceptDrops(true);
    table->viewport()->setAcceptDrops(true);
    m_viewport = table->viewport();
    m_viewport->installEventFilter(this);
}

QString ChannelDragDrop::moveMimeType()
{
    return QStringLiteral("application/x-kq83-channel-move");
}

int ChannelDragDrop::dropTarget(const QPoint &pos) const
{
    const int row = m_table->rowAt(pos.y());
    if (row < 0)
        return kLastRow + 1; // below the last row
    if (row < kFirstRow)
        return kFirstRow;
    // The upper half of a row drops before it, the lower half after it.
    const int top = m_table->rowViewportPosition(row);
    // E.g. a row at y 200 with height 20: a drop at y 205 goes before that row, and a drop at y
    // 212 goes before the row after it.
    return pos.y() - top < m_table->rowHeight(row) / 2 ? row : row + 1;
}

QList<int> ChannelDragDrop::ownChannels(const QMimeData *data) const
{
    QList<int> channels;
    if (!data || !data->hasFormat(moveMimeType()))
        return channels;
    const QList<QByteArray> parts = data->data(moveMimeType()).split(' ');
    // Data from another table or another process carries another tag and yields no channels, so it
    // is pasted instead of moved.
    if (parts.isEmpty() || parts.first() != tableTag(m_table))
        return channels;
    for (int i = 1; i < parts.size(); ++i) {
        bool ok = false;
        const int n = parts.at(i).toInt(&ok);
        if (ok && n >= kFirstRow && n <= kLastRow)
            channels.append(n);
    }
    return channels;
}

QMimeData *ChannelDragDrop::dragMimeData(const QList<int> &channels) const
{
    QMimeData *data = m_actions->mimeDataFor(channels);
    QByteArray move = tableTag(m_table);
    for (int n : channels)
        move += ' ' + QByteArray::number(n);
    data->setData(moveMimeType(), move);
    return data;
}

void ChannelDragDrop::startDrag()
{
    const QList<int> channels = m_actions->selectedChannels();
    if (channels.isEmpty())
        return;
    QMimeData *data = dragMimeData(channels);
    auto *drag = new QDrag(m_table);
    drag->setMimeData(data);
    // The result of exec is not used; a move within this table is carried out by handleDrop.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

bool ChannelDragDrop::handleDrop(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Files are checked first, so a drag carrying both files and channels opens the files.
    if (m_acceptsFiles && m_acceptsFiles(data)) {
        event->acceptProposedAction();
        m_dropFiles(data);
        return true;
    }
    const int before = dropTarget(event->position().toPoint());
    const QList<int> own = ownChannels(data);
    if (!own.isEmpty()) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        m_actions->moveChannelsTo(own, before);
        return true;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Pasting starts at channel 128 at the latest, so a drop below the rows pastes at the last
    // channel.
    m_actions->pasteMimeData(data, qMin(before, kLastRow));
    return true;
}

bool ChannelDragDrop::eventFilter(QObject *watched, QEvent *event)
{
    // Compared with the pointer kept at the start: the table may be half destroyed here.
    if (watched != m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int row = m_table->rowAt(mouse->position().toPoint().y());
        // The press selects its row (or keeps a selection it lies in); moving on drags the
        // selection. The view never starts a drag of its own.
        m_mayDrag = mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier && row >= kFirstRow;
        m_pressPos = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton)) {
            m_mayDrag = false;
            return false;
        }
        if (!m_mayDrag)
            return false;
        if ((mouse->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_mayDrag = false;
        startDrag();
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_mayDrag = false;
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        const QMimeData *data = drag->mimeData();
        const bool files = m_acceptsFiles && m_acceptsFiles(data);
        // The same order as handleDrop: files and own channels first, then clipboard channels or
        // text; anything else is refused.
        if (files || !ownChannels(data).isEmpty()) {
            drag->setDropAction(files ? Qt::CopyAction : Qt::MoveAction);
            drag->accept();
        } else if (data->hasFormat(ChannelClipboard::mimeType()) || data->hasText()) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop:
        return handleDrop(static_cast<QDropEvent *>(event));
    default:
        return false;
    }
}
