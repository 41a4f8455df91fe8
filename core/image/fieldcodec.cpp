#include "image/fieldcodec.h"
#include "image/charactersets.h"

#include "image/hexdigits.h"

#include <QRegularExpression>
#include <cstdlib>

namespace {

// The bytes a byte-range field walks, in walk order.
QVector<int> walkedBytes(const FieldDesc &f)
{
    QVector<int> bytes;
    const int span = std::abs(int(f.to) - int(f.from));
    const int step = f.to >= f.from ? 1 : -1;
    for (int i = 0; i <= span; ++i)
        bytes.append(f.byte + f.from + step * i);
    return bytes;
}

// Bits hi..lo of a bit field, hi >= lo.
void bitRange(const FieldDesc &f, int &hi, int &lo)
{
    hi = qMax(f.from, f.to);
    lo = qMin(f.from, f.to);
}

// The number a text reads as: 0 with ok false when it is no number, infinity with ok false
// when it overflows.
double numberOf(const QString &text, bool *ok)
{
    return text.toDouble(ok);
}

} // namespace

int hexValue(const QString &value, int fallback)
{
    // Strict: only hex digits count (no sign, blanks or "0x"), and at most 7 of them, so the result stays positive.
    if (value.isEmpty() || value.size() > 7)
        return fallback;
    uint v = 0;
    for (QChar c : value) {
        const int d = hexDigitValue(c);
        if (d < 0)
            return fallback;
        v = v * 16 + uint(d);
    }
    return int(v);
}

QString extractField(const QString &data, const FieldDesc &field)
{
    if (field.kind == BitField) {
        int hi, lo;
        bitRange(field, hi, lo);
        const QString pair = data.mid(2 * field.byte, 2);
        const int v = pair.size() == 2 ? hexValue(pair, 0) : 0;
        const int width = hi - lo + 1;
        return hexByteText((v >> lo) & ((1 << width) - 1));
    }
    // Byte-range field: digit pairs in walk order; pairs past the end of a short line are missing.
    QString value;
    for (int b : walkedBytes(field)) {
        if (2 * b + 2 <= data.size())
            value += data.mid(2 * b, 2).toUpper();
    }
    return value;
}

QString replaceByte(const QString &data, int n, const QString &hex)
{
    QString out = data;
    // A short data text is padded with erased bytes so the byte has a place.
    while (out.size() < 2 * n + 2)
        out += QLatin1Char('F');
    QString pair = hex.left(2);
    while (pair.size() < 2)
        pair += QLatin1Char('F');
    out.replace(2 * n, 2, pair);
    return out;
}

QString insertField(const QString &data, const FieldDesc &field, const QString &value)
{
    if (field.kind == BitField) {
        int hi, lo;
        bitRange(field, hi, lo);
        const int width = hi - lo + 1;
        const int mask = ((1 << width) - 1) << lo;
        const int oldByte = hexValue(data.mid(2 * field.byte, 2), 0);
        // The new value is kept to the field's width so it never spills into neighbours.
        const int newBits = (hexValue(value.left(2), 0) << lo) & mask;
        return replaceByte(data, field.byte, hexByteText((oldByte & ~mask) | newBits));
    }
    QString out = data;
    const QVector<int> bytes = walkedBytes(field);
    for (int i = 0; i < bytes.size(); ++i) {
        // A missing pair, or one that is no hex byte (a damaged file), is written erased:
        // a saved line or write frame holds hex digits only.
        const QString pair = value.mid(2 * i, 2);
        const bool isByte = pair.size() == 2 && hexValue(pair, -1) >= 0;
        out = replaceByte(out, bytes.at(i), isByte ? pair.toUpper() : QStringLiteral("FF"));
    }
    return out;
}

QString freqDigitsToText(const QString &digits)
{
    if (digits.size() < 3)
        return QString();
    QString text = digits;
    text.insert(3, QLatin1Char('.'));
    while (text.size() < 10)
        text += QLatin1Char('0');
    // Empty only when the text reads as the number 0. A text that is no number reads as 0
    // (an erased field, FFF.FFFFF); digits that overflow a double, such as 123.4E9990 from
    // the bytes 99 E9 34 12, read as infinity and are a channel the user must still see and
    // that a save must keep byte for byte.
    const double v = numberOf(text, nullptr);
    if (v == 0.0)
        return QString();
    return text.left(9);
}

QString textToFreqDigits(const QString &text)
{
    // Normalise to three integer and five decimal digits, so a text with a
    // leading zero or fewer integer digits gives the frequency it says.
    static const QRegularExpression decimal(QStringLiteral("^(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch m = decimal.match(text);
    if (m.hasMatch()) {
        QString whole = m.captured(1);
        while (whole.size() > 3 && whole.startsWith(QLatin1Char('0')))
            whole.remove(0, 1);
        if (whole.size() <= 3) {
            QString fraction = m.captured(2).left(5);
            while (fraction.size() < 5)
                fraction += QLatin1Char('0');
            return whole.rightJustified(3, QLatin1Char('0')) + fraction;
        }
    }
    // Anything else: drop the point and take eight digits.
    QString digits = text;
    digits.remove(QLatin1Char('.'));
    while (digits.size() < 8)
        digits += QLatin1Char('0');
    return digits.left(8);
}

QString toneToText(const QString &value)
{
    const QString v = value.toUpper();
    if (v == QLatin1String("FFFF"))
        return v;
    if (v.size() < 4)
        return QString();
    const int first = hexValue(v.left(2), 0);
    if (first & 0x80)
        return QLatin1Char('D') + v.mid(1, 3) + ((first & 0x40) ? QLatin1Char('I') : QLatin1Char('N'));
    QString text = v;
    text.insert(3, QLatin1Char('.'));
    bool ok = false;
    const double n = numberOf(text, &ok);
    if (ok && n < 100.0)
        text.remove(0, 1);
    return text;
}

QString textToTone(const QString &text)
{
    if (text == QLatin1String("OFF"))
        return QStringLiteral("FFFF");
    if (text.size() == 5 && text.startsWith(QLatin1Char('D'))) {
        if (text.endsWith(QLatin1Char('N')))
            return QLatin1Char('8') + text.mid(1, 3);
        if (text.endsWith(QLatin1Char('I')))
            return QLatin1Char('C') + text.mid(1, 3);
    }
    QString value = text;
    bool ok = false;
    if (numberOf(text, &ok) < 100.0 && ok)
        value.prepend(QLatin1Char('0'));
    value.remove(QLatin1Char('.'));
    return value;
}

QString bytesToText(const QString &hex)
{
    QString text;
    for (int i = 0; i + 2 <= hex.size(); i += 2) {
        const int code = hexValue(hex.mid(i, 2), 0);
        if (code != 0)
            text += QChar(ushort(code));
    }
    return text;
}

QString textToBytes(const QString &text)
{
    QString hex;
    const QByteArray bytes = text.toLatin1();
    for (char c : bytes)
        hex += hexByteText(uchar(c));
    return hex;
}
