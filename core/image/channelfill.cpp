/*
 * Turns a fill request into channel records and writes them. plan walks from the first channel,
 * adding the step to the start frequency in whole 10 Hz units, until the count, channel 128 or a
 * band edge stops it, and records why it stopped. channelsInUse lets a caller warn before apply
 * overwrites channels. apply stores every field and the name of each planned record.
 */
#include "image/channelfill.h"

#include "image/charactersets.h"
#include "image/regionvalues.h"

#include <cmath>
#include <utility>

namespace {
constexpr int kLastChannel = 128;
const QString kNumber = QStringLiteral("{n}");
} // namespace

QList<int> ChannelFill::Plan::numbers() const
{
    QList<int> out;
    for (const ChannelRecord &channel : channels)
        out.append(channel.number);
    return out;
}

ChannelFill::Plan ChannelFill::plan(const Request &request, const BandLimits &bands)
{
    Plan result;
    if (!frequencyInBands(request.startFrequency, bands)) {
        result.stop = Stop::StartOutOfBand;
        return result;
    }
    // Taken from the digits typed, as a typed frequency is, so no double rounding loses 10 Hz.
    const qint64 start = frequencyValue(request.startFrequency, bands).toLongLong();
    // The step in 10 Hz units, the frequencies' own unit, so no rounding adds up along the run.
    const qint64 step = std::isfinite(request.stepKHz) ? qint64(std::llround(qBound(0.0, request.stepKHz, 1e6) * 100.0)) : 0;
    // A first channel outside 1..128 is pulled to the nearest end, so a run asked to start at 0
    // starts at channel 1.
    const int first = qBound(1, request.firstChannel, kLastChannel);
    for (int i = 0; i < request.count; ++i) {
        const int number = first + i;
        if (number > kLastChannel) {
            result.stop = Stop::LastChannel;
            break;
        }
        // Example: a start of 446.00625 MHz is 44600625 units and a 12.5 kHz step is 1250 units,
        // so the third channel (i 2) gets 44603125, which is 446.03125 MHz.
        const qint64 units = start + step * i;
        if (!bands.contains(units)) {
            result.stop = Stop::BandEdge;
            break;
        }
        ChannelRecord channel = ChannelRecord::newChannel(number, bands);
        // The computed frequency goes through the same snapping a typed frequency gets, and
        // transmit copies it, so the channel has no offset.
        channel.rxFrequency = snapFrequency(frequencyDisplayText(units), bands);
        channel.txFrequency = channel.rxFrequency;
        // Names count from 1 within the run, not by channel number: a run from channel 20 names
        // its first channel with 1.
        channel.name = nameFromPattern(request.namePattern, i + 1);
        channel.rxTone = request.rxTone;
        channel.txTone = request.txTone;
        channel.power = request.power;
        channel.narrow = request.narrow;
        result.channels.append(channel);
    }
    return result;
}

QList<int> ChannelFill::channelsInUse(const FieldValueStore &store, const Plan &plan)
{
    QList<int> used;
    for (const ChannelRecord &channel : plan.channels) {
        if (!ChannelRecord::fromStore(store, channel.number).isEmpty())
            used.append(channel.number);
    }
    return used;
}

void ChannelFill::apply(FieldValueStore &store, const Plan &plan, const BandLimits &bands)
{
    for (const ChannelRecord &channel : plan.channels)
        channel.toStore(store, bands);
}

QString ChannelFill::nameFromPattern(const QString &pattern, int number)
{
    QString name = pattern;
    // The number goes in before the character filter, so its digits pass the same check as the
    // rest. The cut to the name length comes last, so a long prefix can push the number out.
    name.replace(kNumber, QString::number(number));
    const QString allowed = channelNameCharacters();
    QString kept;
    for (const QChar c : std::as_const(name)) {
        if (allowed.contains(c))
            kept.append(c);
    }
    return kept.left(ChannelValues::NameLength);
}

QString ChannelFill::patternCharacters()
{
    // The placeholder's three characters are added to the name set, so a per-character check of a
    // pattern accepts "{n}".
    return channelNameCharacters() + kNumber;
}
