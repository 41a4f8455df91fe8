#pragma once
// Recovery files: while the window program has unsaved changes it keeps the image a save
// would write in a hidden file of its data folder, so that a crash, a kill or a power cut
// loses little. Several copies of the program may run in one folder: each owns files named
// with its process id, and holds a lock file beside its recovery file while it runs. A
// recovery file whose lock no running program holds was left by a program that ended
// without cleaning up, and is offered at the next start.

#include "formats/safefile.h"
#include "image/imageline.h"

#include <QString>
#include <memory>
#include <vector>

class QLockFile;

// The name of recovery file `serial` of the program with process id `pid` in `folder`
// (".kq83-recovery-<pid>-<serial>.ini"); its lock file has ".lock" in place of ".ini".
QString recoveryFileName(const QString &folder, qint64 pid, int serial);

// True when every line of the image is well-formed and the lines are those of the blocks
// the template's lines hold, in the same order: the whole image a save writes, not a piece.
bool isWholeImage(const ImageList &lines, const ImageList &templateLines);

// The recovery file of this program. Nothing is on disk until the first write; the name
// and its lock are claimed then and released by remove().
class OwnRecoveryFile
{
public:
    // Files go to `folder` (made absolute now, so a later change of the working directory
    // does not move them).
    explicit OwnRecoveryFile(const QString &folder);
    // A program that ends normally leaves no recovery file.
    ~OwnRecoveryFile();
    OwnRecoveryFile(const OwnRecoveryFile &) = delete;
    OwnRecoveryFile &operator=(const OwnRecoveryFile &) = delete;

    // Replaces the recovery file with the image lines, written as a save writes them and
    // through a safe save, so a kill during the write leaves the old file or none.
    FileWriteResult write(const ImageList &lines);
    // Deletes the recovery file and releases its lock; nothing when there is none.
    void remove();
    // The file written to; empty before the first write and after remove().
    QString fileName() const { return m_fileName; }

private:
    bool claim(QString *error);

    QString m_folder;
    QString m_fileName;
    std::unique_ptr<QLockFile> m_lock;
};

// A recovery file left by a program that no longer runs. While this object lives it holds
// the file's lock, so no other program offers or deletes the file meanwhile.
class OrphanedRecoveryFile
{
public:
    // The orphaned recovery files of `folder`, newest first, each locked for this program.
    // Files whose program still runs (or another program is offering) are not among them.
    static std::vector<std::unique_ptr<OrphanedRecoveryFile>> find(const QString &folder);

    ~OrphanedRecoveryFile(); // releases the lock; the file stays unless removed
    OrphanedRecoveryFile(const OrphanedRecoveryFile &) = delete;
    OrphanedRecoveryFile &operator=(const OrphanedRecoveryFile &) = delete;

    QString fileName() const { return m_fileName; }
    // Reads the image; false when the file cannot be read or is not a whole image of the
    // template's blocks (a damaged file), `lines` then left empty.
    bool read(const ImageList &templateLines, ImageList &lines) const;
    // Deletes the file (restored or discarded).
    bool remove();
    // Renames a damaged file so that it is never offered again, and returns its new name
    // (".damaged" in place of ".ini"); empty when it could not be renamed.
    QString setAside();

private:
    OrphanedRecoveryFile(const QString &fileName, std::unique_ptr<QLockFile> lock);

    QString m_fileName;
    std::unique_ptr<QLockFile> m_lock;
};
