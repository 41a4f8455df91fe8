#include "window/documentediting.h"

#include "window/filedrops.h"
#include "window/recentfiles.h"
#include "editors/changewatcher.h"
#include "editors/channelbulkcommands.h"
#include "editors/channelfindbar.h"
#include "editors/channeldragdrop.h"
#include "editors/channeltableactions.h"
#include "editors/documenthistory.h"
#include "editors/stepnames.h"
#include "image/changenames.h"
#include "image/frequencyrules.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QUndoStack>

namespace {
constexpr int kFirstChannelRow = 1;
constexpr int kLastChannelRow = 128;
const QString kTitleMark = QStringLiteral("[*]");

// The tab of `tabs` whose page holds the widget; -1 when none does.
int tabOf(const QTabWidget *tabs, const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const int index = tabs->indexOf(const_cast<QWidget *>(w));
        if (index >= 0)
            return index;
    }
    return -1;
}

// The table a cell widget stands in, and its row; row -1 when the widget is in no table.
int tableRowOf(const QWidget *widget)
{
    for (const QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (const auto *table = qobject_cast<const QTableWidget *>(w)) {
            if (widget == table || !table->viewport()->isAncestorOf(widget))
                return -1;
            return table->indexAt(widget->mapTo(table->viewport(), QPoint(1, 1))).row();
        }
    }
    return -1;
}
} // namespace

DocumentEditing::DocumentEditing(QMainWindow *window, FieldValueStore &store, Hooks hooks)
    : QObject(window)
    , m_window(window)
    , m_store(store)
    , m_hooks(std::move(hooks))
    , m_tabs(window->findChild<QTabWidget *>(QStringLiteral("tabWidget")))
    , m_channelTable(window->findChild<QTableWidget *>(QStringLiteral("chMsgtableWidget")))
{
    setObjectName(QStringLiteral("documentEditing"));
    DocumentHistory::Hooks historyHooks;
    historyHooks.capture = [this] { return capture(); };
    historyHooks.load = [this](const FieldValueStore &state) { load(state); };
    historyHooks.show = [this](const EditPlace &place) { showPlace(place); };
    historyHooks.finishEntry = m_hooks.finishEntry;
    m_history = new DocumentHistory(historyHooks, this);
    connect(m_history, &DocumentHistory::modifiedChanged, this, &DocumentEditing::updateTitle);

    // Several channels can be selected; the editor shows the current one.
    m_channelTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ChannelTableActions::Hooks actionHooks;
    actionHooks.settle = [this] { m_history->settle(); };
    actionHooks.changed = [this](const EditPlace &at) {
        EditPlace place = at;
        place.tab = tabOf(m_tabs, m_channelTable);
        m_history->recordCommand(place);
    };
    actionHooks.refresh = m_hooks.refreshChannels;
    actionHooks.bands = m_hooks.bands;
    actionHooks.report = m_hooks.showReport;
    m_channelActions = new ChannelTableActions(m_channelTable, m_store, actionHooks, this);
    m_bulkCommands = new ChannelBulkCommands(m_channelTable, m_channelActions, m_store, actionHooks, this);
    connect(m_tabs, &QTabWidget::currentChanged, this, &DocumentEditing::followTab);

    buildEditMenu();
    buildChannelMenu();
    buildRecentFiles();

    auto *drops = new FileDrops(
        window, [this](const QString &file) { openDropped(file); },
        [this](const QString &file) {
            // A dropped channel list comes unasked, so unsaved changes are offered for saving
            // first, as before opening a dropped image; the import itself can be undone.
            if (!mayDiscardChanges())
                return;
            m_hooks.importCsv(file);
            EditPlace place = placeOf(nullptr);
            place.name = [] { return ChangeNames::importChannels(); };
            m_history->checkNow(place);
        },
        this);
    new ChannelDragDrop(
        m_channelTable, m_channelActions, [drops](const QMimeData *data) { return drops->accepts(data); },
        [drops](const QMimeData *data) { drops->drop(data); }, this);

    auto *watcher = new ChangeWatcher(
        m_history, [this](QObject *source) { return placeOf(source); }, this);
    watcher->watchWidgets(m_tabs);
    if (auto *import = window->findChild<QAction *>(QStringLiteral("actionImportChannels")))
        watcher->watchAction(import);

    watchLineEditKeys();
    // A button's change is named after the channel current when it was pressed: Insert
    // moves the selection down with the channel it pushes on.
    if (QWidget *channelPage = m_tabs->widget(tabOf(m_tabs, m_channelTable))) {
        for (QAbstractButton *button : channelPage->findChildren<QAbstractButton *>())
            connect(button, &QAbstractButton::pressed, this, [this] { m_pressedRow = m_channelTable->currentRow(); });
    }
    m_channelTable->installEventFilter(this);
    window->installEventFilter(this);

    // Made after the change watcher: typing a text to find changes nothing.
    m_findBar = new ChannelFindBar(m_channelTable, m_store);
    m_editMenu->addSeparator();
    m_editMenu->addActions(m_findBar->menuActions());
    followTab();

    m_history->startFresh();
    updateTitle();
}

