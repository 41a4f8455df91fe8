/*
 * The window accepts drags carrying a local file and hands the first such file, by its suffix, to
 * the open or import callback. drop() can also be called directly with mime data from elsewhere.
 */
#include "window/filedrops.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

FileDrops::FileDrops(QWidget *window, std::function<void(const QString &)> open,
                     std::function<void(const QString &)> import, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_open(std::move(open))
    , m_import(std::move(import))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

QString FileDrops::droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    // Remote URLs and folders are skipped. The first URL naming an existing file wins, so a folder
    // followed by a file yields the file.
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            return url.toLocalFile();
    }
    return QString();
}

bool FileDrops::accepts(const QMimeData *data) const
{
    return !droppedFile(data).isEmpty();
}

void FileDrops::drop(const QMimeData *data)
{
    const QString file = droppedFile(data);
    if (file.isEmpty())
        return;
    // The drop ends first; questions and reports then come up with the window in front,
    // not while the other program still waits for the drop to finish.
    const bool csv = QFileInfo(file).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    // The timer belongs to this object, so the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this, file, csv] { csv ? m_import(file) : m_open(file); });
}

bool FileDrops::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (accepts(drag->mimeData())) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        // Both outcomes consume the event; ignore() tells the drag source that the window refuses
        // it.
        return true;
    }
    case QEvent::Drop: {
        auto *dropEvent = static_cast<QDropEvent *>(event);
        // A drop with no local file goes on to the window untouched.
        if (!accepts(dropEvent->mimeData()))
            return false;
        dropEvent->setDropAction(Qt::CopyAction);
        dropEvent->accept();
        drop(dropEvent->mimeData());
        return true;
    }
    default:
        return false;
    }
}
