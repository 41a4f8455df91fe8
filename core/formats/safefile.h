#pragma once
// Writing a whole file safely: the new content goes to a temporary file that replaces the
// old one only when everything was written, so a failure never leaves half a file behind.

#include <QByteArray>
#include <QString>

// Outcome of writing a file.
struct FileWriteResult
{
    bool ok = false;
    QString error; // what failed, for the user
};

// Replaces the file with the bytes, or leaves it as it was and says why.
FileWriteResult writeFileSafely(const QString &fileName, const QByteArray &bytes);

// Like writeFileSafely; when that fails but the file exists and can be written (a read-only
// folder holding a writable file, where no temporary file can be made beside it), rewrites
// the file in place. A failed rewrite puts the old content back as far as it can and says why.
FileWriteResult writeFileSafelyOrInPlace(const QString &fileName, const QByteArray &bytes);
