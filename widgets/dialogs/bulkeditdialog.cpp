/*
 * Edits chosen fields of several channels at once. Each field has an editor and a tick, and
 * changes() returns only the ticked fields, leaving the others unset. The editors start from the
 * shown channel's values, and a user's choice or typing ticks its field. Offset direction and
 * offset share one tick; the offset text is enabled only for direction indexes 1 and 2. Labels and
 * accessible names come from the channel field names, so each tick is read as the field it
 * changes.
 */
#include "dialogs/bulkeditdialog.h"
#include "ui_bulkeditdialog.h"

#include "editors/typingfilter.h"
#include "image/changenames.h"
#include "image/channelfieldnames.h"
#include "image/charactersets.h"
#include "image/frequencyrules.h"
#include "image/regionvalues.h"
#include "image/tonelists.h"
#include "image/valuewords.h"

namespace {
using Field = ChannelFieldNames::Field;
using ValueWords::List;

// Offset text is kept to this many characters, both when typed and when shown from a channel.
constexpr int kOffsetLength = 5; // as the channel editor's offset field

// Selects the option of that number; none when the number names none.
void select(QComboBox *combo, int index)
{
    // A number outside 0..count-1, such as 5 with three options or -1, gives index -1, an empty
    // selection.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}
} // namespace

BulkEditDialog::BulkEditDialog(const QList<int> &channels, const ChannelRecord &shown, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::BulkEditDialog)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("bulkEditDialog"));
    // %n takes the number of channels for the plural form; %1 is the range text
    // ChangeNames::channelRange makes of them.
    m_ui->summaryLabel->setText(tr("修改所选的 %n 个在用信道（信道 %1）中勾选的字段。", nullptr, channels.size())
                                    .arg(ChangeNames::channelRange(channels)));
    // Options must exist before showChannel selects among them by index or text.
    fillOptions();
    nameFields();
    m_ui->offsetLineEdit->setMaxLength(kOffsetLength);
    m_ui->namePrefixLineEdit->setMaxLength(ChannelValues::NameLength);
    showChannel(shown);

    // Choosing a value is asking for it: the field's tick follows.
    const QList<QPair<QComboBox *, QCheckBox *>> combos{
        {m_ui->rxToneComboBox, m_ui->rxToneCheckBox},       {m_ui->txToneComboBox, m_ui->txToneCheckBox},
        {m_ui->powerComboBox, m_ui->powerCheckBox},         {m_ui->bandwidthComboBox, m_ui->bandwidthCheckBox},
        {m_ui->scanComboBox, m_ui->scanCheckBox},           {m_ui->busyLockoutComboBox, m_ui->busyLockoutCheckBox},
        {m_ui->dtmfComboBox, m_ui->dtmfCheckBox},           {m_ui->pttIdComboBox, m_ui->pttIdCheckBox},
        {m_ui->offsetDirectionComboBox, m_ui->offsetCheckBox},
    };
    for (const auto &pair : combos) {
        QCheckBox *tick = pair.second;
        // activated fires only on a user's choice, not on setCurrentIndex or setCurrentText, so
        // filling the dialog from the shown channel ticks nothing.
        connect(pair.first, QOverload<int>::of(&QComboBox::activated), tick, [tick] { tick->setChecked(true); });
    }
    // Unlike activated, currentIndexChanged also fires when showChannel sets the direction, so the
    // offset's enabled state follows both.
    connect(m_ui->offsetDirectionComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BulkEditDialog::followDirection);
    connect(m_ui->offsetLineEdit, &QLineEdit::textEdited, this, [this] {
        // textEdited also fires only for typing; the text is filtered to digits and the dot before
        // the tick is set.
        applyTypingFilter(m_ui->offsetLineEdit, QStringLiteral("0123456789."));
        m_ui->offsetCheckBox->setChecked(true);
    });
    connect(m_ui->namePrefixLineEdit, &QLineEdit::textEdited, this, [this] {
        // The prefix is filtered to the characters a channel name may hold.
        applyTypingFilter(m_ui->namePrefixLineEdit, channelNameCharacters());
        m_ui->namePrefixCheckBox->setChecked(true);
    });
}

