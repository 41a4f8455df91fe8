/*
 * Writes scalars for the YAML output. quoted escapes quotes, backslashes and control characters.
 * word leaves a text plain only when it fits a safe shape and is not one of the YAML 1.1 true,
 * false or null words. raw wraps a value as {raw: ...}, quoting hex texts and leaving numbers
 * bare.
 */
#include "formats/yamltext.h"

#include <QRegularExpression>
#include <QStringList>

QString YamlText::quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(c);
        else if (u < 0x20 || u == 0x7F)
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QString YamlText::word(const QString &text)
{
    // Letters first, then letters, digits, blanks, dots, dashes; no trailing blank.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9 ._-]*(?<! )$"));
    // Words YAML 1.1 reads as true, false or null.
    static const QStringList special{QStringLiteral("y"), QStringLiteral("n"), QStringLiteral("yes"),
                                     QStringLiteral("no"), QStringLiteral("on"), QStringLiteral("off"),
                                     QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("null")};
    // The check ignores case, so "Off" and "YES" are quoted as well.
    if (plain.match(text).hasMatch() && !special.contains(text.toLower()))
        return text;
    return quoted(text);
}

QString YamlText::raw(const QString &text, bool isNumber)
{
    return QStringLiteral("{raw: %1}").arg(isNumber ? text : quoted(text));
}
