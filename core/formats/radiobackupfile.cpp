/*
 * Writes and reads a radio backup file: the transfer's image lines between the image markers,
 * followed by a key=value record. radioBackupChannels decodes the lines through the image codec to
 * count the channels in use and to collect up to RadioBackupSummaryNames names. radioBackupContent
 * calls it so that the record carries that summary. readRadioBackupRecord parses the record back
 * out of a file's text lines.
 */
#include "formats/radiobackupfile.h"

#include "image/channelorder.h"
#include "image/channelrecord.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "image/imageline.h"

namespace {
const QString RecordHeader = QStringLiteral("[radio backup]");
const QString KindKey = QStringLiteral("kind=");
const QString PortKey = QStringLiteral("port=");
const QString TimeKey = QStringLiteral("time=");
const QString ChannelsKey = QStringLiteral("channels=");
const QString NameKey = QStringLiteral("name="); // one line per name, so any character may stand in one

// A value on one line: line breaks in it (there should be none) become blanks.
QString oneLine(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}
} // namespace

RadioBackupChannels radioBackupChannels(const QList<QString> &lines)
{
    ImageList image;
    // Each line is cut to its image form first, so lines with a checksum after them decode the
    // same as bare image lines.
    for (const QString &line : lines)
        image << imageLineOf(line);
    FieldValueStore store;
    decodeImage(image, store);
    RadioBackupChannels channels;
    for (int n = 1; n <= ChannelOrder::Channels; ++n) {
        const ChannelRecord channel = ChannelRecord::fromStore(store, n);
        // Every non-empty channel is counted, but names stop at the cap and blank names are
        // skipped. For example, with channels 1-5 in use and channel 2 unnamed, inUse is 5 and the
        // names are those of channels 1, 3 and 4.
        if (channel.isEmpty())
            continue;
        ++channels.inUse;
        const QString name = channel.name.trimmed();
        if (!name.isEmpty() && channels.names.size() < RadioBackupSummaryNames)
            channels.names << name;
    }
    return channels;
}

QByteArray radioBackupContent(const QList<QString> &lines, const RadioBackupRecord &record)
{
    const RadioBackupChannels channels = radioBackupChannels(lines);
    QStringList text{QStringLiteral("[default start]")};
    text += lines;
    text << QStringLiteral("[default end]") << RecordHeader
         << KindKey + (record.kind == RadioBackupKind::Read ? QStringLiteral("read") : QStringLiteral("write"))
         << PortKey + oneLine(record.port) << TimeKey + record.time.toString(Qt::ISODateWithMs)
         << ChannelsKey + QString::number(channels.inUse);
    for (const QString &name : channels.names)
        text << NameKey + oneLine(name);
    QByteArray bytes;
    for (const QString &line : text)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

bool readRadioBackupRecord(const QStringList &fileLines, RadioBackupRecord &record,
                           RadioBackupChannels *channels, bool *channelsFound)
{
    RadioBackupChannels recorded;
    bool inUseFound = false;
    // Only the last header is used. If the first "[default end]" comes after it, the header lies
    // before or inside the image section and is not a record: a header at 3 with the end marker at
    // 10 is rejected.
    const int header = fileLines.lastIndexOf(RecordHeader);
    if (header < 0 || fileLines.indexOf(QStringLiteral("[default end]")) > header)
        return false;
    bool kindFound = false;
    // Later lines override earlier ones for kind, port, time and count, while name lines
    // accumulate.
    for (const QString &line : fileLines.mid(header + 1)) {
        if (line.startsWith(KindKey)) {
            const QString kind = line.mid(KindKey.size());
            // An unknown kind word leaves kindFound false, which makes the function return false
            // even though record.kind is set to Write.
            kindFound = kind == QLatin1String("read") || kind == QLatin1String("write");
            record.kind = kind == QLatin1String("read") ? RadioBackupKind::Read : RadioBackupKind::Write;
        } else if (line.startsWith(PortKey)) {
            record.port = line.mid(PortKey.size());
        } else if (line.startsWith(TimeKey)) {
            // A time that does not parse leaves an invalid QDateTime.
            record.time = QDateTime::fromString(line.mid(TimeKey.size()), Qt::ISODateWithMs);
        } else if (line.startsWith(ChannelsKey)) {
            recorded.inUse = line.mid(ChannelsKey.size()).toInt(&inUseFound);
        } else if (line.startsWith(NameKey)) {
            recorded.names << line.mid(NameKey.size());
        }
    }
    if (channels)
        *channels = recorded;
    // The channels count as found only when the kind is valid and the count is an integer; name
    // lines alone are not enough.
    if (channelsFound)
        *channelsFound = kindFound && inUseFound;
    return kindFound;
}
