#include "testbench/fuzzsupport.h"

#include "formats/imagefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// The scratch files of this process, removed when it exits.
QStringList &scratchNames()
{
    static QStringList names;
    return names;
}

void removeScratchFiles()
{
    for (const QString &name : scratchNames())
        QFile::remove(name);
}

} // namespace

void fuzzFailure(const char *condition, const char *what, const char *file, int line)
{
    std::fprintf(stderr, "kq83 fuzz check failed: %s (%s) at %s:%d\n", what, condition, file, line);
    std::fflush(stderr);
    removeScratchFiles(); // abort() skips the exit handlers
    std::abort();
}

namespace {

// The folder of scratch files: memory-backed when the system has one, since a file rewritten
// on a disk file system may be flushed to the disk at every close.
QDir scratchFolder()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return QDir(shm.filePath());
    return QDir::temp();
}

} // namespace

QString writeScratchFile(const char *tag, const uint8_t *data, size_t size)
{
    static const QDir folder = scratchFolder();
    const QString name = folder.filePath(
        QStringLiteral("kq83-fuzz-%1-%2").arg(::getpid()).arg(QString::fromLatin1(tag)));
    if (!scratchNames().contains(name)) {
        if (scratchNames().isEmpty())
            std::atexit(removeScratchFiles);
        scratchNames().append(name);
    }
    // Plain stdio: one input per run, as fast as possible.
    FILE *file = std::fopen(QFile::encodeName(name).constData(), "wb");
    KQ83_FUZZ_CHECK(file != nullptr, "the scratch file cannot be created");
    if (size > 0)
        KQ83_FUZZ_CHECK(std::fwrite(data, 1, size, file) == size, "the scratch file cannot be written");
    std::fclose(file);
    return name;
}

const ImageList &defaultImageLines()
{
    static const ImageList lines = [] {
        ImageList read;
        const bool ok = readImageSection(QStringLiteral(KQ83_FUZZ_DEFAULT_IMAGE), read);
        KQ83_FUZZ_CHECK(ok && !read.isEmpty(), "the default image cannot be read");
        return read;
    }();
    return lines;
}

bool allWellFormed(const ImageList &lines)
{
    for (const QString &line : lines) {
        if (!isWellFormedImageLine(line))
            return false;
    }
    return true;
}
