#include "image/channelbulkedit.h"

#include "image/channelorder.h"
#include "image/channelrecord.h"
#include "image/regionvalues.h"

#include <utility>

namespace {
// The transmit frequency an offset gives a channel, as the detail editor works it out;
// empty when it, or the receive frequency it starts from, lies outside the bands (where
// the editor would store the lower edge of band A instead).
QString transmitFor(const ChannelRecord &channel, const ChannelBulkEdit::Offset &offset, const BandLimits &bands)
{
    if (offset.direction == 3)
        return channel.txFrequency; // a separate transmit frequency stays as it is
    if (!frequencyInBands(channel.rxFrequency, bands))
        return QString();
    if (offset.direction == 0)
        return channel.rxFrequency;
    const QString transmit = computeTransmit(channel.rxFrequency, formatOffset(offset.offset),
                                             offset.direction == 2 ? 1 : -1, bands);
    return frequencyInBands(transmit, bands) ? transmit : QString();
}
} // namespace

bool ChannelBulkEdit::Changes::any() const
{
    return rxTone || txTone || power || narrow || scan || busyLockout || dtmfSignalling || pttIdMode || offset
        || namePrefix;
}

QList<int> ChannelBulkEdit::channelsInUse(const FieldValueStore &store, const QList<int> &channels)
{
    QList<int> used;
    for (int n : ChannelOrder::normalised(channels)) {
        if (!ChannelRecord::fromStore(store, n).isEmpty())
            used.append(n);
    }
    return used;
}

ChannelBulkEdit::Result ChannelBulkEdit::apply(FieldValueStore &store, const QList<int> &channels,
                                               const Changes &changes, const BandLimits &bands)
{
    Result result;
    for (int n : channelsInUse(store, channels)) {
        ChannelRecord channel = ChannelRecord::fromStore(store, n);
        // The record stores all eleven fields; the changed ones are taken from a scratch
        // copy, so a field not asked for keeps its bytes exactly, whatever they hold.
        QList<int> changed;
        const auto take = [&](bool wanted, int field) {
            if (wanted)
                changed.append(Slots::channel(n, field));
        };
        if (changes.rxTone)
            channel.rxTone = *changes.rxTone;
        if (changes.txTone)
            channel.txTone = *changes.txTone;
        if (changes.power)
            channel.power = *changes.power;
        if (changes.narrow)
            channel.narrow = *changes.narrow;
        if (changes.scan)
            channel.scan = *changes.scan;
        if (changes.busyLockout)
            channel.busyLockout = *changes.busyLockout;
        if (changes.dtmfSignalling)
            channel.dtmfSignalling = *changes.dtmfSignalling;
        if (changes.pttIdMode)
            channel.pttIdMode = *changes.pttIdMode;
        take(bool(changes.rxTone), ChRxTone);
        take(bool(changes.txTone), ChTxTone);
        take(bool(changes.power), ChPower);
        take(bool(changes.narrow), ChNarrow);
        take(bool(changes.scan), ChScan);
        take(bool(changes.busyLockout), ChBusyLock);
        take(bool(changes.dtmfSignalling), ChDtmfSignal);
        take(bool(changes.pttIdMode), ChDtmfSend);
        if (changes.offset) {
            const QString transmit = transmitFor(channel, *changes.offset, bands);
            if (transmit.isEmpty()) {
                result.outOfBand.append(n);
            } else {
                channel.txFrequency = transmit;
                channel.offsetDirection = changes.offset->direction;
                take(true, ChTxFreq);
                take(true, ChOffsetDir);
            }
        }
        FieldValueStore scratch = store;
        channel.fieldsToStore(scratch, bands);
        if (changes.namePrefix) {
            channel.name = (*changes.namePrefix + channel.name).left(ChannelValues::NameLength);
            channel.nameToStore(scratch);
            changed.append(Slots::name(n));
        }
        for (int slot : std::as_const(changed))
            store[slot] = scratch[slot];
        result.edited.append(n);
    }
    return result;
}
