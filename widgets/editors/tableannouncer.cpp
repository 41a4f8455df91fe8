/*
 * Gives each row of a channel, FM or auto-dial table one accessible sentence. rowText builds the
 * sentence, and refreshRow writes it into every item of that row. On the channel table, the
 * model's dataChanged refreshes the changed row range; on the other two, each row's cell editor
 * refreshes its own row as its text changes. announceTables attaches one announcer to each table,
 * or refreshes the one already attached.
 */
#include "editors/tableannouncer.h"

#include "editors/numberedtable.h"
#include "image/fieldlabels.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>

namespace {
QString itemText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

QString editorText(const QTableWidget *table, int row)
{
    const auto *edit = qobject_cast<const QLineEdit *>(table->cellWidget(row, 1));
    return edit ? edit->text() : QString();
}
} // namespace

// The table is the parent, so the announcer is destroyed with it.
TableAnnouncer::TableAnnouncer(QTableWidget *table, Kind kind)
    : QObject(table)
    , m_table(table)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("tableAnnouncer"));
    if (kind == Kind::Channels) {
        connect(table->model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QVector<int> &roles) {
                    // Skips the writes of refreshRow itself, and any change of the accessible text
                    // alone, so that writing a sentence never starts another refresh.
                    if (!m_writing && !(roles.size() == 1 && roles.first() == Qt::AccessibleTextRole))
                        refreshRows(from.row(), to.row());
                });
    } else {
        // Row 0 is the header row; only rows with a line edit in column 1 are connected, and
        // editors added later are never connected.
        for (int row = 1; row < table->rowCount(); ++row) {
            if (auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(row, 1)))
                connect(edit, &QLineEdit::textChanged, this, [this, row] { refreshRow(row); });
        }
    }
    refreshAll();
}

void TableAnnouncer::refreshAll()
{
    // On an empty table the last row is -1 and nothing is refreshed.
    refreshRows(0, m_table->rowCount() - 1);
}

void TableAnnouncer::refreshRows(int first, int last)
{
    // The range is clamped to the table, so a dataChanged range that reaches past the end covers
    // only existing rows.
    for (int row = qMax(first, 0); row <= last && row < m_table->rowCount(); ++row)
        refreshRow(row);
}

QString TableAnnouncer::rowText(int row) const
{
    // Row 0 is the header for all three kinds.
    if (row == 0) {
        // The header row drawn inside the table: its captions.
        QStringList captions;
        // Column 0 is skipped; the captions start at column 1.
        for (int column = 1; column < m_table->columnCount(); ++column)
            captions << FieldLabels::nameFromLabel(tableLabelText(m_table, 0, column));
        return captions.join(QStringLiteral(", "));
    }
    switch (m_kind) {
    case Kind::Channels: {
        const QString frequency = itemText(m_table, row, 1);
        // A row without a receive frequency is empty, and its name is not read.
        if (frequency.isEmpty())
            return tr("信道 %1：空").arg(row);
        const QString name = itemText(m_table, row, 2).trimmed();
        // A name of only spaces counts as none. Row 5 with "145.50000" and "RPT2" takes the
        // three-argument form; with no name it takes the two-argument form.
        return name.isEmpty() ? tr("信道 %1：%2 兆赫").arg(row).arg(frequency)
                              : tr("信道 %1：%2 兆赫，%3").arg(row).arg(frequency, name);
    }
    case Kind::FmRadio: {
        // Row 1 is named by its own label in column 0; later rows are numbered from it, so row 2
        // is FM channel 1.
        const QString what = row == 1 ? FieldLabels::nameFromLabel(tableLabelText(m_table, 1, 0))
                                      : FieldLabels::fmChannel(row - 1);
        const QString frequency = editorText(m_table, row);
        return frequency.isEmpty() ? tr("%1：空").arg(what) : tr("%1：%2 兆赫").arg(what, frequency);
    }
    case Kind::AutoDial: {
        // The memory number equals the row number.
        const QString what = FieldLabels::autoDialMemory(row);
        const QString digits = editorText(m_table, row);
        return digits.isEmpty() ? tr("%1：空").arg(what) : tr("%1：%2").arg(what, digits);
    }
    }
    // Reached only for a Kind value the switch does not list.
    return QString();
}

void TableAnnouncer::refreshRow(int row)
{
    const QString text = rowText(row);
    // m_writing stays set across the writes, so the dataChanged handler ignores them.
    m_writing = true;
    for (int column = 0; column < m_table->columnCount(); ++column) {
        QTableWidgetItem *item = m_table->item(row, column);
        // Cells without an item get no sentence. An item whose text is unchanged is not written,
        // so an unchanged row emits no dataChanged.
        if (item && item->data(Qt::AccessibleTextRole).toString() != text)
            item->setData(Qt::AccessibleTextRole, text);
    }
    m_writing = false;
}

void announceTables(QWidget *root)
{
    const std::pair<const char *, TableAnnouncer::Kind> tables[] = {
        {"chMsgtableWidget", TableAnnouncer::Kind::Channels},
        {"radiotableWidget", TableAnnouncer::Kind::FmRadio},
        {"autoCalltableWidget", TableAnnouncer::Kind::AutoDial},
    };
    for (const auto &entry : tables) {
        // The search is recursive and takes the first table with that object name; a missing table
        // is skipped.
        auto *table = root->findChild<QTableWidget *>(QLatin1String(entry.first));
        if (!table)
            continue;
        // Only direct children are searched, so calling this again, as a retext does, refreshes
        // the existing announcer instead of adding a second one.
        if (auto *announcer = table->findChild<TableAnnouncer *>(QString(), Qt::FindDirectChildrenOnly))
            announcer->refreshAll();
        else
            new TableAnnouncer(table, entry.second);
    }
}
