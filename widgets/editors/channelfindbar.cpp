/*
 * A hidden widget placed under the channel table and driven by two actions: Find opens and focuses
 * the line edit, and Find Next steps through the matches. Each text change searches the store and
 * selects all matches at once, with the first one current. The count appears in a label that is
 * also announced. Find Next searches again and moves to the first match below the current row,
 * wrapping to the top. Escape in any of the bar's widgets closes the bar and returns the focus to
 * the table.
 */
#include "editors/channelfindbar.h"
#include "ui_channelfindbar.h"

#include "editors/announcements.h"
#include "image/channelsearch.h"
#include "image/fieldlabels.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QTableWidget>

// Parented to the table's parent so that it can sit in the same layout.
ChannelFindBar::ChannelFindBar(QTableWidget *table, const FieldValueStore &store)
    : QWidget(table->parentWidget())
    , m_ui(new Ui::ChannelFindBar)
    , m_table(table)
    , m_store(store)
    , m_find(new QAction(this))
    , m_next(new QAction(this))
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("channelFindBar"));
    hide();
    // The table and the bar share the table's place in its row: the bar below, as wide as
    // the table.
    if (auto *row = qobject_cast<QBoxLayout *>(table->parentWidget()->layout())) {
        const int index = row->indexOf(table);
        if (index >= 0) {
            // The new column takes the table's stretch, so the split with its neighbours stays the
            // same.
            const int stretch = row->stretch(index);
            row->removeWidget(table);
            auto *column = new QVBoxLayout;
            column->setContentsMargins(0, 0, 0, 0);
            column->addWidget(table);
            column->addWidget(this);
            row->insertLayout(index, column, stretch);
        }
    }
    // Never wider than the table, so the editor beside it keeps its place.
    setMaximumWidth(table->maximumWidth());
    // In the tab order right after the table.
    QWidget::setTabOrder(table, m_ui->findLineEdit);
    QWidget::setTabOrder(m_ui->findLineEdit, m_ui->findNextPushButton);
    QWidget::setTabOrder(m_ui->findNextPushButton, m_ui->closePushButton);

    m_find->setObjectName(QStringLiteral("actionFindChannels"));
    m_find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    m_next->setObjectName(QStringLiteral("actionFindNext"));
    m_next->setShortcut(QKeySequence(Qt::Key_F3));
    connect(m_find, &QAction::triggered, this, &ChannelFindBar::openBar);
    connect(m_next, &QAction::triggered, this, &ChannelFindBar::findNext);
    connect(m_ui->findLineEdit, &QLineEdit::textChanged, this, &ChannelFindBar::search);
    connect(m_ui->findLineEdit, &QLineEdit::returnPressed, this, &ChannelFindBar::findNext);
    connect(m_ui->findNextPushButton, &QPushButton::clicked, this, &ChannelFindBar::findNext);
    connect(m_ui->closePushButton, &QPushButton::clicked, this, &ChannelFindBar::closeBar);
    for (QWidget *w : {static_cast<QWidget *>(m_ui->findLineEdit), static_cast<QWidget *>(m_ui->findNextPushButton),
                       static_cast<QWidget *>(m_ui->closePushButton)})
        w->installEventFilter(this);
    retranslate();
}

ChannelFindBar::~ChannelFindBar()
{
    delete m_ui;
}

QList<QAction *> ChannelFindBar::menuActions() const
{
    return {m_find, m_next};
}

void ChannelFindBar::retranslate()
{
    m_ui->retranslateUi(this);
    m_find->setText(tr("查找信道(&N)…"));
    m_next->setText(tr("查找下一个(&X)"));
    nameFields();
    // The count is translated again only while a search text is present; with an empty field the
    // label is left as it is.
    if (!m_ui->findLineEdit->text().isEmpty())
        m_ui->resultLabel->setText(countText());
}

void ChannelFindBar::nameFields()
{
    m_ui->findLineEdit->setAccessibleName(FieldLabels::nameFromLabel(m_ui->findLabel->text()));
    m_ui->findLineEdit->setAccessibleDescription(tr("选择名称或接收频率中含有这些文字的信道；回车或 F3 查找下一个，Esc 关闭"));
    m_ui->closePushButton->setAccessibleName(tr("关闭查找"));
    // The label's accessible name is its current text, which announce also sets for each result.
    m_ui->resultLabel->setAccessibleName(m_ui->resultLabel->text());
}

void ChannelFindBar::setTableShown(bool shown)
{
    m_find->setEnabled(shown);
    m_next->setEnabled(shown);
    // Leaving the tab hides the bar; showing the tab again does not reopen it.
    if (!shown)
        hide();
}

void ChannelFindBar::openBar()
{
    show();
    m_ui->findLineEdit->setFocus(Qt::ShortcutFocusReason);
    m_ui->findLineEdit->selectAll();
}

void ChannelFindBar::closeBar()
{
    hide();
    m_table->setFocus(Qt::OtherFocusReason);
}

void ChannelFindBar::search()
{
    m_matches = ChannelSearch::find(m_store, m_ui->findLineEdit->text());
    if (!m_matches.isEmpty())
        selectMatches(m_matches.first());
    // A blank or space-only text clears the label and the accessible name instead of announcing a
    // count.
    tell(m_ui->findLineEdit->text().trimmed().isEmpty() ? QString() : countText());
}

void ChannelFindBar::findNext()
{
    if (m_ui->findLineEdit->text().trimmed().isEmpty()) {
        // With nothing typed, Find Next acts like Find and puts the cursor in the field.
        openBar();
        return;
    }
    // The channels may have changed since the text was typed.
    m_matches = ChannelSearch::find(m_store, m_ui->findLineEdit->text());
    if (m_matches.isEmpty()) {
        tell(countText());
        return;
    }
    const int current = m_table->currentRow();
    // E.g. with matches 3, 10 and 40 and row 10 current, channel 40 is chosen; with row 40 or 60
    // current, the search wraps to 3.
    int next = m_matches.first(); // past the last match the search starts again at the top
    for (int n : std::as_const(m_matches)) {
        if (n > current) {
            next = n;
            break;
        }
    }
    selectMatches(next);
    tell(tr("%1：第 %2 个，共 %3 个")
                 .arg(FieldLabels::channel(next))
                 .arg(m_matches.indexOf(next) + 1)
                 .arg(m_matches.size()));
}

void ChannelFindBar::selectMatches(int current)
{
    // One selection change for all the matches, so the editor shows the current one once.
    QAbstractItemModel *model = m_table->model();
    QItemSelection all;
    for (int n : std::as_const(m_matches))
        all.select(model->index(n, 0), model->index(n, model->columnCount() - 1));
    QItemSelectionModel *selection = m_table->selectionModel();
    // The current index is set first with NoUpdate, so the single ClearAndSelect is the only
    // selection change.
    selection->setCurrentIndex(model->index(current, 1), QItemSelectionModel::NoUpdate);
    selection->select(all, QItemSelectionModel::ClearAndSelect);
    m_table->scrollTo(model->index(current, 1));
}

QString ChannelFindBar::countText() const
{
    return m_matches.isEmpty() ? tr("没有找到信道") : tr("找到 %n 个信道", nullptr, m_matches.size());
}

void ChannelFindBar::tell(const QString &text)
{
    m_ui->resultLabel->setText(text);
    announce(m_ui->resultLabel, text);
}

bool ChannelFindBar::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed only on the bar's three widgets, so any watched object is one of
    // them.
    Q_UNUSED(watched)
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        closeBar();
        return true;
    }
    return false;
}
