/*
 * Builds and parses backup file names made of a date, a six-digit time, the kind word, an optional
 * " (n)" for numbers above 1, and ".ini".
 */
#include "formats/radiobackupnames.h"

#include <QRegularExpression>

namespace {
const QString StampFormat = QStringLiteral("yyyy-MM-dd HHmmss");

QString kindWord(RadioBackupKind kind)
{
    return kind == RadioBackupKind::Read ? QStringLiteral("read") : QStringLiteral("write");
}
} // namespace

QString RadioBackupName::fileName() const
{
    QString name = time.toString(StampFormat) + QLatin1Char(' ') + kindWord(kind);
    // Sequence 1 carries no suffix, so the first backup of a second has the plain name.
    if (sequence > 1)
        name += QStringLiteral(" (%1)").arg(sequence);
    return name + QStringLiteral(".ini");
}

bool RadioBackupName::isNewerThan(const RadioBackupName &other) const
{
    if (time != other.time)
        return time > other.time;
    // Equal times fall back to the sequence, so a higher number counts as newer.
    return sequence > other.sequence;
}

bool parseRadioBackupName(const QString &fileName, RadioBackupName &name)
{
    // "(1)" and leading zeros are rejected, so each number has only one spelling.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2} \\d{6}) (read|write)(?: \\(([2-9]|[1-9]\\d{1,5})\\))?\\.ini$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    // The pattern checks only the digit shape; fromString rejects impossible values such as month
    // 13.
    const QDateTime time = QDateTime::fromString(match.captured(1), StampFormat);
    if (!time.isValid())
        return false;
    name.time = time;
    name.kind = match.captured(2) == QLatin1String("read") ? RadioBackupKind::Read : RadioBackupKind::Write;
    name.sequence = match.captured(3).isEmpty() ? 1 : match.captured(3).toInt();
    return true;
}
