#pragma once
// The folder of radio backups: writing a new backup under a name no other backup has,
// keeping only the newest ones, and finding the backups newest first.

#include "formats/radiobackupfile.h"

#include <QList>
#include <QString>

// One backup file in the folder.
struct RadioBackupFile
{
    QString path;        // the file, with the folder
    RadioBackupName name; // date, time, kind and number from the file name
};

// How keeping a backup went.
struct RadioBackupResult
{
    bool ok = false;
    QString path;  // the file written (or meant to be written)
    QString error; // why it could not be written, as the system said it
};

// Writes the lines (with the record's kind, port and time; the name takes the time to the
// second) as a new backup in the folder, made when missing, then deletes all but the newest
// `keep` backups. A backup of the same second never replaces another: it takes the next
// number. A failure leaves no file behind and only says why.
RadioBackupResult keepRadioBackup(const QString &folder, const QList<QString> &lines,
                                  const RadioBackupRecord &record, int keep = KeptRadioBackups);

// The backups in the folder, newest first; files of other names are not among them.
QList<RadioBackupFile> radioBackupFiles(const QString &folder);

// Deletes all but the newest `keep` backups of the folder; other files stay.
void pruneRadioBackups(const QString &folder, int keep);
