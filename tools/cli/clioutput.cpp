/*
 * Gives the verbs their shared output and file steps. Errors and status go to standard error and
 * content goes to standard output, and each write is flushed at once. loadImageFile accepts a file
 * only if it exists, is not a folder, can be read and holds at least one well-formed image line.
 * loadTemplate and saveImageFile turn their failures into one-line reasons that a verb can print
 * as they are.
 */
#include "clioutput.h"

#include "settings/datafolder.h"
#include "formats/imagefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

void printError(const QString &text)
{
    // The "kq83-cli: " prefix is added only here; printStatus writes its text bare.
    std::fprintf(stderr, "kq83-cli: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void printStatus(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void printOut(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

bool loadImageFile(const QString &fileName, ImageList &lines, QString &error)
{
    const QFileInfo info(fileName);
    if (!info.exists()) {
        error = QStringLiteral("cannot read %1: no such file").arg(fileName);
        return false;
    }
    if (info.isDir()) {
        error = QStringLiteral("cannot read %1: it is a folder").arg(fileName);
        return false;
    }
    if (!readImageSection(fileName, lines)) {
        error = QStringLiteral("cannot read %1: not readable or too large").arg(fileName);
        return false;
    }
    // A file that reads without error but holds only other text, such as a CSV, has zero
    // well-formed lines and is refused here rather than decoded to an empty image.
    int wellFormed = 0;
    for (const QString &line : qAsConst(lines))
        wellFormed += isWellFormedImageLine(line) ? 1 : 0;
    if (wellFormed == 0) {
        error = QStringLiteral("%1 is not an image file: it holds no image lines").arg(fileName);
        return false;
    }
    return true;
}

bool loadTemplate(const QString &given, ImageList &lines, QString &error)
{
    QString path = given;
    // An empty path means no --template was given. The search tries the working folder, then the
    // program's folder, then the installed data folder, and the first existing file wins. The
    // installed path is not checked for existence here, so a missing file there comes back from
    // loadImageFile as "no such file".
    if (path.isEmpty()) {
        const QString here = QStringLiteral("./RWFdefault.ini");
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("RWFdefault.ini"));
        // Installed, the default image lies in <prefix>/share/kq83.
        const QString installed = installedDataDir(QCoreApplication::applicationDirPath());
        if (QFileInfo::exists(here)) {
            path = here;
        } else if (QFileInfo::exists(beside)) {
            path = beside;
        } else if (!installed.isEmpty()) {
            path = QDir(installed).filePath(QStringLiteral("RWFdefault.ini"));
        } else {
            error = QStringLiteral("no default image: RWFdefault.ini is neither in the working folder nor "
                                   "beside kq83-cli (%1) nor installed; give one with --template FILE")
                        .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
            return false;
        }
    }
    QString reason;
    if (!loadImageFile(path, lines, reason)) {
        // The prefix tells the user that the failing file is the template, since a verb may name
        // several files.
        error = QStringLiteral("template: ") + reason;
        return false;
    }
    return true;
}

bool saveImageFile(const QString &fileName, const ImageList &lines, QString &error)
{
    // The writer's own reason is passed on, led by the file name.
    const FileWriteResult result = writeImageFile(fileName, lines);
    if (!result.ok) {
        error = QStringLiteral("cannot write %1: %2").arg(fileName, result.error);
        return false;
    }
    return true;
}
