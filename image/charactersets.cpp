/*
 * Gives the character sets and typing patterns of the text fields, and the two-digit hex text used
 * for stored byte values.
 */
#include "image/charactersets.h"

QString channelNameCharacters()
{
    return QStringLiteral("0123456789QWERTYUIOPLKJHGFDSAZXCVBNM@>=<;: ?");
}

QString bootMessageCharacters()
{
    return QStringLiteral("0123456789QWERTYUIOPLKJHGFDSAZXCVBNMqwertyuioplkjhgfdsazxcvbnm!@#$%^&*()-_*+-/.,.<>");
}

QString digitCharacters()
{
    return QStringLiteral("0123456789");
}

QString channelNamePattern()
{
    return QStringLiteral("([") + channelNameCharacters() + QStringLiteral("]{0,7})");
}

QString bootMessagePattern()
{
    return QStringLiteral("([") + bootMessageCharacters() + QStringLiteral("]{0,6})");
}

QString hexByteText(int value)
{
    // Keeps only the low byte and writes it upper-case, zero-padded to two digits: 10 gives "0A"
    // and 300 gives "2C".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}
