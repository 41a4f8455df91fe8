#pragma once
// Setting chosen fields on many channels at once (Edit Selected Channels). Only the fields
// asked for change, and only on channels in use; each value goes through the channel
// record as the detail editor stores it. An offset moves the transmit frequency from each
// channel's own receive frequency, as the editor's offset does; a channel whose transmit
// frequency would then lie outside the bands (or whose receive frequency does already)
// keeps its offset and transmit frequency and is reported. Widget-free, so the rules can be
// tested on a store.

#include "image/fieldvaluestore.h"
#include "image/frequencyrules.h"

#include <QList>
#include <QString>
#include <optional>

namespace ChannelBulkEdit {
// The offset direction as stored (0 none, 1 minus, 2 plus, 3 separate transmit frequency)
// and the offset in MHz, used by the minus and plus directions.
struct Offset
{
    int direction = 0;
    QString offset;
};

// The fields to change; a field left empty keeps every channel's value.
struct Changes
{
    std::optional<QString> rxTone; // a text of the tone list
    std::optional<QString> txTone;
    std::optional<int> power;      // option number of the power list
    std::optional<bool> narrow;
    std::optional<bool> scan;
    std::optional<bool> busyLockout;
    std::optional<bool> dtmfSignalling;
    std::optional<int> pttIdMode;  // option number of the PTT-ID list
    std::optional<Offset> offset;
    std::optional<QString> namePrefix; // put before each name, which keeps its seven characters

    // True when any field is to change.
    bool any() const;
};

struct Result
{
    QList<int> edited;    // channels in use that the changes were applied to
    QList<int> outOfBand; // of those, the channels that kept their offset and transmit frequency
};

// The channels of the list (1..128) that are in use, ascending.
QList<int> channelsInUse(const FieldValueStore &store, const QList<int> &channels);

// Applies the changes to every channel of the list that is in use.
Result apply(FieldValueStore &store, const QList<int> &channels, const Changes &changes, const BandLimits &bands);
} // namespace ChannelBulkEdit
