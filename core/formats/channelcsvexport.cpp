// Export of the non-empty channels as CSV.
#include "formats/channelcsv.h"

#include "formats/csvtext.h"
#include "formats/csvtones.h"
#include "image/channelrecord.h"


namespace {
// Units of 10 Hz of a display text "ddd.ddddd", read from its digits (no rounding); false
// for a text that is no plain frequency (damaged digits such as 123.4E999).
bool displayUnits(const QString &text, qint64 *units)
{
    QString digits = text;
    digits.remove(QLatin1Char('.'));
    bool ok = !digits.isEmpty();
    for (QChar c : qAsConst(digits))
        ok = ok && c.isDigit() && c.unicode() < 0x80;
    *units = ok ? digits.toLongLong(&ok) : 0;
    return ok;
}

// MHz with six decimals ("438.125000"); negative values keep their sign.
QString mhzText(qint64 units)
{
    const qint64 hz = qAbs(units) * 10;
    return QStringLiteral("%1%2.%3")
        .arg(units < 0 ? QStringLiteral("-") : QString())
        .arg(hz / 1000000)
        .arg(hz % 1000000, 6, 10, QLatin1Char('0'));
}

QString powerText(int power)
{
    switch (power) {
    case 0: return QStringLiteral("Low");
    case 1: return QStringLiteral("Mid");
    default: return QStringLiteral("High");
    }
}

QStringList channelRow(const ChannelRecord &c)
{
    // A frequency that is no plain number is written as the table shows it, never as 0 MHz;
    // an offset worked out from it is left empty.
    qint64 rx = 0;
    const bool rxPlain = displayUnits(c.rxFrequency, &rx);
    // A channel without a transmit frequency transmits on its receive frequency.
    qint64 tx = rx;
    const bool txPlain = c.txFrequency.isEmpty() ? rxPlain : displayUnits(c.txFrequency, &tx);
    const QString txText = c.txFrequency.isEmpty() ? c.rxFrequency : c.txFrequency;
    const bool both = rxPlain && txPlain;
    QString duplex;
    QString offset = mhzText(0);
    switch (c.offsetDirection) {
    case 1: duplex = QStringLiteral("-"); offset = both ? mhzText(rx - tx) : QString(); break;
    case 2: duplex = QStringLiteral("+"); offset = both ? mhzText(tx - rx) : QString(); break;
    case 3: duplex = QStringLiteral("split"); offset = txPlain ? mhzText(tx) : txText; break;
    default: break;
    }
    const CsvToneColumns tones = toneColumnsFor(c.rxTone, c.txTone);
    return {
        QString::number(c.number), c.name, rxPlain ? mhzText(rx) : c.rxFrequency, duplex, offset,
        tones.tone, tones.rToneFreq, tones.cToneFreq, tones.dtcsCode, tones.dtcsPolarity,
        tones.rxDtcsCode, tones.crossMode,
        c.narrow ? QStringLiteral("NFM") : QStringLiteral("FM"),
        QStringLiteral("5.00"),
        c.scan ? QString() : QStringLiteral("S"),
        powerText(c.power),
        QString(), QString(), QString(), QString(), QString(),
    };
}
} // namespace

QStringList channelCsvColumns()
{
    return QStringList{
        QStringLiteral("Location"), QStringLiteral("Name"), QStringLiteral("Frequency"),
        QStringLiteral("Duplex"), QStringLiteral("Offset"), QStringLiteral("Tone"),
        QStringLiteral("rToneFreq"), QStringLiteral("cToneFreq"), QStringLiteral("DtcsCode"),
        QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
        QStringLiteral("Mode"), QStringLiteral("TStep"), QStringLiteral("Skip"), QStringLiteral("Power"),
        QStringLiteral("Comment"), QStringLiteral("URCALL"), QStringLiteral("RPT1CALL"),
        QStringLiteral("RPT2CALL"), QStringLiteral("DVCODE"),
    };
}

CsvExportResult exportChannels(const FieldValueStore &store)
{
    const QString crlf = QStringLiteral("\r\n");
    CsvExportResult result;
    result.text = csvLine(channelCsvColumns()) + crlf;
    for (int n = 1; n <= 128; ++n) {
        const ChannelRecord c = ChannelRecord::fromStore(store, n);
        if (c.isEmpty())
            continue;
        result.text += csvLine(channelRow(c)) + crlf;
        ++result.channelCount;
    }
    return result;
}

FileWriteResult exportChannelsToFile(const QString &fileName, const FieldValueStore &store, int *channelCount)
{
    const CsvExportResult csv = exportChannels(store);
    if (channelCount)
        *channelCount = csv.channelCount;
    return writeFileSafely(fileName, csv.text.toUtf8());
}
