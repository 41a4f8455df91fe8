/*
 * Turns frequency texts into whole 10 Hz units and checks them against two half-open bands given
 * in whole MHz. frequencyValue sends an out-of-band text to band A's lower edge, and snapFrequency
 * and computeTransmit build on that result. shownOffset instead works from exact digit strings so
 * its differences carry no double rounding. Display texts come from freqDigitsToText.
 */
#include "image/frequencyrules.h"

#include "image/fieldcodec.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {
int limitOf(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    // Only 0..9999 counts, so " 136 " gives 136 and "-5" or "abc" gives 0.
    return ok && v >= 0 && v <= 9999 ? v : 0;
}

bool isPlainDecimal(const QString &text)
{
    // This also matches "", "." and "145.", which is why exactUnits rejects the empty text and "."
    // separately.
    static const QRegularExpression decimal(QStringLiteral("^\\d*\\.?\\d*$"));
    return decimal.match(text).hasMatch();
}

// A frequency text in 10 Hz units taken from its digits, so no double rounding enters a
// difference of two frequencies; -1 when it is not a plain decimal frequency.
qint64 exactUnits(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String(".") || !isPlainDecimal(text))
        return -1;
    bool ok = false;
    // "145.5" becomes "14550000", which is 14550000 units.
    const qint64 units = textToFreqDigits(text).toLongLong(&ok);
    return ok ? units : -1;
}
} // namespace

BandLimits BandLimits::fromTexts(const QString &aStart, const QString &aEnd,
                                 const QString &bStart, const QString &bEnd)
{
    return {limitOf(aStart), limitOf(aEnd), limitOf(bStart), limitOf(bEnd)};
}

bool BandLimits::contains(qint64 value) const
{
    if (value < 0)
        return false;
    // The upper edge is excluded: with band 136..174, 17400000 is out of band. A band whose start
    // is not below its end holds nothing.
    return (qint64(aStart) * 100000 <= value && value < qint64(aEnd) * 100000)
        || (qint64(bStart) * 100000 <= value && value < qint64(bEnd) * 100000);
}

QString BandLimits::replacementValue() const
{
    // An aStart of 136 gives "13600000".
    return QStringLiteral("%1").arg(qint64(aStart) * 100000, 8, 10, QLatin1Char('0'));
}

qint64 frequencyUnits(const QString &text)
{
    bool ok = false;
    const double mhz = text.toDouble(&ok);
    if (!ok || !std::isfinite(mhz))
        return -1;
    // Truncation drops digits below 10 Hz, so "145.5" gives 14550000.
    const double units = std::trunc(mhz * 100000.0);
    // Beyond a 32-bit signed integer the frequency counts as below every band.
    if (units < 0 || units > double(std::numeric_limits<qint32>::max()))
        return -1;
    return qint64(units);
}

bool frequencyInBands(const QString &text, const BandLimits &bands)
{
    return bands.contains(frequencyUnits(text));
}

QString frequencyValue(const QString &text, const BandLimits &bands)
{
    const qint64 f = frequencyUnits(text);
    if (!bands.contains(f))
        return bands.replacementValue();
    // Digits come from the text itself, so no double rounding can shift the last digit.
    if (isPlainDecimal(text))
        return textToFreqDigits(text);
    // This is reached for in-band texts such as "1.45e2" that parse as numbers but are not plain
    // decimals, giving "14500000".
    return QStringLiteral("%1").arg(f, 8, 10, QLatin1Char('0'));
}

QString frequencyDisplayText(qint64 value)
{
    if (value <= 0 || value > 99999999)
        return QString();
    return freqDigitsToText(QStringLiteral("%1").arg(value, 8, 10, QLatin1Char('0')));
}

QString snapFrequency(const QString &text, const BandLimits &bands)
{
    const qint64 v = frequencyValue(text, bands).toLongLong();
    // Taking 14551250, the 5 kHz grid gives 14551000 and the 6.25 kHz grid gives 14551250, so the
    // result is "145.51250".
    const qint64 a = v - v % 500; // 5 kHz grid
    const qint64 b = v - v % 625; // 6.25 kHz grid
    return frequencyDisplayText(qMax(a, b));
}

QString formatOffset(const QString &text)
{
    bool ok = false;
    double mhz = text.toDouble(&ok);
    if (!ok || !std::isfinite(mhz) || mhz < 0)
        mhz = 0;
    // Units of 100 Hz, kept well inside 64 bits; the shown text is cut to 5 characters anyway.
    const qint64 k = qint64(std::trunc(qMin(mhz, 1e9) * 10000.0));
    // m is in 10 kHz steps, rounded to a multiple of 5 and bumped up only when the remainder is 4:
    // "0.54" gives 54, then 55, so "0.550"; "0.53" gives "0.500".
    const qint64 m = ((k / 100) + 1) / 5 * 5;
    return QString::number(double(m) / 100.0, 'f', 6).left(5);
}

QString shownOffset(const QString &receiveText, const QString &transmitText, int direction)
{
    const qint64 r = exactUnits(receiveText);
    const qint64 t = exactUnits(transmitText);
    if (r < 0 || t < 0)
        return QString();
    qint64 offset = 0;
    // Direction 2 means transmit is above receive and 1 means below; any other direction only
    // yields "0" offset when the two frequencies are equal.
    if (direction == 2)
        offset = t - r;
    else if (direction == 1)
        offset = r - t;
    else if (t != r)
        return QString();
    if (offset < 0)
        return QString();
    // "%lf" gives six decimals, so 500000 units becomes "5.000000".
    return QString::asprintf("%lf", double(offset) / 100000.0);
}

QString computeTransmit(const QString &receiveText, const QString &offsetText, int sign,
                        const BandLimits &bands)
{
    // Receive goes through the band rule first, so an out-of-band receive text counts as band A's
    // lower edge.
    const qint64 r = frequencyValue(receiveText, bands).toLongLong();
    bool ok = false;
    double offset = offsetText.toDouble(&ok);
    if (!ok || !std::isfinite(offset))
        offset = 0;
    // The clamp keeps the product finite. For example, a receive of "145.5" with offset "5" and a
    // positive sign gives 15050000, shown as "150.50000".
    offset = qBound(-1e6, offset, 1e6);
    const double t = std::trunc(double(r) + (sign < 0 ? -offset : offset) * 100000.0);
    return frequencyDisplayText(qint64(qBound(0.0, t, 99999999.0)));
}
