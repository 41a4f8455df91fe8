/*
 * Converts between each region's stored hex text and the text its editor shows, in both
 * directions. Decoders accept odd lengths, filler bytes and out-of-range counts by returning
 * shorter or empty text. Encoders always produce fixed-width hex, cutting or padding the input.
 * The save path runs slots through a decode then an encode, and the comparison uses the decoders
 * alone.
 */
#include "image/regionvalues.h"
#include "image/charactersets.h"

#include "image/fieldcodec.h"

#include <QRegularExpression>

namespace {
// The value string padded (or cut) to `size` characters with `fill`.
QString padded(QString s, int size, QChar fill)
{
    // padded("AB", 4, '0') gives "AB00"; a longer input is cut to size.
    while (s.size() < size)
        s += fill;
    return s.left(size);
}
} // namespace

// ---- Channels ----

QString ChannelValues::decodeName(const QString &value)
{
    QString hex = value.toUpper();
    // A trailing odd digit is dropped, then trailing FF filler pairs are removed.
    if (hex.size() % 2)
        hex.chop(1);
    while (hex.endsWith(QLatin1String("FF")))
        hex.chop(2);
    QString shown;
    for (int i = 0; i < hex.size(); i += 2) {
        const QString pair = hex.mid(i, 2);
        // Pair 2D is replaced by 20 before conversion to text; every other pair is kept.
        shown += pair == QLatin1String("2D") ? QStringLiteral("20") : pair;
    }
    return bytesToText(shown);
}

QString ChannelValues::encodeName(const QString &name)
{
    // At most seven characters, then padded or cut to 14 hex digits with '0'.
    return padded(textToBytes(name.left(7)), 14, QLatin1Char('0'));
}

QString ChannelValues::emptyFieldValue(int k)
{
    // k follows the channel field order; case 4 is DTMF code sending and case 9 the offset
    // direction.
    switch (k) {
    case 0: case 1: return QStringLiteral("FFFFFFFF"); // frequencies
    case 2: case 3: return QStringLiteral("FFFF");     // tones
    case 4: return QStringLiteral("03");               // DTMF code sending
    case 9: return QStringLiteral("00");               // offset direction
    default: return QStringLiteral("01");              // busy lock, power, narrow, scan, DTMF signalling
    }
}

QString ChannelValues::emptyNameValue()
{
    // Six 0x00 bytes; the seventh becomes 0xFF when inserted.
    return QStringLiteral("000000000000");
}

// ---- Boot message and band limits ----

QString BootBandValues::decodeBootMessage(const QString &value)
{
    return bytesToText(value);
}

QString BootBandValues::encodeBootMessage(const QString &text)
{
    QString hex = textToBytes(text.left(6));
    while (hex.size() < 12)
        hex += QStringLiteral("20");
    return hex;
}

QString BootBandValues::decodeBandLimit(const QString &value)
{
    const QString text = freqDigitsToText(value);
    if (text.isEmpty())
        return QString();
    // Whole MHz without leading zeros, so a limit below 100 MHz reads as it was typed.
    return QString::number(text.left(3).toInt());
}

QString BootBandValues::encodeBandLimit(const QString &text)
{
    bool ok = false;
    const double mhz = text.toDouble(&ok);
    // Tenths of MHz, truncated and capped at 9999: "136" gives 1360, giving "1360". A non-number,
    // zero or a negative value gives "0000".
    const int tenths = ok && mhz > 0 ? int(qMin(mhz * 10.0, 9999.0)) : 0;
    return QStringLiteral("%1").arg(tenths, 4, 10, QLatin1Char('0'));
}

// ---- FM slots ----

QString FmValues::slotToText(const QString &value)
{
    if (value.size() < 4)
        return QString();
    QString text = value.left(4);
    // "0985" becomes "098.5" (98.5). Under 100, the leading digit is removed, giving "98.5".
    // Padding then cutting to five characters gives "98.50". "1080" gives "108.0". Below 10 or not
    // a number (such as filler "FFFF") gives empty text.
    text.insert(3, QLatin1Char('.'));
    bool ok = false;
    const double n = text.toDouble(&ok);
    if (!ok || n < 10.0)
        return QString();
    if (n < 100.0)
        text.remove(0, 1);
    return padded(text, 12, QLatin1Char('0')).left(5);
}

