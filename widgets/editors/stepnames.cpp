#include "editors/stepnames.h"

#include "image/changenames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace {
using Field = ChannelFieldNames::Field;

// The channel editor's fields by the widgets that change them.
struct ChannelWidget
{
    const char *widget;
    Field field;
};
const ChannelWidget kChannelWidgets[] = {
    {"recFrqlineEdit", Field::ReceiveFrequency},
    {"emiFrqlineEdit", Field::TransmitFrequency},
    {"difStepemiFrqlineEdit", Field::Offset},
    {"sepcheckBox", Field::OffsetDirection},
    {"noDifFrqradioButton", Field::OffsetDirection},
    {"posDifFrqradioButton", Field::OffsetDirection},
    {"negDifFrqradioButton", Field::OffsetDirection},
    {"QTDQTdeccomboBox", Field::ReceiveTone},
    {"QTDQTcodecomboBox", Field::TransmitTone},
    {"emiPowcomboBox", Field::Power},
    {"bandWcheckBox", Field::Bandwidth},
    {"scancheckBox", Field::Scan},
    {"busyBancheckBox", Field::BusyLockout},
    {"openANIcheckBox", Field::DtmfSignalling},
    {"emiTonecomboBox", Field::PttId},
    {"chNamelineEdit", Field::Name},
};
} // namespace

std::function<QString()> stepNameOf(QObject *source, int channel)
{
    if (!source)
        return {};
    const QString name = source->objectName();
    for (const ChannelWidget &entry : kChannelWidgets) {
        if (name == QLatin1String(entry.widget)) {
            const Field field = entry.field;
            return [channel, field] { return ChangeNames::channelField(channel, field); };
        }
    }
    // The channel on/off box creates the channel when it has just been ticked, and empties it
    // when it has just been cleared; a double click on the table creates one.
    const auto *button = qobject_cast<const QAbstractButton *>(source);
    if (name == QLatin1String("chMsgtableWidget")
        || (name == QLatin1String("OCchcheckBox") && button && button->isChecked()))
        return [channel] { return ChangeNames::newChannel(channel); };
    if (name == QLatin1String("OCchcheckBox"))
        return [channel] { return ChangeNames::clearChannels({channel}); };
    if (name == QLatin1String("insertChanpushButton"))
        return [channel] { return ChangeNames::insertChannel(channel); };
    if (name == QLatin1String("delChanpushButton"))
        return [channel] { return ChangeNames::deleteChannel(channel); };
    if (name == QLatin1String("actionImportChannels"))
        return [] { return ChangeNames::importChannels(); };
    // Any other field says what it is as it does to a screen reader, in the language shown.
    if (source->isWidgetType()) {
        const QPointer<QWidget> widget(static_cast<QWidget *>(source));
        return [widget] {
            QAccessibleInterface *iface = widget ? QAccessible::queryAccessibleInterface(widget.data()) : nullptr;
            return iface ? iface->text(QAccessible::Name) : QString();
        };
    }
    return {};
}
