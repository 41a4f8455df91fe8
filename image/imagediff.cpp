/*
 * Compares two decoded images slot by slot and lists each field that differs. compareStores runs
 * the channel, setting, boot/band/FM, pass-through and DTMF comparers in that order, each
 * appending to one list, so the output follows that order. Every comparer goes through
 * compareSlot, which skips slots whose stored strings match. For the rest it reports the values as
 * a decoder shows them, or the raw stored strings when both decode alike. Channels are first
 * compared as whole rows by whether they are empty.
 */
#include "image/imagediff.h"

#include "image/channelrecord.h"
#include "image/regionvalues.h"
#include "image/settingnames.h"

#include <functional>

namespace {
QString inQuotes(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString boolText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Adds a difference when the slot differs: shown values when they differ, stored values otherwise.
void compareSlot(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b, int slot,
                 const QString &field, const std::function<QString(const QString &)> &shown)
{
    const QString va = a.value(slot);
    const QString vb = b.value(slot);
    if (va == vb)
        return;
    const QString sa = shown(va);
    const QString sb = shown(vb);
    // When two different stored strings show alike, the field gets a " (stored)" suffix and the
    // raw strings, so a difference that the editors hide still appears.
    if (sa != sb)
        out << FieldDifference{field, sa, sb};
    else
        out << FieldDifference{field + QStringLiteral(" (stored)"), va, vb};
}

QString channelSummary(const ChannelRecord &c)
{
    return c.isEmpty() ? QStringLiteral("empty") : c.rxFrequency + QLatin1Char(' ') + inQuotes(c.name);
}

QString channelFieldName(int k)
{
    // Index k runs over the channel's field slots; the array holds 11 names, one per index.
    static const char *const names[] = {"rxFrequency", "txFrequency", "rxTone", "txTone", "pttIdMode",
                                        "busyLockout", "power", "narrow", "scan", "offsetDirection",
                                        "dtmfSignalling"};
    return QLatin1String(names[k]);
}

// The shown value of channel field k, from a record built on a store holding only that value.
QString channelFieldShown(int n, int k, const QString &value)
{
    // A store holding only this one value lets ChannelRecord::fromStore decode it exactly as it
    // decodes a full channel, while channel n's other fields read as empty.
    FieldValueStore one;
    one.setValue(Slots::channel(n, k), value);
    // The record reads every field; only field k matters here.
    const ChannelRecord c = ChannelRecord::fromStore(one, n);
    switch (k) {
    case ChRxFreq: return c.rxFrequency;
    case ChTxFreq: return c.txFrequency;
    case ChRxTone: return c.rxTone;
    case ChTxTone: return c.txTone;
    case ChDtmfSend: return QString::number(c.pttIdMode);
    case ChBusyLock: return boolText(c.busyLockout);
    case ChPower: return QString::number(c.power);
    case ChNarrow: return boolText(c.narrow);
    case ChScan: return boolText(c.scan);
    case ChOffsetDir: return QString::number(c.offsetDirection);
    // Every k that the cases above do not name falls here and shows the DTMF signalling flag.
    default: return boolText(c.dtmfSignalling);
    }
}

void compareChannels(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b)
{
    for (int n = 1; n <= 128; ++n) {
        const ChannelRecord ca = ChannelRecord::fromStore(a, n);
        const ChannelRecord cb = ChannelRecord::fromStore(b, n);
        const QString where = QStringLiteral("channel %1").arg(n);
        if (ca.isEmpty() != cb.isEmpty()) {
            // A channel present on one side only is a single difference holding both summaries,
            // unquoted since a summary quotes its own name; its fields are not compared.
            out << FieldDifference{where, channelSummary(ca), channelSummary(cb), false};
            continue;
        }
        // A channel empty on both sides is the same empty row, whatever filler its bytes hold.
        if (ca.isEmpty())
            continue;
        for (int k = 0; k < Slots::ChannelFields; ++k) {
            compareSlot(out, a, b, Slots::channel(n, k), where + QLatin1Char(' ') + channelFieldName(k),
                        [n, k](const QString &v) { return channelFieldShown(n, k, v); });
        }
        compareSlot(out, a, b, Slots::name(n), where + QStringLiteral(" name"), ChannelValues::decodeName);
    }
}

void compareSettings(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b)
{
    for (int i = 0; i < Settings::Count; ++i) {
        compareSlot(out, a, b, Slots::setting(2000 + i), QStringLiteral("setting ") + Settings::widgetName(i),
                    [i](const QString &v) {
                        // The receiver check box shows as true or false, and every other setting
                        // as its combo index, with -1 for a value that no option lists.
                        return i == Settings::RadioBanIndex ? boolText(Settings::radioBanChecked(v))
                                                            : QString::number(Settings::comboIndex(i, v));
                    });
    }
}

void compareBootBandFm(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b)
{
    compareSlot(out, a, b, Slots::bootBand(3000), QStringLiteral("bootMessage"), BootBandValues::decodeBootMessage);
    const char *const bands[] = {"aStart", "aEnd", "bStart", "bEnd"};
    for (int i = 0; i < 4; ++i) {
        compareSlot(out, a, b, Slots::bootBand(3001 + i), QStringLiteral("band ") + QLatin1String(bands[i]),
                    BootBandValues::decodeBandLimit);
    }
    // FM slots 0..24 are memories 1..25, slot 25 (the full-band frequency on the FM tab) is "fm
    // current", and slots 26 and 27 show as "fm slot 27" and "fm slot 28".
    for (int j = 0; j < 28; ++j) {
        const QString name = j < 25 ? QStringLiteral("fm channel %1").arg(j + 1)
                           : j == 25 ? QStringLiteral("fm current")
                                     : QStringLiteral("fm slot %1").arg(j + 1);
        compareSlot(out, a, b, Slots::fm(j), name, FmValues::slotToText);
    }
}

void compareDtmf(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b)
{
    using namespace DtmfValues;
    compareSlot(out, a, b, Slots::dtmf(7000), QStringLiteral("dtmf pttIdStart"), packedToText);
    compareSlot(out, a, b, Slots::dtmf(7001), QStringLiteral("dtmf pttIdEnd"), packedToText);
    for (int m = 1; m <= 8; ++m)
        compareSlot(out, a, b, Slots::dtmf(7001 + m), QStringLiteral("dtmf autoDial %1").arg(m), packedToText);
    compareSlot(out, a, b, Slots::dtmf(7010), QStringLiteral("dtmf stunCode"), countedToText);
    compareSlot(out, a, b, Slots::dtmf(7011), QStringLiteral("dtmf killCode"), countedToText);
    compareSlot(out, a, b, Slots::dtmf(7012), QStringLiteral("dtmf idCode"), idCodeToText);
    compareSlot(out, a, b, Slots::dtmf(7013), QStringLiteral("dtmf groupCall"),
                [](const QString &v) { return QString::number(groupCallToIndex(v)); });
}

void comparePassThrough(QList<FieldDifference> &out, const FieldValueStore &a, const FieldValueStore &b)
{
    // The 19 pass-through slots have no editor; each is named by field id 6000..6018 and compared
    // as stored, since its shown value is the stored string itself.
    for (int i = 0; i < 19; ++i) {
        compareSlot(out, a, b, Slots::PassThroughBase + i, QStringLiteral("field %1").arg(6000 + i),
                    [](const QString &v) { return v; });
    }
}
} // namespace

QString FieldDifference::toString() const
{
    if (!quoted)
        return QStringLiteral("%1: radio %2, file %3").arg(field, radioValue, fileValue);
    return QStringLiteral("%1: radio %2, file %3").arg(field, inQuotes(radioValue), inQuotes(fileValue));
}

// radio is the first store and file the second; every difference reports their values in that
// order.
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
