#include "formats/radiobackuplist.h"

#include "formats/imagefile.h"

#include <QFile>

namespace {
// Backups are a few kilobytes; a far larger file is not one and is not read.
constexpr qint64 MaxBackupSize = 1024 * 1024;

// Where the line "[default end]" begins in the bytes; -1 when there is none.
int endMarkerAt(const QByteArray &bytes)
{
    static const QByteArray marker("[default end]");
    for (int at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at + 1)) {
        const bool lineStart = at == 0 || bytes.at(at - 1) == '\n';
        const int after = at + marker.size();
        const bool lineEnd = after == bytes.size() || bytes.at(after) == '\n'
            || (bytes.at(after) == '\r' && (after + 1 == bytes.size() || bytes.at(after + 1) == '\n'));
        if (lineStart && lineEnd)
            return at;
    }
    return -1;
}
} // namespace

RadioBackupSummary summarizeRadioBackup(const RadioBackupFile &file)
{
    RadioBackupSummary summary;
    summary.path = file.path;
    summary.name = file.name;
    QFile backup(file.path);
    if (!backup.open(QIODevice::ReadOnly) || backup.size() > MaxBackupSize)
        return summary;
    const QByteArray bytes = backup.readAll();

    // Only the record after the end marker is split into lines: the list reads many files.
    const int end = endMarkerAt(bytes);
    QByteArray section = end >= 0 ? bytes.left(end) : bytes;
    section.replace("[default start]", "");
    summary.readable = !section.trimmed().isEmpty();
    if (!summary.readable)
        return summary;
    QStringList recordLines;
    if (end >= 0) {
        for (QByteArray line : bytes.mid(end).split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            recordLines << QString::fromUtf8(line);
        }
    }
    RadioBackupRecord record;
    RadioBackupChannels channels;
    bool channelsFound = false;
    if (readRadioBackupRecord(recordLines, record, &channels, &channelsFound))
        summary.port = record.port;
    if (!channelsFound) {
        // No record of the channels (a file saved under a backup's name): the image decoded.
        ImageList lines;
        readImageSection(file.path, lines);
        channels = radioBackupChannels(lines);
    }
    summary.channelsInUse = channels.inUse;
    summary.channelNames = channels.names;
    return summary;
}

QList<RadioBackupSummary> listRadioBackups(const QString &folder)
{
    QList<RadioBackupSummary> list;
    for (const RadioBackupFile &file : radioBackupFiles(folder))
        list << summarizeRadioBackup(file);
    return list;
}
