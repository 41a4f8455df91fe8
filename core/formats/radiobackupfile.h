#pragma once
// The content of one radio backup: an ordinary image file (File → Open and kq83-cli read it
// as any other) holding the lines exactly as they went over the wire, and after its end
// marker a short record of the transfer (kind, port, time) and of its channels for the list
// of backups, which so reads a few lines of each file instead of decoding each image.
//
// The record stands after "[default end]" because the image file reader ignores every line
// there (the default image keeps its comment there too). So the record is part of the one
// file, written with it in one step: it cannot be lost, left behind or paired with the wrong
// file when backups are copied, moved or deleted, as a file beside it could.

#include "formats/radiobackupnames.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// How many channel names a backup's summary carries.
constexpr int RadioBackupSummaryNames = 3;

// The channels of a backup in short.
struct RadioBackupChannels
{
    int inUse = 0;     // channels with a receive frequency
    QStringList names; // the names of the first channels in use that have one
};

// The channels of the lines (image lines, or lines with a checksum after them), decoded.
RadioBackupChannels radioBackupChannels(const QList<QString> &lines);

// What a backup records about its transfer.
struct RadioBackupRecord
{
    RadioBackupKind kind = RadioBackupKind::Read;
    QString port;   // the port as the transfer named it: "COM1 (/dev/ttyUSB0)"
    QDateTime time; // when the transfer ended, to the millisecond
};

// The file's bytes: the lines between the image markers, then the record with the lines'
// channels; CR LF line ends.
QByteArray radioBackupContent(const QList<QString> &lines, const RadioBackupRecord &record);

// The record among a backup file's text lines; false when the file holds none. `channels`,
// when given, gets the recorded channels; `channelsFound` says whether there were any.
bool readRadioBackupRecord(const QStringList &fileLines, RadioBackupRecord &record,
                           RadioBackupChannels *channels = nullptr, bool *channelsFound = nullptr);
