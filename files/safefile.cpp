/*
 * Writes a whole byte array through QSaveFile, so the target file is replaced only once every byte
 * is written and commit succeeds; otherwise result.ok stays false and carries the file's error
 * text.
 */
#include "files/safefile.h"

#include <QSaveFile>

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
