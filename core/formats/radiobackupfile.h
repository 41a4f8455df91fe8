#pragma once
// The content of one radio backup: an ordinary image file (File → Open and kq83-cli read it
// as any other) holding the lines exactly as they went over the wire, and after its end
// marker a short record of the transfer (kind, port, time) for the list of backups.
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

// What a backup records about its transfer.
struct RadioBackupRecord
{
    RadioBackupKind kind = RadioBackupKind::Read;
    QString port;   // the port as the transfer named it: "COM1 (/dev/ttyUSB0)"
    QDateTime time; // when the transfer ended, to the millisecond
};

// The file's bytes: the lines between the image markers, then the record; CR LF line ends.
QByteArray radioBackupContent(const QList<QString> &lines, const RadioBackupRecord &record);

// The record among a backup file's text lines; false when the file holds none.
bool readRadioBackupRecord(const QStringList &fileLines, RadioBackupRecord &record);
