/*
 * Owns the Edit Selected Channels and Fill Channels actions, offered only while the table is
 * shown. Edit also needs a selection. Each trigger calls the settle hook and opens a dialog that
 * does not block and is deleted when it finishes; acceptance changes the store. finish then
 * refreshes the table, selects the changed channels and reports one change. Filling asks before
 * overwriting channels in use, with Cancel as the default.
 */
#include "editors/channelbulkcommands.h"

#include "dialogs/bulkeditdialog.h"
#include "dialogs/filldialog.h"
#include "image/changenames.h"
#include "image/channelbulkedit.h"
#include "image/channelfill.h"
#include "image/channelrecord.h"
#include "image/fieldlabels.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

ChannelBulkCommands::ChannelBulkCommands(QTableWidget *table, ChannelTableActions *actions, FieldValueStore &store,
                                         ChannelTableActions::Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_actions(actions)
    , m_store(store)
    , m_hooks(std::move(hooks))
    , m_edit(new QAction(this))
    , m_fill(new QAction(this))
{
    m_edit->setObjectName(QStringLiteral("actionEditSelectedChannels"));
    m_fill->setObjectName(QStringLiteral("actionFillChannels"));
    // A trigger from a menu opened before the tab changed does nothing, as for the other
    // channel commands.
    connect(m_edit, &QAction::triggered, this, [this] {
        if (m_tableShown)
            editSelected();
    });
    connect(m_fill, &QAction::triggered, this, [this] {
        if (m_tableShown)
            fill();
    });
    // Edit's enabled state depends on the selection, so it is recomputed on each selection change.
    connect(table, &QTableWidget::itemSelectionChanged, this, &ChannelBulkCommands::updateEnabled);
    retranslate();
    updateEnabled();
}

QList<QAction *> ChannelBulkCommands::menuActions() const
{
    return {m_edit, m_fill};
}

void ChannelBulkCommands::retranslate()
{
    m_edit->setText(tr("编辑所选信道(&E)…"));
    m_fill->setText(tr("填充信道(&F)…"));
}

void ChannelBulkCommands::setTableShown(bool shown)
{
    m_tableShown = shown;
    updateEnabled();
}

void ChannelBulkCommands::updateEnabled()
{
    m_edit->setEnabled(m_tableShown && !m_actions->selectedChannels().isEmpty());
    m_fill->setEnabled(m_tableShown);
}

// ---- Edit Selected Channels ----

void ChannelBulkCommands::editSelected()
{
    // The settle hook is called before the selection and the store are read.
    m_hooks.settle();
    const QList<int> selection = m_actions->selectedChannels();
    // Only the selected channels in use are edited. The full selection is kept so that finish can
    // reselect it, unused channels included.
    const QList<int> channels = ChannelBulkEdit::channelsInUse(m_store, selection);
    if (channels.isEmpty()) {
        m_hooks.report(tr("编辑所选信道"), tr("所选信道都未使用，没有可编辑的信道。"), {});
        return;
    }
    // The fields start at the channel the editor shows, when it is one of them.
    const int current = m_table->currentRow();
    // E.g. with channels 3, 5 and 9 in use and row 5 current, the fields start from channel 5;
    // with row 4 current, they start from the first channel in the list.
    const int shown = channels.contains(current) ? current : channels.first();
    auto *dialog = new BulkEditDialog(channels, ChannelRecord::fromStore(m_store, shown), m_table->window());
    // The lambda copies channels and selection, because the locals are gone by the time the dialog
    // is accepted.
    connect(dialog, &QDialog::accepted, this,
            [this, dialog, channels, selection] { applyEdit(*dialog, channels, selection); });
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
}

void ChannelBulkCommands::applyEdit(const BulkEditDialog &dialog, const QList<int> &channels,
                                    const QList<int> &selection)
{
    const ChannelBulkEdit::Changes changes = dialog.changes();
    // A dialog accepted with no field chosen changes nothing and records nothing.
    if (!changes.any())
        return;
    const ChannelBulkEdit::Result result = ChannelBulkEdit::apply(m_store, channels, changes, m_hooks.bands());
    // The selection stays, empty channels included, ready for the next change.
    finish(selection, [channels] { return ChangeNames::editChannels(channels); });
    // Channels that ChannelBulkEdit reports as out of band are listed by label in a report, after
    // the change has been recorded.
    if (result.outOfBand.isEmpty())
        return;
    QStringList lines;
    for (int n : result.outOfBand)
        lines << FieldLabels::channel(n);
    m_hooks.report(tr("编辑所选信道"),
                   tr("%n 个信道的发射频率会超出频段范围，这些信道的差频方向和发射频率未修改：信道 %1。", nullptr,
                      result.outOfBand.size())
                       .arg(ChangeNames::channelRange(result.outOfBand)),
                   lines);
}

// ---- Fill Channels ----

void ChannelBulkCommands::fill()
{
    m_hooks.settle();
    const BandLimits bands = m_hooks.bands();
    // Row 0 is not a channel, so the run starts at channel 1 at the earliest, also when no row is
    // current (-1).
    const int first = qMax(m_table->currentRow(), 1);
    // The run starts at the current channel's frequency, or at the lower edge of band A.
    QString start = ChannelRecord::fromStore(m_store, first).rxFrequency;
    if (start.isEmpty())
        start = frequencyDisplayText(qint64(bands.aStart) * 100000);
    auto *dialog = new FillDialog(first, start, bands, m_table->window());
    connect(dialog, &QDialog::accepted, this, [this, dialog, bands] {
        confirmFill(ChannelFill::plan(dialog->request(), bands));
    });
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
}

void ChannelBulkCommands::confirmFill(const ChannelFill::Plan &plan)
{
    if (plan.channels.isEmpty())
        return;
    const QList<int> used = ChannelFill::channelsInUse(m_store, plan);
    // When no channel of the plan is in use, the fill is applied without asking.
    if (used.isEmpty()) {
        applyFill(plan);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Question, tr("填充信道"),
                                tr("信道 %1 正在使用。", nullptr, used.size()).arg(ChangeNames::channelRange(used)),
                                QMessageBox::NoButton, m_table->window());
    box->setObjectName(QStringLiteral("overwriteChannelsBox"));
    box->setInformativeText(tr("填充会覆盖这 %n 个信道。", nullptr, used.size()));
    QPushButton *overwrite = box->addButton(tr("覆盖(&O)"), QMessageBox::AcceptRole);
    QPushButton *cancel = box->addButton(QMessageBox::Cancel);
    cancel->setText(tr("取消"));
    // Nothing is overwritten by a key pressed out of habit.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // Only the Overwrite button applies the plan; Cancel, Escape or closing the box leaves the
    // store untouched. The plan is copied into the lambda because the reference does not outlive
    // this call.
    connect(box, &QMessageBox::finished, this, [this, box, overwrite, plan] {
        if (box->clickedButton() == overwrite)
            applyFill(plan);
    });
    connect(box, &QMessageBox::finished, box, &QObject::deleteLater);
    box->open();
}

void ChannelBulkCommands::applyFill(const ChannelFill::Plan &plan)
{
    ChannelFill::apply(m_store, plan, m_hooks.bands());
    const QList<int> filled = plan.numbers();
    finish(filled, [filled] { return ChangeNames::fillChannels(filled); });
    QString summary = tr("已填充 %n 个信道（信道 %1）。", nullptr, filled.size()).arg(ChangeNames::channelRange(filled));
    // A plan that stopped at the last channel or at the band edge adds a second line to the
    // summary.
    if (plan.stop == ChannelFill::Stop::LastChannel)
        summary += QLatin1Char('\n') + tr("填充到第 128 信道为止。");
    else if (plan.stop == ChannelFill::Stop::BandEdge)
        summary += QLatin1Char('\n') + tr("下一个频率超出频段范围，填充到此为止。");
    m_hooks.report(tr("填充信道"), summary, {});
}

void ChannelBulkCommands::finish(const QList<int> &channels, const std::function<QString()> &name)
{
    // The table is refreshed before the channels are selected, so the selection lands on rows that
    // show the stored values. The first channel becomes the place of the change, and the name is
    // passed as a function to be built when it is called.
    m_hooks.refresh();
    m_actions->selectChannels(channels);
    EditPlace place;
    place.row = channels.first();
    place.name = name;
    m_hooks.changed(place);
}
