#pragma once
// Files dropped on the main window: an image file is opened, a ".csv" file is imported as
// a channel list. Only the first local file of a drop is taken.

#include <QObject>
#include <functional>

class QMimeData;
class QWidget;

class FileDrops : public QObject
{
    Q_OBJECT

public:
    // `open` opens an image file (through the unsaved-changes question), `import` imports
    // a CSV channel list (also through the question).
    FileDrops(QWidget *window, std::function<void(const QString &)> open,
              std::function<void(const QString &)> import, QObject *parent = nullptr);

    // The local file a drop carries; empty when it carries none.
    static QString droppedFile(const QMimeData *data);
    // True when the drop carries a local file.
    bool accepts(const QMimeData *data) const;
    // Opens or imports the file the drop carries.
    void drop(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<void(const QString &)> m_open;
    std::function<void(const QString &)> m_import;
};
