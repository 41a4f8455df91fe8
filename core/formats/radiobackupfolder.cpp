#include "formats/radiobackupfolder.h"

#include "formats/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace {
// More backups of one second than this only come from a folder full of stray names.
constexpr int MaxSequence = 1000;

// True when a backup of this second and number exists, of either kind.
bool sequenceTaken(const QDir &dir, RadioBackupName name)
{
    for (RadioBackupKind kind : {RadioBackupKind::Read, RadioBackupKind::Write}) {
        name.kind = kind;
        if (QFileInfo::exists(dir.filePath(name.fileName())))
            return true;
    }
    return false;
}
} // namespace

RadioBackupResult keepRadioBackup(const QString &folder, const QList<QString> &lines,
                                  const RadioBackupRecord &record, int keep)
{
    RadioBackupResult result;
    const QDir dir(folder);
    if (!QDir().mkpath(folder)) {
        const int error = errno;
        result.path = folder;
        // A file of that name stands in the way: said as such, not as the bare "File exists".
        const QFileInfo info(folder);
        result.error = qt_error_string(info.exists() && !info.isDir() ? ENOTDIR : error);
        return result;
    }

    // The name is claimed by creating the file (no other writer can take it meanwhile); the
    // content then replaces the empty file as a whole, so a full disk leaves no half backup.
    RadioBackupName name;
    name.time = record.time;
    name.time.setTime(QTime(name.time.time().hour(), name.time.time().minute(), name.time.time().second()));
    name.kind = record.kind;
    for (name.sequence = 1; name.sequence <= MaxSequence; ++name.sequence) {
        if (sequenceTaken(dir, name))
            continue;
        result.path = dir.filePath(name.fileName());
        QFile claim(result.path);
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (!QFileInfo::exists(result.path)) {
            result.error = claim.errorString();
            return result;
        }
    }
    if (name.sequence > MaxSequence) {
        result.error = QStringLiteral("too many backups in one second");
        return result;
    }
    const FileWriteResult written = writeFileSafely(result.path, radioBackupContent(lines, record));
    if (!written.ok) {
        QFile::remove(result.path);
        result.error = written.error;
        return result;
    }
    result.ok = true;
    pruneRadioBackups(folder, keep);
    return result;
}

QList<RadioBackupFile> radioBackupFiles(const QString &folder)
{
    QList<RadioBackupFile> files;
    const QDir dir(folder);
    for (const QString &fileName : dir.entryList(QDir::Files)) {
        RadioBackupFile file;
        if (parseRadioBackupName(fileName, file.name)) {
            file.path = dir.filePath(fileName);
            files << file;
        }
    }
    std::sort(files.begin(), files.end(),
              [](const RadioBackupFile &a, const RadioBackupFile &b) { return a.name.isNewerThan(b.name); });
    return files;
}

void pruneRadioBackups(const QString &folder, int keep)
{
    const QList<RadioBackupFile> files = radioBackupFiles(folder);
    for (int i = qMax(keep, 0); i < files.size(); ++i)
        QFile::remove(files.at(i).path);
}
