/*
 * Writes whole files and reports the outcome as a FileWriteResult whose error holds the failing
 * device's message. writeFileSafely goes through QSaveFile, which writes to a temporary file and
 * replaces the target only on commit. writeFileSafelyOrInPlace tries that first and, for an
 * existing file, falls back to rewriteInPlace, which keeps the old bytes in memory to write back
 * if the rewrite fails.
 */
#include "formats/safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Overwrites an existing file from its start and cuts it to the new length; on failure the
// old bytes are written back.
FileWriteResult rewriteInPlace(const QString &fileName, const QByteArray &bytes)
{
    FileWriteResult result;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite)) {
        result.error = file.errorString();
        return result;
    }
    // The old content is read before anything is written, so a failed write can put it back; the
    // whole file is held in memory.
    const QByteArray old = file.readAll();
    const bool written = file.seek(0) && file.write(bytes) == bytes.size() && file.flush()
        && file.resize(bytes.size());
    if (!written) {
        result.error = file.errorString();
        if (file.seek(0) && file.write(old) == old.size() && file.flush())
            file.resize(old.size());
        return result;
    }
    result.ok = true;
    return result;
}
} // namespace

FileWriteResult writeFileSafely(const QString &fileName, const QByteArray &bytes)
{
    FileWriteResult result;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    if (file.write(bytes) != bytes.size()) {
        result.error = file.errorString();
        // cancelWriting drops the temporary file, so the target keeps its old content.
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

FileWriteResult writeFileSafelyOrInPlace(const QString &fileName, const QByteArray &bytes)
{
    const FileWriteResult safe = writeFileSafely(fileName, bytes);
    if (safe.ok)
        return safe;
    const QFileInfo info(fileName);
    // A missing file or a folder keeps the QSaveFile error, since there is nothing to rewrite in
    // place.
    if (!info.exists() || info.isDir())
        return safe;
    return rewriteInPlace(fileName, bytes);
}
