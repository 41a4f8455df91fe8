/*
 * Keeps a newest-first list of absolute file paths in the per-user INI settings and mirrors it
 * into a submenu. add and remove read the saved list through files(), edit it and pass it to
 * store, which writes and syncs the settings and then rebuilds the menu from what was saved. Each
 * entry emits openRequested with its path, and the clear action empties the list through store.
 */
#include "window/recentfiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {
const QString kKey = QStringLiteral("RecentFiles");

// The per-user settings file of the program (~/.config/kq83/kq83.ini on Linux).
QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kq83"), QStringLiteral("kq83"));
}
} // namespace

RecentFiles::RecentFiles(QWidget *menuParent, QObject *parent)
    : QObject(parent)
    , m_menu(new QMenu(menuParent))
{
    m_menu->setObjectName(QStringLiteral("menuRecentFiles"));
    m_menu->menuAction()->setObjectName(QStringLiteral("actionRecentFiles"));
    retranslate();
}

QStringList RecentFiles::files() const
{
    QStringList files = userSettings().value(kKey).toStringList();
    // Empty strings and anything past MaxFiles are dropped, so a hand-edited settings file cannot
    // grow the menu.
    files.removeAll(QString());
    return files.mid(0, MaxFiles);
}

void RecentFiles::add(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    // Relative names become absolute, so "a.png" and "./a.png" share one entry; with eight
    // entries, a new file pushes the oldest out.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList list = files();
    list.removeAll(path);
    list.prepend(path);
    store(list.mid(0, MaxFiles));
}

void RecentFiles::remove(const QString &fileName)
{
    QStringList list = files();
    // The name is not made absolute here, so it must match the stored path exactly.
    list.removeAll(fileName);
    store(list);
}

void RecentFiles::store(const QStringList &files)
{
    QSettings settings = userSettings();
    settings.setValue(kKey, files);
    settings.sync();
    rebuildMenu();
}

void RecentFiles::retranslate()
{
    m_menu->setTitle(tr("最近的文件(&R)"));
    rebuildMenu();
}

void RecentFiles::rebuildMenu()
{
    m_menu->clear();
    const QStringList list = files();
    for (int i = 0; i < list.size(); ++i) {
        const QString path = list.at(i);
        QString shown = QDir::toNativeSeparators(path);
        // Doubling & keeps a path like "R&D/x.png" from turning a letter into a shortcut key.
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *entry = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        connect(entry, &QAction::triggered, this, [this, path] { emit openRequested(path); });
    }
    if (!list.isEmpty())
        m_menu->addSeparator();
    QAction *clear = m_menu->addAction(tr("清除列表(&C)"));
    clear->setObjectName(QStringLiteral("actionClearRecentFiles"));
    clear->setEnabled(!list.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { store({}); });
}
