/*
 * Converts between a channel's eleven stored field strings plus its name and the values the editor
 * shows. Reading decodes frequencies from their digit strings, maps tones through the tone list,
 * and reads options and flags as hex numbers. Writing reverses that, and fieldsToStore keeps a
 * field's stored value wherever the record still shows what the store held. Free helpers empty a
 * channel, read band limits from the boot band slots and check a name.
 */
#include "image/channelrecord.h"
#include "image/charactersets.h"

#include "image/tonelists.h"
#include "image/fieldcodec.h"
#include "image/regionvalues.h"

namespace {
QString flag(bool on)
{
    // Flags are written as two hex digits, and any stored value other than 1 reads back as off.
    return on ? QStringLiteral("01") : QStringLiteral("00");
}

// The tone text as a tone combo box shows it: texts outside the list select "OFF".
QString shownTone(const QString &value)
{
    const QString text = toneToText(value);
    return toneList().contains(text) ? text : QStringLiteral("OFF");
}

QString storedTone(const QString &text)
{
    // This mirrors shownTone: a text outside the list is stored as the value of "OFF".
    return textToTone(toneList().contains(text) ? text : QStringLiteral("OFF"));
}
} // namespace

ChannelRecord ChannelRecord::fromStore(const FieldValueStore &store, int number)
{
    ChannelRecord c;
    c.number = number;
    // Outside 1..128 the record keeps its defaults and an empty receive frequency, so it reads as
    // an empty channel.
    if (number < 1 || number > 128)
        return c;
    auto field = [&](int k) { return store.value(Slots::channel(number, k)); };
    c.rxFrequency = freqDigitsToText(field(ChRxFreq));
    c.txFrequency = freqDigitsToText(field(ChTxFreq));
    c.rxTone = shownTone(field(ChRxTone));
    c.txTone = shownTone(field(ChTxTone));
    c.pttIdMode = hexValue(field(ChDtmfSend));
    c.busyLockout = hexValue(field(ChBusyLock)) == 1;
    c.dtmfSignalling = hexValue(field(ChDtmfSignal)) == 1;
    c.power = hexValue(field(ChPower));
    c.narrow = hexValue(field(ChNarrow)) == 1;
    c.scan = hexValue(field(ChScan)) == 1;
    c.offsetDirection = hexValue(field(ChOffsetDir));
    // The table shows the name of a channel only when it has a receive frequency.
    if (!c.isEmpty())
        c.name = ChannelValues::decodeName(store.value(Slots::name(number)));
    return c;
}

ChannelRecord ChannelRecord::newChannel(int number, const BandLimits &bands)
{
    ChannelRecord c;
    c.number = number;
    // aStart is multiplied by 100000 into 10 Hz units: an aStart of 400 gives 40000000, which is
    // 400.00000 MHz.
    c.rxFrequency = frequencyDisplayText(qint64(bands.aStart) * 100000);
    c.txFrequency = c.rxFrequency;
    // The number is zero-padded to three digits, so channel 7 is named "CH 007".
    c.name = QStringLiteral("CH %1").arg(number, 3, 10, QLatin1Char('0'));
    return c;
}

void ChannelRecord::toStore(FieldValueStore &store, const BandLimits &bands) const
{
    writeFields(store, bands, false);
    nameToStore(store);
}

void ChannelRecord::fieldsToStore(FieldValueStore &store, const BandLimits &bands) const
{
    writeFields(store, bands, true);
}

void ChannelRecord::writeFields(FieldValueStore &store, const BandLimits &bands, bool keepUnchanged) const
{
    if (number < 1 || number > 128)
        return;
    auto set = [&](int k, const QString &value) { store.setValue(Slots::channel(number, k), value); };
    auto stored = [&](int k) { return store.value(Slots::channel(number, k)); };
    auto frequency = [&](int k, const QString &text) {
        // With keepUnchanged, a frequency whose text still decodes to the stored digits keeps
        // those digits instead of being re-encoded through the band rule.
        return keepUnchanged && text == freqDigitsToText(stored(k)) ? stored(k) : frequencyValue(text, bands);
    };
    auto tone = [&](int k, const QString &text) {
        // An empty tone text keeps the stored value only when keepUnchanged is set. Otherwise the
        // text is stored, or "OFF" if it is outside the list.
        return keepUnchanged && text.isEmpty() ? stored(k) : storedTone(text);
    };
    // An option number below 0 names no option: the value stored before stays.
    auto option = [&](int k, int index) {
        if (index >= 0)
            set(k, hexByteText(index));
    };
    set(ChRxFreq, frequency(ChRxFreq, rxFrequency));
    set(ChTxFreq, frequency(ChTxFreq, txFrequency));
    set(ChRxTone, tone(ChRxTone, rxTone));
    set(ChTxTone, tone(ChTxTone, txTone));
    // The option lambda ignores keepUnchanged, so a negative pttIdMode or power leaves the stored
    // byte untouched in toStore as well.
    option(ChDtmfSend, pttIdMode);
    set(ChBusyLock, flag(busyLockout));
    set(ChDtmfSignal, flag(dtmfSignalling));
    option(ChPower, power);
    set(ChNarrow, flag(narrow));
    set(ChScan, flag(scan));
    set(ChOffsetDir, hexByteText(offsetDirection));
}

QString ChannelRecord::exactToneText(const QString &value)
{
    const bool off = value.compare(QLatin1String("FFFF"), Qt::CaseInsensitive) == 0;
    const QString text = off ? QStringLiteral("OFF") : toneToText(value);
    // A text counts as exact only when it converts back to the same value, compared in upper case;
    // "FFFF" in any case maps to "OFF".
    return toneList().contains(text) && textToTone(text) == value.toUpper() ? text : QString();
}

void ChannelRecord::nameToStore(FieldValueStore &store) const
{
    // An out-of-range number writes nothing.
    if (number >= 1 && number <= 128)
        store.setValue(Slots::name(number), ChannelValues::encodeName(name));
}

void clearChannel(FieldValueStore &store, int number)
{
    if (number < 1 || number > 128)
        return;
    for (int k = 0; k < Slots::ChannelFields; ++k)
        store.setValue(Slots::channel(number, k), ChannelValues::emptyFieldValue(k));
    store.setValue(Slots::name(number), ChannelValues::emptyNameValue());
}

BandLimits bandLimitsOf(const FieldValueStore &store)
{
    auto limit = [&](int id) { return BootBandValues::decodeBandLimit(store.value(Slots::bootBand(id))); };
    // The four boot band slots are passed to fromTexts in slot order.
    return BandLimits::fromTexts(limit(3001), limit(3002), limit(3003), limit(3004));
}

bool isValidChannelName(const QString &name)
{
    // The length is checked first, and an empty name passes.
    if (name.size() > ChannelValues::NameLength)
        return false;
    const QString allowed = channelNameCharacters();
    for (QChar c : name) {
        if (!allowed.contains(c))
            return false;
    }
    return true;
}
