#pragma once
// Random images for the YAML round-trip tests: every field of the memory map set from a seed,
// mostly to values the window shows (frequencies in the bands, listed tones, names of the name
// set) and often to values it does not (unlisted options, off-grid and out-of-band frequencies,
// digits that are no number, bytes outside the character sets); some images also damaged as a
// file from elsewhere may be (short lines, a missing line).

#include "image/charactersets.h"
#include "image/fieldcodec.h"
#include "image/imagecodec.h"
#include "image/memorymap.h"
#include "image/regionvalues.h"
#include "image/tonelists.h"

#include <QRandomGenerator>

class RandomImage
{
public:
    explicit RandomImage(quint32 seed) : m_rng(seed) {}

    // Every field of the template's blocks from the seed.
    ImageList make(const ImageList &templateLines)
    {
        FieldValueStore store;
        decodeImage(templateLines, store);
        const int bands[4] = {pick(3) ? 136 : int(m_rng.bounded(100, 200)), 174, pick(3) ? 400 : 420, 480};
        for (int i = 0; i < 4; ++i)
            store.setValue(Slots::bootBand(3001 + i),
                           chance(10) ? hexBytes(2) : BootBandValues::encodeBandLimit(QString::number(bands[i])));
        for (int n = 1; n <= 128; ++n) {
            if (chance(30))
                continue; // the template's empty channel
            const QString rx = frequency(bands);
            store.setValue(Slots::channel(n, ChRxFreq), rx);
            store.setValue(Slots::channel(n, ChTxFreq), pick(2) ? rx : frequency(bands));
            store.setValue(Slots::channel(n, ChRxTone), tone());
            store.setValue(Slots::channel(n, ChTxTone), tone());
            for (int k : {ChDtmfSend, ChBusyLock, ChPower, ChNarrow, ChScan, ChOffsetDir, ChDtmfSignal})
                store.setValue(Slots::channel(n, k), bits(findFieldDesc(0, uint32_t(1000 + k))));
            store.setValue(Slots::name(n),
                           chance(30) ? hexBytes(7) : ChannelValues::encodeName(text(channelNameCharacters(), 7)));
        }
        for (int id = 2000; id <= 2032; ++id)
            store.setValue(Slots::setting(id), bits(findFieldDesc(1, uint32_t(id))));
        store.setValue(Slots::bootBand(3000),
                       chance(30) ? hexBytes(6) : BootBandValues::encodeBootMessage(text(bootMessageCharacters(), 6)));
        for (int j = 0; j < 28; ++j)
            store.setValue(Slots::fm(j), chance(40) ? QStringLiteral("0000") : chance(20) ? hexBytes(2) : decimal(4));
        for (int i = 0; i < 19; ++i)
            store.setValue(Slots::PassThroughBase + i, bits(findFieldDesc(5, uint32_t(6000 + i))));
        // Codes of the digits the fields hold, or bytes of anything.
        const QString digits = QStringLiteral("0123456789ABCDEF");
        for (int id = 7000; id <= 7009; ++id)
            store.setValue(Slots::dtmf(id), chance(30) ? hexBytes(16) : DtmfValues::textToPacked(text(digits, 16)));
        for (int id = 7010; id <= 7011; ++id)
            store.setValue(Slots::dtmf(id), chance(30) ? hexBytes(16) : DtmfValues::textToCounted(text(digits, 10)));
        store.setValue(Slots::dtmf(7012), chance(30) ? hexBytes(3) : DtmfValues::textToIdCode(text(digits, 3)));
        store.setValue(Slots::dtmf(7013), hexBytes(1));
        return rebuildImage(templateLines, store);
    }

    // The image with a few lines cut short and one left out.
    ImageList damaged(ImageList lines)
    {
        for (int i = 0; i < 4 && !lines.isEmpty(); ++i) {
            const int line = int(m_rng.bounded(lines.size()));
            lines[line] = lines.at(line).left(8 + 2 * int(m_rng.bounded(16)));
        }
        lines.removeAt(int(m_rng.bounded(lines.size())));
        return lines;
    }

private:
    bool chance(int percent) { return int(m_rng.bounded(100)) < percent; }
    bool pick(int oneIn) { return m_rng.bounded(oneIn) != 0; }

    QString hexBytes(int count)
    {
        QString hex;
        for (int i = 0; i < count; ++i)
            hex += hexByteText(int(m_rng.bounded(256)));
        return hex;
    }

    QString decimal(int digits)
    {
        QString text;
        for (int i = 0; i < digits; ++i)
            text += QChar('0' + int(m_rng.bounded(10)));
        return text;
    }

    QString bits(const FieldDesc *field)
    {
        if (field->kind == ByteRangeField)
            return hexBytes(std::abs(int(field->to) - int(field->from)) + 1);
        const int width = std::abs(int(field->to) - int(field->from)) + 1;
        return hexByteText(int(m_rng.bounded(1 << width)));
    }

    QString text(const QString &set, int length)
    {
        QString t;
        const int size = int(m_rng.bounded(length + 1));
        for (int i = 0; i < size; ++i)
            t += set.at(int(m_rng.bounded(set.size())));
        return t;
    }

    // Mostly on the grid in a band; else off the grid, outside the bands, or no number.
    QString frequency(const int bands[4])
    {
        const int band = int(m_rng.bounded(2));
        const qint64 low = qint64(bands[2 * band]) * 100000;
        const qint64 high = qint64(bands[2 * band + 1]) * 100000;
        qint64 units = low + qint64(m_rng.bounded(quint32(qMax<qint64>(1, high - low))));
        const int kind = int(m_rng.bounded(10));
        if (kind < 6)
            units -= units % (pick(2) ? 500 : 625);
        else if (kind == 7)
            units = qint64(m_rng.bounded(1, 99999999));
        if (kind == 8)
            return hexBytes(4);
        if (kind == 9)
            return QStringLiteral("99E93412");
        return QStringLiteral("%1").arg(units, 8, 10, QLatin1Char('0'));
    }

    QString tone()
    {
        if (chance(25))
            return hexBytes(2);
        const QStringList &tones = toneList();
        return textToTone(tones.at(int(m_rng.bounded(tones.size()))));
    }

    QRandomGenerator m_rng;
};