void DocumentEditing::followTab()
{
    // The channel commands act on the channel table's selection: only while its tab shows.
    const bool shown = m_tabs->currentIndex() == tabOf(m_tabs, m_channelTable);
    m_channelActions->setTableShown(shown);
    m_bulkCommands->setTableShown(shown);
    if (m_findBar)
        m_findBar->setTableShown(shown);
}

// ---- Document ----

FieldValueStore DocumentEditing::capture()
{
    // The encoders run into the live store, which gets its old values back at once: taking
    // a capture never changes what a save or a write later rebuilds from.
    const FieldValueStore live = m_store;
    m_hooks.encodeEditors();
    FieldValueStore captured = m_store;
    m_store = live;
    return captured;
}

void DocumentEditing::load(const FieldValueStore &state)
{
    m_store = state;
    m_hooks.fillEditors();
}

EditPlace DocumentEditing::placeOf(QObject *source) const
{
    EditPlace place;
    place.tab = m_tabs->currentIndex();
    if (auto *widget = qobject_cast<QWidget *>(source)) {
        const int tab = tabOf(m_tabs, widget);
        if (tab >= 0)
            place.tab = tab;
        place.row = tableRowOf(widget);
    }
    if (place.row < 0 && place.tab == tabOf(m_tabs, m_channelTable))
        place.row = m_channelTable->currentRow();
    const bool pressed = qobject_cast<QAbstractButton *>(source) && m_pressedRow >= kFirstChannelRow;
    place.name = stepNameOf(source, pressed ? m_pressedRow : place.row);
    return place;
}