BulkEditDialog::~BulkEditDialog()
{
    delete m_ui;
}

void BulkEditDialog::fillOptions()
{
    // Both tone combos get the same list, so one record's tone text selects the same entry in
    // either.
    for (QComboBox *combo : {m_ui->rxToneComboBox, m_ui->txToneComboBox})
        combo->addItems(toneList());
    m_ui->powerComboBox->addItems(ValueWords::words(List::Power));
    // bandwidth(false) at index 0 and bandwidth(true) at 1, matching showChannel's narrow ? 1 : 0
    // and changes() reading index 1 as narrow.
    m_ui->bandwidthComboBox->addItems({ValueWords::bandwidth(false), ValueWords::bandwidth(true)});
    // No at index 0 and yes at 1, so flag() in changes() reads index 1 as true.
    for (QComboBox *combo : {m_ui->scanComboBox, m_ui->busyLockoutComboBox, m_ui->dtmfComboBox})
        combo->addItems({ValueWords::yesNo(false), ValueWords::yesNo(true)});
    m_ui->pttIdComboBox->addItems(ValueWords::words(List::PttId));
    m_ui->offsetDirectionComboBox->addItems(ValueWords::words(List::OffsetDirection));
}

void BulkEditDialog::nameFields()
{
    // Each field is named by its label, each tick by the field it changes.
    struct Row
    {
        QCheckBox *tick;
        QLabel *label;
        QWidget *editor;
        QString name;
    };
    // The offset line edit has no tick of its own (nullptr); the direction's tick covers both. The
    // name prefix keeps its label's designer text as its name.
    const QList<Row> rows{
        {m_ui->rxToneCheckBox, m_ui->rxToneLabel, m_ui->rxToneComboBox, ChannelFieldNames::name(Field::ReceiveTone)},
        {m_ui->txToneCheckBox, m_ui->txToneLabel, m_ui->txToneComboBox, ChannelFieldNames::name(Field::TransmitTone)},
        {m_ui->powerCheckBox, m_ui->powerLabel, m_ui->powerComboBox, ChannelFieldNames::name(Field::Power)},
        {m_ui->bandwidthCheckBox, m_ui->bandwidthLabel, m_ui->bandwidthComboBox, ChannelFieldNames::name(Field::Bandwidth)},
        {m_ui->scanCheckBox, m_ui->scanLabel, m_ui->scanComboBox, ChannelFieldNames::name(Field::Scan)},
        {m_ui->busyLockoutCheckBox, m_ui->busyLockoutLabel, m_ui->busyLockoutComboBox,
         ChannelFieldNames::name(Field::BusyLockout)},
        {m_ui->dtmfCheckBox, m_ui->dtmfLabel, m_ui->dtmfComboBox, ChannelFieldNames::name(Field::DtmfSignalling)},
        {m_ui->pttIdCheckBox, m_ui->pttIdLabel, m_ui->pttIdComboBox, ChannelFieldNames::name(Field::PttId)},
        {m_ui->offsetCheckBox, m_ui->offsetDirectionLabel, m_ui->offsetDirectionComboBox,
         ChannelFieldNames::name(Field::OffsetDirection)},
        {nullptr, m_ui->offsetLabel, m_ui->offsetLineEdit, ChannelFieldNames::name(Field::Offset)},
        {m_ui->namePrefixCheckBox, m_ui->namePrefixLabel, m_ui->namePrefixLineEdit, m_ui->namePrefixLabel->text()},
    };
    for (const Row &row : rows) {
        row.label->setText(row.name);
        row.editor->setAccessibleName(row.name);
        // Rows without a tick only get a label and an accessible name.
        if (row.tick)
            row.tick->setAccessibleName(tr("修改%1").arg(row.name));
    }
    // Replaces the name the loop gave this shared tick, naming both fields it changes.
    m_ui->offsetCheckBox->setAccessibleName(
        tr("修改%1和%2").arg(ChannelFieldNames::name(Field::OffsetDirection), ChannelFieldNames::name(Field::Offset)));
    m_ui->offsetLineEdit->setAccessibleDescription(tr("兆赫，0.05 兆赫步进；差频方向为正或负时可编辑"));
    m_ui->namePrefixLineEdit->setAccessibleDescription(tr("放在每个名称之前；名称最多 7 个字符"));
}

