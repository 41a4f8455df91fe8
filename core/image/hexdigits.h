#pragma once
// Strict hex digit parsing shared by the codec, the protocol tables and the serial link:
// only 0-9, a-f and A-F count (no signs, blanks or "0x").

#include <QChar>
#include <QString>

// The value of one hex digit, or -1 when the character is none.
inline int hexDigitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The byte written by the two characters at pos, or -1 when they are not two hex digits.
inline int hexByteAt(const QString &text, int pos)
{
    if (pos < 0 || pos + 2 > text.size())
        return -1;
    const int high = hexDigitValue(text.at(pos));
    const int low = hexDigitValue(text.at(pos + 1));
    return (high < 0 || low < 0) ? -1 : high * 16 + low;
}
