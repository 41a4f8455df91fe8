/*
 * Builds the channel table's cut, copy, paste, clear, move and sort commands as actions and runs
 * them against the field value store, where table row r is channel r. Each command calls the
 * settle hook first, then reads the selected channels and changes the store through ChannelOrder
 * or ChannelClipboard. It then hands the affected channels to finish, which refreshes the view
 * through the hooks, reselects those rows, reports an edit place and updates which actions are
 * enabled. Enabled states follow the table selection, the clipboard and setTableShown. While the
 * table is marked hidden, no command runs.
 */
#include "editors/channeltableactions.h"

#include "image/changenames.h"
#include "image/channelorder.h"
#include "image/fieldvaluestore.h"
#include "image/frequencyrules.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>

namespace {
// Rows 1..128 hold channels 1..128; row 0 is the table's header row, so a current row below
// kFirstRow names no channel.
constexpr int kFirstRow = 1;
constexpr int kLastRow = 128;
} // namespace

ChannelTableActions::ChannelTableActions(QTableWidget *table, FieldValueStore &store, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_store(store)
    , m_hooks(std::move(hooks))
{
    // Cut, copy and paste each take two key sequences, and clear takes one. Every keyed action is
    // added to the table by newAction.
    m_cut = newAction("actionCutChannels", {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
                      &ChannelTableActions::cut);
    m_copy = newAction("actionCopyChannels",
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
                       &ChannelTableActions::copy);
    m_paste = newAction("actionPasteChannels",
                        {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                        &ChannelTableActions::paste);
    m_clear = newAction("actionClearChannels", {QKeySequence(Qt::Key_Delete)}, &ChannelTableActions::clearChannels);
    m_up = newAction("actionMoveChannelsUp", {QKeySequence(Qt::ALT | Qt::Key_Up)}, &ChannelTableActions::moveUp);
    m_down = newAction("actionMoveChannelsDown", {QKeySequence(Qt::ALT | Qt::Key_Down)}, &ChannelTableActions::moveDown);
    // The four sort commands get no keys, so newAction does not add them to the table; they are
    // reached only through m_sortMenu.
    m_sortSelectionFrequency = newAction("actionSortSelectionByFrequency", {}, &ChannelTableActions::sortSelectionByFrequency);
    m_sortSelectionName = newAction("actionSortSelectionByName", {}, &ChannelTableActions::sortSelectionByName);
    m_sortAllFrequency = newAction("actionSortAllByFrequency", {}, &ChannelTableActions::sortAllByFrequency);
    m_sortAllName = newAction("actionSortAllByName", {}, &ChannelTableActions::sortAllByName);

    // The sort menu is handed out by menuActions as a single entry, its menuAction, placed after
    // the second separator.
    m_sortMenu = new QMenu(table);
    m_sortMenu->setObjectName(QStringLiteral("menuSortChannels"));
    m_sortMenu->addAction(m_sortSelectionFrequency);
    m_sortMenu->addAction(m_sortSelectionName);
    m_sortMenu->addSeparator();
    m_sortMenu->addAction(m_sortAllFrequency);
    m_sortMenu->addAction(m_sortAllName);
    // Separator actions let menuActions return one flat list that a caller can add to a menu in
    // order.
    m_separator1 = new QAction(this);
    m_separator1->setSeparator(true);
    m_separator2 = new QAction(this);
    m_separator2->setSeparator(true);

    // Enabled states follow both signals: after a copy elsewhere fills the clipboard, paste
    // becomes enabled without any click on the table.
    connect(table, &QTableWidget::itemSelectionChanged, this, &ChannelTableActions::updateEnabled);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &ChannelTableActions::updateEnabled);
    retranslate();
    updateEnabled();
}

// Creates an action owned by this object, named for lookup, with its keys and the member function
// a trigger runs.
QAction *ChannelTableActions::newAction(const char *objectName, const QList<QKeySequence> &keys,
                                        void (ChannelTableActions::*run)())
{
    auto *action = new QAction(this);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcuts(keys);
    // Only while the table has the focus: a field keeps its own keys.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Shortcuts of a QAction work only when the action is added to a widget, so only actions that
    // have keys are added to the table.
    if (!keys.isEmpty())
        m_table->addAction(action);
    // A trigger that reaches a command while the table is hidden (a menu opened before the
    // tab changed) does nothing: the selection it would act on cannot be seen.
    connect(action, &QAction::triggered, this, [this, run] {
        if (m_tableShown)
            (this->*run)();
    });
    return action;
}

QList<QAction *> ChannelTableActions::menuActions() const
{
    return {m_cut, m_copy, m_paste, m_clear, m_separator1, m_up, m_down, m_separator2, m_sortMenu->menuAction()};
}

void ChannelTableActions::retranslate()
{
    m_cut->setText(tr("剪切信道(&T)"));
    m_copy->setText(tr("复制信道(&C)"));
    m_paste->setText(tr("粘贴信道(&P)"));
    m_clear->setText(tr("清除信道(&L)"));
    m_up->setText(tr("信道上移(&U)"));
    m_down->setText(tr("信道下移(&D)"));
    m_sortMenu->setTitle(tr("信道排序(&S)"));
    m_sortSelectionFrequency->setText(tr("所选信道按接收频率排序"));
    m_sortSelectionName->setText(tr("所选信道按名称排序"));
    m_sortAllFrequency->setText(tr("全部信道按接收频率排序"));
    m_sortAllName->setText(tr("全部信道按名称排序"));
}

// Channels are the selected rows' numbers, or the current row alone when nothing is selected. The
// list goes through ChannelOrder::normalised before any command uses it.
QList<int> ChannelTableActions::selectedChannels() const
{
    QList<int> channels;
    if (QItemSelectionModel *selection = m_table->selectionModel()) {
        for (const QModelIndex &index : selection->selectedRows())
            channels.append(index.row());
    }
    // A current row without a selection (after a click that only moved the cursor) counts.
    if (channels.isEmpty() && m_table->currentRow() >= kFirstRow)
        channels.append(m_table->currentRow());
    return ChannelOrder::normalised(channels);
}

void ChannelTableActions::setTableShown(bool shown)
{
    m_tableShown = shown;
    updateEnabled();
}

void ChannelTableActions::updateEnabled()
{
    // Example: rows 1 and 5 selected gives move up disabled (first is 1), move down enabled (last
    // is 5) and sort-selection enabled (two channels). While hidden, the list is empty, so
    // everything but paste checks is off.
    const QList<int> channels = m_tableShown ? selectedChannels() : QList<int>();
    const bool any = !channels.isEmpty();
    m_cut->setEnabled(any);
    m_copy->setEnabled(any);
    m_clear->setEnabled(any);
    m_up->setEnabled(any && channels.first() > kFirstRow);
    m_down->setEnabled(any && channels.last() < kLastRow);
    m_sortSelectionFrequency->setEnabled(channels.size() > 1);
    m_sortSelectionName->setEnabled(channels.size() > 1);
    m_sortAllFrequency->setEnabled(m_tableShown);
    m_sortAllName->setEnabled(m_tableShown);
    m_sortMenu->menuAction()->setEnabled(m_tableShown);
    // Paste needs either this program's own format or plain text, the same two formats
    // pasteMimeData tries.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    m_paste->setEnabled(m_tableShown && data
                        && (data->hasFormat(ChannelClipboard::mimeType()) || data->hasText()));
}

// The clipboard carries CSV text for other programs and the program's own format for pasting back
// here; the caller takes ownership of the returned object.
QMimeData *ChannelTableActions::mimeDataFor(const QList<int> &channels) const
{
    auto *data = new QMimeData;
    data->setText(ChannelClipboard::csvText(m_store, channels));
    data->setData(ChannelClipboard::mimeType(), ChannelClipboard::data(m_store, channels));
    return data;
}

void ChannelTableActions::copy()
{
    // The settle hook runs before the selection or store is read, so the commands see the store as
    // the editor leaves it.
    m_hooks.settle();
    const QList<int> channels = selectedChannels();
    if (!channels.isEmpty())
        QApplication::clipboard()->setMimeData(mimeDataFor(channels));
}

void ChannelTableActions::cut()
{
    m_hooks.settle();
    const QList<int> channels = selectedChannels();
    if (channels.isEmpty())
        return;
    // The clipboard is filled before the clear, so it holds the channels' values as they were.
    QApplication::clipboard()->setMimeData(mimeDataFor(channels));
    ChannelOrder::clear(m_store, channels);
    // The change name is passed as a function, so its text is built only when the hooks ask for
    // it.
    finish(channels, [channels] { return ChangeNames::cutChannels(channels); });
}

void ChannelTableActions::clearChannels()
{
    m_hooks.settle();
    const QList<int> channels = selectedChannels();
    if (channels.isEmpty())
        return;
    ChannelOrder::clear(m_store, channels);
    finish(channels, [channels] { return ChangeNames::clearChannels(channels); });
}

void ChannelTableActions::paste()
{
    m_hooks.settle();
    const QList<int> channels = selectedChannels();
    // Paste target: the current row when it is a channel row, else the first selected channel,
    // else channel 1.
    const int first = m_table->currentRow() >= kFirstRow ? m_table->currentRow()
                                                          : (channels.isEmpty() ? kFirstRow : channels.first());
    pasteMimeData(QApplication::clipboard()->mimeData(), first);
}

bool ChannelTableActions::pasteMimeData(const QMimeData *data, int firstChannel)
{
    // A null mime data or a start outside 1..128 pastes nothing and shows no report.
    if (!data || firstChannel < kFirstRow || firstChannel > kLastRow)
        return false;
    const BandLimits bands = m_hooks.bands();
    ChannelClipboard::PasteResult result;
    bool fromText = false;
    // The program's own format is tried first; text is tried only when that attempt did not end
    // with an ok report.
    if (data->hasFormat(ChannelClipboard::mimeType())) {
        result = ChannelClipboard::pasteData(data->data(ChannelClipboard::mimeType()), m_store, firstChannel, bands);
    }
    if (!result.report.ok && data->hasText()) {
        result = ChannelClipboard::pasteText(data->text(), m_store, firstChannel, bands);
        fromText = true;
    }
    // Only a paste that imported at least one channel is recorded as a change; a failed paste
    // still reaches reportPaste.
    if (result.report.ok && !result.report.imported.isEmpty()) {
        const QList<int> pasted = result.report.imported;
        finish(pasted, [pasted] { return ChangeNames::pasteChannels(pasted); });
    }
    reportPaste(result, fromText);
    return result.report.ok;
}

void ChannelTableActions::reportPaste(const ChannelClipboard::PasteResult &result, bool fromText)
{
    const CsvImportReport &report = result.report;
    // Channels copied in this program paste quietly unless something was left out.
    if (!fromText && report.ok && report.skippedCount() == 0 && result.cutOff == 0)
        return;
    QString summary;
    if (!report.ok) {
        summary = tr("剪贴板中没有可粘贴的信道。") + QLatin1Char('\n') + report.error;
    } else {
        summary = report.summary();
        // cutOff counts channels that did not fit before channel 128; the notice heads both the
        // summary and the detail lines.
        if (result.cutOff > 0)
            summary = tr("粘贴到第 128 信道为止：%n 个信道未粘贴。", nullptr, result.cutOff) + QLatin1Char('\n') + summary;
    }
    QStringList lines = report.lines();
    if (result.cutOff > 0)
        lines.prepend(tr("粘贴到第 128 信道为止：%n 个信道未粘贴。", nullptr, result.cutOff));
    m_hooks.report(tr("粘贴信道"), summary, lines);
}

void ChannelTableActions::moveUp()
{
    moveBy(-1);
}

void ChannelTableActions::moveDown()
{
    moveBy(1);
}

void ChannelTableActions::moveBy(int delta)
{
    m_hooks.settle();
    const QList<int> channels = selectedChannels();
    const QList<int> moved = ChannelOrder::moveBy(m_store, channels, delta);
    // Moved positions equal to the input mean nothing moved, for example moving up a selection
    // that starts at channel 1, so no change is recorded.
    if (moved != channels)
        finish(moved, [moved] { return ChangeNames::moveChannels(moved); });
}

void ChannelTableActions::moveChannelsTo(const QList<int> &channels, int before)
{
    m_hooks.settle();
    // The list comes from the caller rather than the selection, so it is normalised here to reject
    // one that names no channel.
    if (ChannelOrder::normalised(channels).isEmpty())
        return;
    const QList<int> moved = ChannelOrder::moveTo(m_store, channels, before);
    finish(moved, [moved] { return ChangeNames::moveChannels(moved); });
}

void ChannelTableActions::sortSelectionByFrequency()
{
    // These two commands sort only the selected channels; the enabled state allows them once at
    // least two channels are selected.
    sortChannels(selectedChannels(), false);
}

void ChannelTableActions::sortSelectionByName()
{
    sortChannels(selectedChannels(), true);
}

void ChannelTableActions::sortAllByFrequency()
{
    QList<int> all;
    for (int n = kFirstRow; n <= kLastRow; ++n)
        all.append(n);
    sortChannels(all, false);
}

void ChannelTableActions::sortAllByName()
{
    QList<int> all;
    for (int n = kFirstRow; n <= kLastRow; ++n)
        all.append(n);
    sortChannels(all, true);
}

void ChannelTableActions::sortChannels(const QList<int> &channels, bool byName)
{
    m_hooks.settle();
    // The selection is read before sorting. finish reselects it when it has more than one channel;
    // otherwise it selects only the first channel of the sorted range, for example channel 1 after
    // a full sort with a single row selected.
    const QList<int> selection = selectedChannels();
    if (ChannelOrder::sort(m_store, channels,
                           byName ? ChannelOrder::SortKey::Name : ChannelOrder::SortKey::ReceiveFrequency))
        finish(selection.size() > 1 ? selection : channels.mid(0, 1),
               [channels, byName] { return ChangeNames::sortChannels(channels, byName); });
}

void ChannelTableActions::finish(const QList<int> &channels, const std::function<QString()> &name)
{
    // The refresh runs first, so the table shows the changed store before rows are reselected. The
    // edit place row is the first affected channel, or the current row when the list is empty.
    m_hooks.refresh();
    selectChannels(channels);
    EditPlace place;
    place.row = channels.isEmpty() ? m_table->currentRow() : channels.first();
    place.name = name;
    m_hooks.changed(place);
    updateEnabled();
}

void ChannelTableActions::selectChannels(const QList<int> &channels)
{
    const QList<int> rows = ChannelOrder::normalised(channels);
    if (rows.isEmpty())
        return;
    QItemSelectionModel *selection = m_table->selectionModel();
    // ClearAndSelect drops the old selection and makes the first row current in column 1. The
    // remaining rows are then added with Select, so only the affected rows stay selected.
    m_table->setCurrentCell(rows.first(), 1, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (int row : rows.mid(1))
        selection->select(m_table->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