void DocumentEditing::showPlace(const EditPlace &place)
{
    if (place.tab >= 0 && place.tab < m_tabs->count())
        m_tabs->setCurrentIndex(place.tab);
    if (place.tab == tabOf(m_tabs, m_channelTable)) {
        if (place.row >= kFirstChannelRow && place.row <= kLastChannelRow)
            m_channelTable->setCurrentCell(place.row, 1,
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_hooks.refreshChannels();
        return;
    }
    if (place.row < 0)
        return;
    if (QWidget *page = m_tabs->widget(place.tab)) {
        for (QTableWidget *table : page->findChildren<QTableWidget *>()) {
            if (place.row < table->rowCount())
                table->scrollTo(table->model()->index(place.row, 1));
        }
    }
}

// ---- Commands of the window ----

bool DocumentEditing::mayDiscardChanges()
{
    m_history->settle();
    if (!m_history->isModified())
        return true;
    switch (m_answerer ? m_answerer() : askSaveChanges()) {
    case Answer::Discard:
        emit changesDiscarded();
        return true;
    case Answer::Cancel:
        return false;
    case Answer::Save:
        break;
    }
    m_hooks.saveAs();
    // A cancelled or failed save leaves the changes unsaved: the command does not go on.
    return !m_history->isModified();
}

DocumentEditing::Answer DocumentEditing::askSaveChanges()
{
    QMessageBox box(QMessageBox::Question, m_window->windowTitle().remove(kTitleMark), tr("保存修改吗？"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_window);
    box.setObjectName(QStringLiteral("saveChangesBox"));
    box.setInformativeText(tr("自上次新建、打开、读取、保存或写入以来，数据已被修改。"));
    box.button(QMessageBox::Save)->setText(tr("保存(&S)"));
    box.button(QMessageBox::Discard)->setText(tr("不保存(&D)"));
    box.button(QMessageBox::Cancel)->setText(tr("取消"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}

void DocumentEditing::documentReplaced()
{
    m_history->startFresh();
    updateTitle();
}

void DocumentEditing::documentWritten()
{
    m_history->markSaved();
    updateTitle();
}

void DocumentEditing::imageFileOpened(const QString &fileName)
{
    documentReplaced();
    m_recent->add(fileName);
}

void DocumentEditing::imageFileSaved(const QString &fileName)
{
    m_history->markSaved();
    updateTitle();
    m_recent->add(fileName);
}

void DocumentEditing::loadAsChange(const ImageList &lines, std::function<QString()> name)
{
    m_history->settle();
    // As Open loads a file, but the history goes on: the change can be undone and saved.
    decodeImage(lines, m_store);
    m_hooks.fillEditors();
    EditPlace place = placeOf(nullptr);
    place.name = std::move(name);
    m_history->recordCommand(place);
}

void DocumentEditing::openRecent(const QString &fileName)
{
    if (!QFileInfo(fileName).isFile()) {
        QMessageBox::warning(m_window, tr("最近的文件"),
                             tr("文件“%1”已不存在，已从列表中删除。").arg(QDir::toNativeSeparators(fileName)));
        m_recent->remove(fileName);
        return;
    }
    if (mayDiscardChanges())
        m_hooks.openImage(fileName);
}

void DocumentEditing::openDropped(const QString &fileName)
{
    if (mayDiscardChanges())
        m_hooks.openImage(fileName);
}

// ---- Menus ----

void DocumentEditing::buildEditMenu()
{
    QMenuBar *bar = m_window->menuBar();
    m_editMenu = new QMenu(bar);
    m_editMenu->setObjectName(QStringLiteral("menu_Edit"));
    m_undo = new QAction(m_window);
    m_undo->setObjectName(QStringLiteral("actionUndo"));
    m_undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m_redo = new QAction(m_window);
    m_redo->setObjectName(QStringLiteral("actionRedo"));
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_undo->setEnabled(false);
    m_redo->setEnabled(false);
    connect(m_history->stack(), &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(m_history->stack(), &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    connect(m_history->stack(), &QUndoStack::indexChanged, this, &DocumentEditing::updateUndoTexts);
    connect(m_undo, &QAction::triggered, m_history, &DocumentHistory::undo);
    connect(m_redo, &QAction::triggered, m_history, &DocumentHistory::redo);
    m_editMenu->addAction(m_undo);
    m_editMenu->addAction(m_redo);
    m_editMenu->addSeparator();
    m_editMenu->addActions(m_channelActions->menuActions());
    m_editMenu->addSeparator();
    m_editMenu->addActions(m_bulkCommands->menuActions());

    // Right after the File menu.
    QAction *before = nullptr;
    if (auto *file = m_window->findChild<QMenu *>(QStringLiteral("menu_F"))) {
        const QList<QAction *> menus = bar->actions();
        before = menus.value(menus.indexOf(file->menuAction()) + 1);
    }
    bar->insertMenu(before, m_editMenu);
    retranslate();
}

void DocumentEditing::buildChannelMenu()
{
    // A context menu the table has already (the channel actions of the buttons) takes the
    // clipboard commands too; otherwise the table gets a menu of its own.
    if (auto *existing = m_channelTable->findChild<QMenu *>(QStringLiteral("channelActionsMenu"))) {
        existing->addSeparator();
        existing->addActions(m_channelActions->menuActions());
        existing->addSeparator();
        existing->addActions(m_bulkCommands->menuActions());
        m_channelMenu = existing;
        return;
    }
    m_channelMenu = new QMenu(m_channelTable);
    m_channelMenu->setObjectName(QStringLiteral("channelContextMenu"));
    m_channelMenu->addActions(m_channelActions->menuActions());
    m_channelMenu->addSeparator();
    m_channelMenu->addActions(m_bulkCommands->menuActions());
    m_channelTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_channelTable, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        m_channelMenu->popup(m_channelTable->viewport()->mapToGlobal(pos));
    });
}

void DocumentEditing::buildRecentFiles()
{
    m_recent = new RecentFiles(m_window, this);
    connect(m_recent, &RecentFiles::openRequested, this, &DocumentEditing::openRecent);
    auto *file = m_window->findChild<QMenu *>(QStringLiteral("menu_F"));
    auto *open = m_window->findChild<QAction *>(QStringLiteral("action_O"));
    if (!file)
        return;
    const QList<QAction *> items = file->actions();
    file->insertMenu(items.value(items.indexOf(open) + 1), m_recent->menu());
}

void DocumentEditing::retranslate()
{
    m_editMenu->setTitle(tr("编辑(&E)"));
    updateUndoTexts();
    m_channelActions->retranslate();
    m_bulkCommands->retranslate();
    if (m_findBar)
        m_findBar->retranslate();
    if (m_recent)
        m_recent->retranslate();
    updateTitle();
}

// ---- Title and keys ----

void DocumentEditing::updateUndoTexts()
{
    // The commands say which step they take back or make again ("Undo Clear Channels 5–6").
    const auto escaped = [](QString name) { return name.replace(QLatin1Char('&'), QStringLiteral("&&")); };
    const QString undo = m_history->undoName();
    const QString redo = m_history->redoName();
    m_undo->setText(undo.isEmpty() ? tr("撤销(&U)") : tr("撤销 %1(&U)").arg(escaped(undo)));
    m_redo->setText(redo.isEmpty() ? tr("重做(&R)") : tr("重做 %1(&R)").arg(escaped(redo)));
}

void DocumentEditing::updateTitle()
{
    // Exactly the program's title while nothing is unsaved; the mark shows otherwise.
    const bool modified = m_history->isModified();
    QString title = m_window->windowTitle();
    title.remove(kTitleMark);
    m_settingTitle = true;
    m_window->setWindowTitle(modified ? title + kTitleMark : title);
    m_window->setWindowModified(modified);
    m_settingTitle = false;
}

void DocumentEditing::watchLineEditKeys()
{
    for (QLineEdit *edit : m_window->findChildren<QLineEdit *>()) {
        edit->installEventFilter(this);
        // A finished entry is the image's change now: the next Ctrl+Z undoes it as a whole.
        connect(edit, &QLineEdit::editingFinished, edit, [edit] { edit->setModified(false); });
    }
}

bool DocumentEditing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // A title set elsewhere (the language switch) keeps the unsaved mark.
        if (event->type() == QEvent::WindowTitleChange && !m_settingTitle && m_history->isModified()
            && !m_window->windowTitle().contains(kTitleMark))
            updateTitle();
        return false;
    }
    if (watched == m_channelTable) {
        // With several rows selectable the table would take Ctrl+A as Select All; Ctrl+A
        // is Save As.
        if (event->type() == QEvent::ShortcutOverride
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll)) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // A field takes Ctrl+Z and Ctrl+Y for its own typing while an entry is under way;
        // once it is finished (or there is nothing to undo in the field) the keys undo and
        // redo changes of the image.
        auto *edit = qobject_cast<QLineEdit *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        const bool typing = edit && edit->isModified();
        if (edit && ((key->matches(QKeySequence::Undo) && (!typing || !edit->isUndoAvailable()))
                     || (key->matches(QKeySequence::Redo) && (!typing || !edit->isRedoAvailable())))) {
            event->ignore();
            return true;
        }
    }
    return false;
}
