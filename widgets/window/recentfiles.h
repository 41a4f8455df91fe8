#pragma once
// File -> Recent Files: the last eight image files opened or saved, remembered in the
// user's own settings file (not in "./SYS_CONFIG.ini", which keeps its five lines).

#include <QObject>
#include <QStringList>

class QMenu;
class QWidget;

class RecentFiles : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxFiles = 8;

    // The menu is a child of `menuParent`.
    explicit RecentFiles(QWidget *menuParent, QObject *parent = nullptr);

    // The submenu: one entry per file, newest first, then Clear List.
    QMenu *menu() const { return m_menu; }
    // The files, newest first.
    QStringList files() const;
    // Puts a file first in the list (an entry for it further down goes).
    void add(const QString &fileName);
    // Takes a file off the list.
    void remove(const QString &fileName);
    // Re-texts the menu in the current language.
    void retranslate();

signals:
    // The user chose an entry.
    void openRequested(const QString &fileName);

private:
    void store(const QStringList &files);
    void rebuildMenu();

    QMenu *m_menu;
};
