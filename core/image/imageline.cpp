#include "image/imageline.h"

#include "image/charactersets.h"
#include "image/hexdigits.h"

ParsedLine parseImageLine(const QString &line)
{
    ParsedLine p;
    const int high = hexByteAt(line, 2);
    const int low = hexByteAt(line, 4);
    // An address that is not four hex digits would read as 0; flag it so the
    // decoder can skip the line instead of guessing a block.
    if (high >= 0 && low >= 0) {
        p.high = high;
        p.low = low;
        p.addressOk = true;
    }
    p.data = line.mid(8, 32);
    return p;
}

QString makeReadRequest(QChar letter, int high, int low)
{
    const QString command = letter.toUpper() == QLatin1Char('R') ? QStringLiteral("52")
                                                                  : QStringLiteral("57");
    return command + lowerHexByteText(high) + lowerHexByteText(low) + lowerHexByteText(16);
}

bool isWellFormedImageLine(const QString &line)
{
    if (line.size() != 40)
        return false;
    for (QChar c : line) {
        if (hexDigitValue(c) < 0)
            return false;
    }
    return true;
}

QString imageLineOf(const QString &text)
{
    if (text.size() <= 40)
        return text;
    const QString line = text.left(40);
    return isWellFormedImageLine(line) ? line : text;
}