void BulkEditDialog::showChannel(const ChannelRecord &channel)
{
    // On these non-editable combos a tone not in the list leaves the current selection, the first
    // entry right after fillOptions.
    m_ui->rxToneComboBox->setCurrentText(channel.rxTone);
    m_ui->txToneComboBox->setCurrentText(channel.txTone);
    select(m_ui->powerComboBox, channel.power);
    m_ui->bandwidthComboBox->setCurrentIndex(channel.narrow ? 1 : 0);
    m_ui->scanComboBox->setCurrentIndex(channel.scan ? 1 : 0);
    m_ui->busyLockoutComboBox->setCurrentIndex(channel.busyLockout ? 1 : 0);
    m_ui->dtmfComboBox->setCurrentIndex(channel.dtmfSignalling ? 1 : 0);
    select(m_ui->pttIdComboBox, channel.pttIdMode);
    select(m_ui->offsetDirectionComboBox, channel.offsetDirection);
    m_ui->offsetLineEdit->setText(
        shownOffset(channel.rxFrequency, channel.txFrequency, channel.offsetDirection).left(kOffsetLength));
    // Called directly as well, because setting an index equal to the current one emits no change
    // signal.
    followDirection();
}

void BulkEditDialog::followDirection()
{
    // Only the minus and plus directions take an offset, as in the channel editor.
    const int direction = m_ui->offsetDirectionComboBox->currentIndex();
    m_ui->offsetLineEdit->setEnabled(direction == 1 || direction == 2);
}

ChannelBulkEdit::Changes BulkEditDialog::changes() const
{
    ChannelBulkEdit::Changes changes;
    // Index 1 gives true; 0 or an empty selection (-1) gives false.
    const auto flag = [](const QComboBox *combo) { return combo->currentIndex() == 1; };
    // Tone texts are taken as shown, even if empty.
    if (m_ui->rxToneCheckBox->isChecked())
        changes.rxTone = m_ui->rxToneComboBox->currentText();
    if (m_ui->txToneCheckBox->isChecked())
        changes.txTone = m_ui->txToneComboBox->currentText();
    // A ticked field with no selection is left out rather than sent as -1; the same holds for PTT
    // ID and offset direction.
    if (m_ui->powerCheckBox->isChecked() && m_ui->powerComboBox->currentIndex() >= 0)
        changes.power = m_ui->powerComboBox->currentIndex();
    if (m_ui->bandwidthCheckBox->isChecked())
        changes.narrow = flag(m_ui->bandwidthComboBox);
    if (m_ui->scanCheckBox->isChecked())
        changes.scan = flag(m_ui->scanComboBox);
    if (m_ui->busyLockoutCheckBox->isChecked())
        changes.busyLockout = flag(m_ui->busyLockoutComboBox);
    if (m_ui->dtmfCheckBox->isChecked())
        changes.dtmfSignalling = flag(m_ui->dtmfComboBox);
    if (m_ui->pttIdCheckBox->isChecked() && m_ui->pttIdComboBox->currentIndex() >= 0)
        changes.pttIdMode = m_ui->pttIdComboBox->currentIndex();
    if (m_ui->offsetCheckBox->isChecked() && m_ui->offsetDirectionComboBox->currentIndex() >= 0)
        changes.offset = ChannelBulkEdit::Offset{m_ui->offsetDirectionComboBox->currentIndex(), m_ui->offsetLineEdit->text()};
    if (m_ui->namePrefixCheckBox->isChecked())
        changes.namePrefix = m_ui->namePrefixLineEdit->text();
    return changes;
}
