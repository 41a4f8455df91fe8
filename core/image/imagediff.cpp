/*
 * Compares two field stores slot by slot and collects a FieldDifference for each slot whose stored
 * text differs. compareStores walks channels, settings, boot message with band limits and FM, the
 * pass-through block, then DTMF. Each helper calls compareSlot with a place name and a function
 * that turns a stored value into the text its editor shows. When two different stored values show
 * alike, compareSlot reports the stored values and marks the name, so the entry never reads as two
 * equal values. Channels are first compared as whole records, and a channel empty on only one side
 * gives one entry.
 */
#include "image/imagediff.h"

#include "image/channelrecord.h"
#include "image/fieldlabels.h"
#include "image/regionvalues.h"
#include "image/settingstable.h"
#include "image/tableheaders.h"
#include "image/valuewords.h"

#include <functional>

namespace {
using FieldLabels::Label;
using Shown = std::function<QString(const QString &)>;

QString inQuotes(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Adds a difference when the slot differs: shown values when they differ, stored values
// (in quotes, the name marked) when both show alike.
void compareSlot(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b, int slot,
                 FieldDifference named, const Shown &shown)
{
    // Stored strings are compared exactly, so any difference in stored form counts, even one that
    // decodes to the same shown text; the block below handles that case.
    const QString va = a.value(slot);
    const QString vb = b.value(slot);
    if (va == vb)
        return;
    named.radioValue = shown(va);
    named.fileValue = shown(vb);
    if (named.radioValue == named.fileValue) {
        // The suffix goes on the last part that name() prints: the field when there is one, else
        // the place. For "Channel 5" with "RX Freq", the field gets it.
        QString &marked = named.field.isEmpty() ? named.place : named.field;
        marked = FieldDifference::tr("%1（存储值）").arg(marked);
        named.radioValue = va;
        named.fileValue = vb;
        // Setting quoted makes toString wrap the raw stored values in quotes.
        named.quoted = true;
    }
    out << named;
}

// Only the names are filled here; the values come from compareSlot, or from the caller for a
// whole-channel entry.
FieldDifference place(const QString &place, const QString &field = QString(), bool quoted = false)
{
    FieldDifference named;
    named.place = place;
    named.field = field;
    named.quoted = quoted;
    return named;
}

QString channelSummary(const ChannelRecord &c)
{
    // An empty channel shows the empty word; otherwise the receive frequency, then the name in
    // quotes.
    return c.isEmpty() ? ValueWords::empty() : c.rxFrequency + QLatin1Char(' ') + inQuotes(c.name);
}

// The label that names channel field k.
Label channelFieldLabel(int k)
{
    // The order must follow the field index k that Slots::channel(n, k) uses, and k must lie in
    // 0..Slots::ChannelFields-1.
    static const Label labels[Slots::ChannelFields] = {
        Label::RxFrequency, Label::TxFrequency, Label::RxTone, Label::TxTone, Label::PttId, Label::BusyLockout,
        Label::Power, Label::Narrow, Label::Scan, Label::OffsetDirection, Label::DtmfSignalling};
    return labels[k];
}

// The shown value of channel field k, from a record built on a store holding only that value.
QString channelFieldShown(int n, int k, const QString &value)
{
    using ValueWords::List;
    FieldValueStore one;
    one.setValue(Slots::channel(n, k), value);
    // The record reads every field; only field k matters here.
    const ChannelRecord c = ChannelRecord::fromStore(one, n);
    // Maps k to the one record member it decodes into. The default case covers DTMF signalling and
    // any other k.
    switch (k) {
    case ChRxFreq: return c.rxFrequency;
    case ChTxFreq: return c.txFrequency;
    case ChRxTone: return c.rxTone;
    case ChTxTone: return c.txTone;
    case ChDtmfSend: return ValueWords::word(List::PttId, c.pttIdMode);
    case ChBusyLock: return ValueWords::yesNo(c.busyLockout);
    case ChPower: return ValueWords::word(List::Power, c.power);
    case ChNarrow: return ValueWords::bandwidth(c.narrow);
    case ChScan: return ValueWords::yesNo(c.scan);
    case ChOffsetDir: return ValueWords::word(List::OffsetDirection, c.offsetDirection);
    default: return ValueWords::yesNo(c.dtmfSignalling);
    }
}

void compareChannels(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b)
{
    // Channels are numbered 1..128, one ChannelRecord per side.
    for (int n = 1; n <= 128; ++n) {
        const ChannelRecord ca = ChannelRecord::fromStore(a, n);
        const ChannelRecord cb = ChannelRecord::fromStore(b, n);
        const QString where = FieldLabels::channel(n);
        // Only one side empty: a single entry with the two summaries replaces the per-field
        // comparison.
        if (ca.isEmpty() != cb.isEmpty()) {
            FieldDifference whole = place(where);
            whole.radioValue = channelSummary(ca);
            whole.fileValue = channelSummary(cb);
            out << whole;
            continue;
        }
        // A channel empty on both sides is the same empty row, whatever filler its bytes hold.
        if (ca.isEmpty())
            continue;
        // Each lambda captures n and k, so every field is shown through the same ChannelRecord
        // decoding the editor uses.
        for (int k = 0; k < Slots::ChannelFields; ++k) {
            compareSlot(out, a, b, Slots::channel(n, k), place(where, FieldLabels::name(channelFieldLabel(k))),
                        [n, k](const QString &v) { return channelFieldShown(n, k, v); });
        }
        // The name slot is compared as decoded text and quoted, because it is typed text.
        compareSlot(out, a, b, Slots::name(n), place(where, FieldLabels::name(Label::ChannelName), true),
                    ChannelValues::decodeName);
    }
}

void compareSettings(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b)
{
    for (int i = 0; i < Settings::Count; ++i) {
        // Setting i lives under id 2000 + i; valueText turns the stored value into the shown
        // choice.
        compareSlot(out, a, b, Slots::setting(2000 + i), place(Settings::name(i)),
                    [i](const QString &v) { return Settings::valueText(i, v); });
    }
}

void compareBootBandFm(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b)
{
    compareSlot(out, a, b, Slots::bootBand(3000), place(FieldLabels::name(Label::BootMessage), QString(), true),
                BootBandValues::decodeBootMessage);
    // i = 0, 1 are band A and i = 2, 3 band B. An even i (ids 3001 and 3003, the lower limits in
    // the memory map) passes true to bandEdge.
    for (int i = 0; i < 4; ++i) {
        const QString band = FieldLabels::name(i < 2 ? Label::BandA : Label::BandB);
        compareSlot(out, a, b, Slots::bootBand(3001 + i), place(band, FieldLabels::bandEdge(i % 2 == 0)),
                    BootBandValues::decodeBandLimit);
    }
    // The free-tuning frequency is named by its row of the FM table.
    const QString freeTuning = FieldLabels::nameFromLabel(TableHeaders::text(TableHeaders::FmFreeTuning,
                                                                             translatedLanguage()));
    // An undecodable slot shows the empty word rather than a blank. If both sides show it,
    // compareSlot falls back to the stored values.
    const Shown fmShown = [](const QString &v) {
        const QString text = FmValues::slotToText(v);
        return text.isEmpty() ? ValueWords::empty() : text;
    };
    // The 28 slots: j = 0..24 are FM channels 1..25, j = 25 is the free-tuning frequency, and j =
    // 26, 27 are named as unused slots 27 and 28.
    for (int j = 0; j < 28; ++j) {
        const QString name = j < 25 ? FieldLabels::fmChannel(j + 1)
                           : j == 25 ? freeTuning
                                     : FieldLabels::unusedFmSlot(j + 1);
        compareSlot(out, a, b, Slots::fm(j), place(name), fmShown);
    }
}

void compareDtmf(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b)
{
    using namespace DtmfValues;
    const auto code = [](Label label) { return place(FieldLabels::name(label), QString(), true); };
    // Ids 7000 and 7001 hold the PTT-ID start and end codes. Ids 7002..7009 are auto-dial memories
    // 1..8 (7001 + m).
    compareSlot(out, a, b, Slots::dtmf(7000), code(Label::PttIdStart), packedToText);
    compareSlot(out, a, b, Slots::dtmf(7001), code(Label::PttIdEnd), packedToText);
    for (int m = 1; m <= 8; ++m) {
        compareSlot(out, a, b, Slots::dtmf(7001 + m), place(FieldLabels::autoDialMemory(m), QString(), true),
                    packedToText);
    }
    compareSlot(out, a, b, Slots::dtmf(7010), code(Label::StunCode), countedToText);
    compareSlot(out, a, b, Slots::dtmf(7011), code(Label::KillCode), countedToText);
    compareSlot(out, a, b, Slots::dtmf(7012), code(Label::IdCode), idCodeToText);
    // The group call is shown as the word for its index, 0 for any stored value outside the six
    // codes.
    compareSlot(out, a, b, Slots::dtmf(7013), place(FieldLabels::name(Label::GroupCall)), [](const QString &v) {
        return ValueWords::word(ValueWords::List::GroupCall, groupCallToIndex(v));
    });
}

void comparePassThrough(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b)
{
    // These 19 slots start at PassThroughBase and are labelled by ids 6000..6018. Their shown
    // value is the stored value, so they are never marked as stored values, yet they are still
    // quoted.
    for (int i = 0; i < 19; ++i) {
        compareSlot(out, a, b, Slots::PassThroughBase + i,
                    place(FieldLabels::passThroughField(6000 + i), QString(), true), [](const QString &v) { return v; });
    }
}
} // namespace

QString FieldDifference::name() const
{
    return field.isEmpty() ? place : place + QLatin1Char(' ') + field;
}

QString FieldDifference::toString() const
{
    // Both branches use the same translated template; only quoting of the two values differs.
    if (!quoted)
        return tr("%1：电台 %2，文件 %3").arg(name(), radioValue, fileValue);
    return tr("%1：电台 %2，文件 %3").arg(name(), inQuotes(radioValue), inQuotes(fileValue));
}

// The first store is reported as the radio side and the second as the file side.
QList<FieldDifference> compareStores(const FieldValueStore &radio, const FieldValueStore &file)
{
    QList<FieldDifference> out;
    compareChannels(out, radio, file);
    compareSettings(out, radio, file);
    compareBootBandFm(out, radio, file);
    comparePassThrough(out, radio, file);
    compareDtmf(out, radio, file);
    return out;
}