QString FmValues::textToSlot(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^(\\d+)(?:\\.(\\d*))?$|^\\.(\\d+)$"));
    // Accepts digits with an optional decimal part, or a point followed by digits; anything else
    // is "0000".
    if (text.isEmpty() || !decimal.match(text).hasMatch())
        return QStringLiteral("0000");
    bool ok = false;
    const double n = text.toDouble(&ok);
    if (!ok || n == 0.0)
        return QStringLiteral("0000");
    QString t = text;
    // Values are clamped to 65..108 MHz, so ".5" becomes "65.0", giving "0650".
    if (n < 65.0)
        t = QStringLiteral("65.0");
    else if (n > 108.0)
        t = QStringLiteral("108.0");
    // Whole MHz as three digits, then the first decimal (a text without a point is whole MHz).
    const int point = t.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? t : t.left(point);
    const QString tenth = point < 0 ? QString() : t.mid(point + 1, 1);
    // "88.15" gives whole part 88, written as "088", and tenth "1", giving "0881"; "100" gives
    // "1000".
    return QStringLiteral("%1").arg(whole.toInt(), 3, 10, QLatin1Char('0'))
        + (tenth.isEmpty() ? QStringLiteral("0") : tenth);
}

// ---- DTMF ----

QString DtmfValues::packedToText(const QString &value)
{
    // The count byte sits at characters 30-31, after the 30 digit nibbles.
    const int n = hexValue(value.mid(30, 2), -1);
    // A count beyond the 30 nibbles the layout holds (erased memory) is an empty code.
    if (n < 0 || n > 30)
        return QString();
    QString text = value.left(n).toUpper();
    // Nibbles E and F stand for * and #. Count "03" with "123FFF..." gives "123".
    text.replace(QLatin1Char('E'), QLatin1Char('*'));
    text.replace(QLatin1Char('F'), QLatin1Char('#'));
    return text;
}

QString DtmfValues::textToPacked(const QString &text)
{
    QString nibbles = text.left(30).toUpper();
    nibbles.replace(QLatin1Char('*'), QLatin1Char('E'));
    nibbles.replace(QLatin1Char('#'), QLatin1Char('F'));
    // The count is that of the nibbles after the cut, so it never exceeds 30.
    return padded(nibbles, 30, QLatin1Char('F')) + hexByteText(nibbles.size());
}

QString DtmfValues::countedToText(const QString &value)
{
    const int n = hexValue(value.mid(30, 2), -1);
    if (n < 0 || n > 15)
        return QString();
    QString text;
    for (int i = 0; i < n; ++i) {
        // Each digit is one byte 00..0F, so digit i is at characters 2i and 2i+1.
        const int digit = hexValue(value.mid(2 * i, 2), -1);
        // A digit byte that is no digit code means the code is not valid: show it empty.
        if (digit < 0 || digit > 0x0F)
            return QString();
        text += QString::number(digit, 16).toUpper();
    }
    return text;
}

QString DtmfValues::textToCounted(const QString &text)
{
    const QString digits = text.left(15);
    QString hex;
    for (QChar c : digits)
        hex += hexByteText(hexValue(QString(c), 0));
    return padded(hex, 30, QLatin1Char('0')) + hexByteText(digits.size());
}

QString DtmfValues::idCodeToText(const QString &value)
{
    QString hex = value.toUpper();
    if (hex.size() % 2)
        hex.chop(1);
    while (hex.endsWith(QLatin1String("FF")))
        hex.chop(2);
    QString text;
    for (int i = 0; i < hex.size(); i += 2)
        text += QString::number(hexValue(hex.mid(i, 2), 0), 16).toUpper();
    return text;
}

QString DtmfValues::textToIdCode(const QString &text)
{
    QString hex;
    for (QChar c : text.left(3))
        hex += hexByteText(hexValue(QString(c), 0));
    // At most three digit bytes, padded with F to six characters.
    return padded(hex, 6, QLatin1Char('F'));
}

QString DtmfValues::heldPackedText(const QString &value)
{
    // The cut to PackedCodeLength matches what the editor can hold; the two similar helpers below
    // do the same with their own limits.
    return packedToText(value).left(PackedCodeLength);
}

QString DtmfValues::heldCountedText(const QString &value)
{
    return countedToText(value).left(CountedCodeLength);
}

QString DtmfValues::heldIdCodeText(const QString &value)
{
    return idCodeToText(value).left(IdCodeLength);
}

int DtmfValues::groupCallToIndex(const QString &value)
{
    const int v = hexValue(value, -1);
    // Codes 0A..0F give 1..6, so "0C" gives 3; anything else, including "FF", gives 0.
    return (v >= 0x0A && v <= 0x0F) ? v - 0x0A + 1 : 0;
}

QString DtmfValues::indexToGroupCall(int index)
{
    // The inverse of groupCallToIndex: an index of 0 or outside 1..6 writes "FF".
    return (index >= 1 && index <= 6) ? hexByteText(0x0A + index - 1) : QStringLiteral("FF");
}
