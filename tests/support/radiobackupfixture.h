#pragma once
// Radio backups for the tests: the blocks of a radio holding a few named channels, and a
// folder of backups made from them.

#include "formats/imagefile.h"
#include "formats/radiobackupfolder.h"
#include "image/channelrecord.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "link/protocolsteps.h"

#include <QList>
#include <QPair>
#include <QString>

// The default image with channels 2, 5, 9, 10 and 11 in use (5 without a name), each line
// with its checksum appended as a radio's reply carries it.
inline QList<QString> namedChannelBlocks()
{
    ImageList templateLines;
    readImageSection(QStringLiteral(KQ83_DEFAULT_IMAGE), templateLines);
    FieldValueStore store;
    decodeImage(templateLines, store);
    const BandLimits bands = BandLimits::fromTexts(QStringLiteral("136"), QStringLiteral("174"),
                                                   QStringLiteral("400"), QStringLiteral("480"));
    const QList<QPair<int, QString>> channels{
        {2, QStringLiteral("ALPHA")}, {5, QString()}, {9, QStringLiteral("BRAVO")},
        {10, QStringLiteral("CHARLIE")}, {11, QStringLiteral("DELTA")}};
    for (const auto &[number, name] : channels) {
        ChannelRecord channel = ChannelRecord::newChannel(number, bands);
        channel.name = name;
        channel.toStore(store, bands);
    }
    QList<QString> blocks;
    for (const QString &line : rebuildImage(templateLines, store))
        blocks << appendChecksum(line).toUpper();
    return blocks;
}

// Keeps a backup of those blocks in the folder; its path, empty when it failed.
inline QString keepNamedChannelBackup(const QString &folder, RadioBackupKind kind, const QDateTime &time,
                                      const QString &port)
{
    const RadioBackupResult result = keepRadioBackup(folder, namedChannelBlocks(), {kind, port, time});
    return result.ok ? result.path : QString();
}
