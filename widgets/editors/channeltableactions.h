#pragma once
// The channel table's editing commands on whole channels: Cut, Copy, Paste and Clear,
// Move Up and Move Down, and Sort by receive frequency or by name (the selected channels,
// or all of them). They work on the selected rows (Shift and Ctrl click select several),
// change the field value store, and let the table and the detail editor follow.
//
// Keys: they act only while the table has the keyboard focus, so no key of a field and no
// menu key of the window (Ctrl+C Chinese, Ctrl+A Save As, Ctrl+E English) is taken.

#include "editors/editplace.h"
#include "formats/channelclipboard.h"

#include <QObject>
#include <functional>

class FieldValueStore;
class QAction;
class QMenu;
class QMimeData;
class QTableWidget;
struct BandLimits;

class ChannelTableActions : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // Finishes a pending entry and records any change, before a command runs.
        std::function<void()> settle;
        // A command changed the store at the place given.
        std::function<void(const EditPlace &)> changed;
        // The table and the detail editor follow the store; the current row is shown again.
        std::function<void()> refresh;
        // The band limits pasted frequencies are checked against.
        std::function<BandLimits()> bands;
        // Shows the report of a paste (title, summary, detail lines).
        std::function<void(const QString &, const QString &, const QStringList &)> report;
    };

    ChannelTableActions(QTableWidget *table, FieldValueStore &store, Hooks hooks, QObject *parent = nullptr);

    // The commands in menu order (separators included), for the Edit menu and the table's menu.
    QList<QAction *> menuActions() const;
    // Re-texts the commands in the current language.
    void retranslate();

    // The commands act on the table's selection, so they are offered only while the table
    // can be seen (its tab is showing); otherwise every one of them is disabled.
    void setTableShown(bool shown);

    // The selected channels, ascending.
    QList<int> selectedChannels() const;

    // The clipboard contents for channels: CSV text and this program's own data.
    QMimeData *mimeDataFor(const QList<int> &channels) const;
    // Pastes clipboard or dropped contents at a channel; false when they hold no channels.
    bool pasteMimeData(const QMimeData *data, int firstChannel);
    // Moves the channels before `before` (1..129), as a drop does.
    void moveChannelsTo(const QList<int> &channels, int before);
    // Selects the channels' rows, the first of them current, and shows it.
    void selectChannels(const QList<int> &channels);

    QAction *cutAction() const { return m_cut; }
    QAction *copyAction() const { return m_copy; }
    QAction *pasteAction() const { return m_paste; }
    QAction *clearAction() const { return m_clear; }
    QAction *moveUpAction() const { return m_up; }
    QAction *moveDownAction() const { return m_down; }
    QAction *sortSelectionByFrequencyAction() const { return m_sortSelectionFrequency; }
    QAction *sortSelectionByNameAction() const { return m_sortSelectionName; }
    QAction *sortAllByFrequencyAction() const { return m_sortAllFrequency; }
    QAction *sortAllByNameAction() const { return m_sortAllName; }

private:
    QAction *newAction(const char *objectName, const QList<QKeySequence> &keys, void (ChannelTableActions::*run)());
    void updateEnabled();

    void cut();
    void copy();
    void paste();
    void clearChannels();
    void moveUp();
    void moveDown();
    void sortSelectionByFrequency();
    void sortSelectionByName();
    void sortAllByFrequency();
    void sortAllByName();
    void sortChannels(const QList<int> &channels, bool byName);
    void moveBy(int delta);
    // The table follows the store, the channels are selected and the change is recorded
    // under the name given.
    void finish(const QList<int> &channels, const std::function<QString()> &name);
    void reportPaste(const ChannelClipboard::PasteResult &result, bool fromText);

    QTableWidget *m_table;
    FieldValueStore &m_store;
    Hooks m_hooks;
    QAction *m_cut;
    QAction *m_copy;
    QAction *m_paste;
    QAction *m_clear;
    QAction *m_up;
    QAction *m_down;
    QAction *m_sortSelectionFrequency;
    QAction *m_sortSelectionName;
    QAction *m_sortAllFrequency;
    QAction *m_sortAllName;
    QMenu *m_sortMenu;
    QAction *m_separator1;
    QAction *m_separator2;
    bool m_tableShown = true;
};
