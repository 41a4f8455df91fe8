#include "window/keyboardaccess.h"

#include "window/dialogfocus.h"
#include "editors/channelactionsmenu.h"
#include "link/transferengine.h"
#include "link/transferoutcome.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {
// The row of a table whose column-1 cell editor is `editor`; 0 when none.
int editorRow(const QTableWidget *table, const QObject *editor)
{
    for (int row = 1; row < table->rowCount(); ++row) {
        if (table->cellWidget(row, 1) == editor)
            return row;
    }
    return 0;
}

bool isEnterKey(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

KeyboardAccess::KeyboardAccess(QMainWindow *window, TransferEngine *engine)
    : QObject(window)
    , m_window(window)
    , m_tabs(window->findChild<QTabWidget *>(QStringLiteral("tabWidget")))
    , m_channels(window->findChild<QTableWidget *>(QStringLiteral("chMsgtableWidget")))
{
    setObjectName(QStringLiteral("keyboardAccess"));
    // Window-wide, so a table or field that would take Ctrl+Tab for itself does not.
    const std::pair<QKeySequence, int> tabKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1},
    };
    for (const auto &key : tabKeys) {
        auto *shortcut = new QShortcut(key.first, window);
        const int step = key.second;
        connect(shortcut, &QShortcut::activated, this, [this, step] { stepTab(step); });
        // On X11 one key press can match both spellings of Ctrl+Shift+Tab.
        connect(shortcut, &QShortcut::activatedAmbiguously, this, [this, step] { stepTab(step); });
    }
    if (m_tabs) {
        // A tab chosen any other way than on the tab bar itself also puts the focus on its
        // first field; on the tab bar the focus stays for the arrow keys.
        connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
            if (!qobject_cast<QTabBar *>(QApplication::focusWidget()))
                focusFirstField();
        });
    }
    if (m_channels) {
        new ChannelActionsMenu(m_channels, window);
        // Tab leaves the table for the editor beside it; Up and Down choose the channel.
        m_channels->setTabKeyNavigation(false);
        m_channels->installEventFilter(this);
    }
    for (const char *name : {"radiotableWidget", "autoCalltableWidget"}) {
        if (auto *table = window->findChild<QTableWidget *>(QLatin1String(name)))
            setupCellEditors(table);
    }
    if (engine)
        connect(engine, &TransferEngine::finished, this, &KeyboardAccess::transferEnded);
    new DialogFocus(window);
}

void KeyboardAccess::stepTab(int step)
{
    if (!m_tabs || m_tabs->count() == 0 || QApplication::activeModalWidget())
        return;
    const int count = m_tabs->count();
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
    focusFirstField();
}

void KeyboardAccess::focusFirstField()
{
    QWidget *page = m_tabs ? m_tabs->currentWidget() : nullptr;
    if (!page)
        return;
    // The first widget of the page in the tab order that takes the focus.
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy()
            && w->isEnabled() && w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void KeyboardAccess::setupCellEditors(QTableWidget *table)
{
    // Tab leaves the table for its cell editors, row by row, instead of walking its cells.
    table->setTabKeyNavigation(false);
    table->installEventFilter(this);
    QWidget *previous = table;
    for (int row = 1; row < table->rowCount(); ++row) {
        auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(row, 1));
        if (!edit)
            continue;
        QWidget::setTabOrder(previous, edit);
        edit->installEventFilter(this);
        previous = edit;
    }
}

void KeyboardAccess::cellEditorKey(QTableWidget *table, int row, int step)
{
    auto *next = row + step >= 1 ? qobject_cast<QLineEdit *>(table->cellWidget(row + step, 1)) : nullptr;
    if (next)
        next->setFocus(Qt::OtherFocusReason);
}

bool KeyboardAccess::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the channel table, the FM and auto-dial tables and their cell editors.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusIn)
        return false;

    if (watched == m_channels) {
        if (type != QEvent::KeyPress || !isEnterKey(static_cast<QKeyEvent *>(event)))
            return false;
        // Enter edits the channel: an empty row gets a channel as on a double click.
        const int row = m_channels->currentRow();
        if (row < 1)
            return false;
        emit m_channels->doubleClicked(m_channels->model()->index(row, 1));
        if (auto *receive = m_window->findChild<QLineEdit *>(QStringLiteral("recFrqlineEdit"));
            receive && receive->isEnabled())
            receive->setFocus(Qt::OtherFocusReason);
        return true;
    }

    if (auto *table = qobject_cast<QTableWidget *>(watched)) {
        // FM or auto-dial table: Enter goes into the current row's cell editor.
        if (type == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent *>(event))) {
            if (auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(qMax(table->currentRow(), 1), 1))) {
                edit->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
        return false;
    }

    if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
        auto *table = qobject_cast<QTableWidget *>(edit->parentWidget() ? edit->parentWidget()->parentWidget()
                                                                         : nullptr);
        const int row = table ? editorRow(table, edit) : 0;
        if (row == 0)
            return false;
        if (type == QEvent::FocusIn) {
            table->scrollTo(table->model()->index(row, 1));
            return false;
        }
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() != Qt::NoModifier)
            return false;
        // Up and Down stay among the cell editors; at either end the focus stays put.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            cellEditorKey(table, row, key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return false;
}

void KeyboardAccess::transferEnded(const TransferResult &result)
{
    // After a read the channels are what the user checks first.
    if (result.kind != TransferKind::Read || !result.ok() || !m_channels || !m_tabs)
        return;
    for (QWidget *w = m_channels; w; w = w->parentWidget()) {
        const int index = m_tabs->indexOf(w);
        if (index >= 0) {
            m_tabs->setCurrentIndex(index);
            break;
        }
    }
    m_channels->setFocus(Qt::OtherFocusReason);
}
