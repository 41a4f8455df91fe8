#include "formats/radiobackuplist.h"

#include "formats/imagefile.h"
#include "image/channelorder.h"
#include "image/channelrecord.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"

RadioBackupSummary summarizeRadioBackup(const RadioBackupFile &file)
{
    RadioBackupSummary summary;
    summary.path = file.path;
    summary.name = file.name;
    QStringList fileLines;
    if (!readTextLines(file.path, fileLines))
        return summary;
    RadioBackupRecord record;
    if (readRadioBackupRecord(fileLines, record))
        summary.port = record.port;

    // The channels as File → Open would load them: the image section, decoded.
    ImageList lines;
    if (!readImageSection(file.path, lines) || lines.isEmpty())
        return summary;
    summary.readable = true;
    FieldValueStore store;
    decodeImage(lines, store);
    for (int n = 1; n <= ChannelOrder::Channels; ++n) {
        const ChannelRecord channel = ChannelRecord::fromStore(store, n);
        if (channel.isEmpty())
            continue;
        ++summary.channelsInUse;
        const QString name = channel.name.trimmed();
        if (!name.isEmpty() && summary.channelNames.size() < RadioBackupSummaryNames)
            summary.channelNames << name;
    }
    return summary;
}

QList<RadioBackupSummary> listRadioBackups(const QString &folder)
{
    QList<RadioBackupSummary> list;
    for (const RadioBackupFile &file : radioBackupFiles(folder))
        list << summarizeRadioBackup(file);
    return list;
}
