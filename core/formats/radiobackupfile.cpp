#include "formats/radiobackupfile.h"

namespace {
const QString RecordHeader = QStringLiteral("[radio backup]");
const QString KindKey = QStringLiteral("kind=");
const QString PortKey = QStringLiteral("port=");
const QString TimeKey = QStringLiteral("time=");

// A value on one line: line breaks in it (there should be none) become blanks.
QString oneLine(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}
} // namespace

QByteArray radioBackupContent(const QList<QString> &lines, const RadioBackupRecord &record)
{
    QStringList text{QStringLiteral("[default start]")};
    text += lines;
    text << QStringLiteral("[default end]") << RecordHeader
         << KindKey + (record.kind == RadioBackupKind::Read ? QStringLiteral("read") : QStringLiteral("write"))
         << PortKey + oneLine(record.port) << TimeKey + record.time.toString(Qt::ISODateWithMs);
    QByteArray bytes;
    for (const QString &line : text)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

bool readRadioBackupRecord(const QStringList &fileLines, RadioBackupRecord &record)
{
    const int header = fileLines.lastIndexOf(RecordHeader);
    if (header < 0 || fileLines.indexOf(QStringLiteral("[default end]")) > header)
        return false;
    bool kindFound = false;
    for (const QString &line : fileLines.mid(header + 1)) {
        if (line.startsWith(KindKey)) {
            const QString kind = line.mid(KindKey.size());
            kindFound = kind == QLatin1String("read") || kind == QLatin1String("write");
            record.kind = kind == QLatin1String("read") ? RadioBackupKind::Read : RadioBackupKind::Write;
        } else if (line.startsWith(PortKey)) {
            record.port = line.mid(PortKey.size());
        } else if (line.startsWith(TimeKey)) {
            record.time = QDateTime::fromString(line.mid(TimeKey.size()), Qt::ISODateWithMs);
        }
    }
    return kindFound;
}
