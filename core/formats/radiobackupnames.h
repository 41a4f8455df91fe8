#pragma once
// The names of radio backups: every read and write of the window is kept as an image file in
// "./backups", named by its date, time and kind ("2026-12-13 091502 read.ini"). A second
// backup in the same second takes the next number ("2026-12-13 091502 write (2).ini"); the
// number counts across both kinds, so date, time and number order the backups exactly.

#include <QDateTime>
#include <QString>

// The folder of the backups, relative to the working directory (the data folder).
inline QString radioBackupFolder() { return QStringLiteral("./backups"); }

// How many backups are kept; the oldest beyond this are deleted after each new one.
constexpr int KeptRadioBackups = 200;

// What a backup holds: the blocks a read received, or the frames a write sent.
enum class RadioBackupKind { Read, Write };

// A backup's place in the order of backups, as its file name says it.
struct RadioBackupName
{
    QDateTime time;     // to the second
    RadioBackupKind kind = RadioBackupKind::Read;
    int sequence = 1;   // 1 for the first backup of its second, then 2, 3, ...

    // The file name, without a folder.
    QString fileName() const;
    // True when this backup is newer than the other.
    bool isNewerThan(const RadioBackupName &other) const;
};

// The backup a file name stands for; false for any other name (files of the user's own in
// the folder are never listed or deleted).
bool parseRadioBackupName(const QString &fileName, RadioBackupName &name);
