/*
 * Supplies the character sets that the radio's text fields accept, the validator patterns built
 * from them, and two-digit hex byte text. Each call builds a new string, and the patterns take
 * their length limits from the region value constants.
 */
#include "image/charactersets.h"

#include "image/regionvalues.h"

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

QString dtmfCodeCharacters()
{
    return QStringLiteral("0123456789ABCD*#");
}

QString dtmfIdCharacters()
{
    return QStringLiteral("1234567890");
}

QString dtmfStunKillCharacters()
{
    return QStringLiteral("01234567890ABCD");
}

QString dtmfAutoDialCharacters()
{
    return QStringLiteral("01234567890ABCD*#");
}

QString channelNamePattern()
{
    // %1 goes inside the brackets as the character class and %2 is the maximum count, so the
    // pattern accepts an empty text or up to NameLength of these characters.
    return QStringLiteral("([%1]{0,%2})").arg(channelNameCharacters(), QString::number(ChannelValues::NameLength));
}

QString bootMessagePattern()
{
    return QStringLiteral("([%1]{0,%2})").arg(bootMessageCharacters(), QString::number(BootBandValues::BootMessageLength));
}

QString hexByteText(int value)
{
    return lowerHexByteText(value).toUpper();
}

QString lowerHexByteText(int value)
{
    // The mask keeps only the low byte, and the width of 2 with '0' fill pads it, so 10 gives "0a"
    // and 300 gives "2c".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0'));
}
