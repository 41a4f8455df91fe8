#pragma once
// The list of radio backups as the Radio Backups dialog shows it: newest first, each with
// its time, kind and port and a summary of its channels.

#include "formats/radiobackupfolder.h"

#include <QList>
#include <QString>
#include <QStringList>

// One backup with what the list says of it.
struct RadioBackupSummary
{
    QString path;
    RadioBackupName name;
    QString port;             // empty when the file records none
    bool readable = false;    // the file could be read and holds image lines
    int channelsInUse = 0;    // channels with a receive frequency
    QStringList channelNames; // the names of the first channels in use that have one
};

// The summary of one backup file: from its record, or (a file without one) its image decoded.
RadioBackupSummary summarizeRadioBackup(const RadioBackupFile &file);

// Every backup of the folder, newest first.
QList<RadioBackupSummary> listRadioBackups(const QString &folder);
