#include "formats/imagefile.h"

#include "image/imagecodec.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Image files are a few kilobytes; anything far larger is not one and is refused
// rather than read into memory.
constexpr qint64 MaxTextFileSize = 16 * 1024 * 1024;

const QString StartMarker = QStringLiteral("[default start]");
const QString EndMarker = QStringLiteral("[default end]");
} // namespace

bool readTextLines(const QString &fileName, QStringList &lines)
{
    lines.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > MaxTextFileSize)
        return false;
    const QByteArray bytes = file.read(MaxTextFileSize + 1);
    if (bytes.size() > MaxTextFileSize)
        return false;
    // Lines end with LF or CR LF; a last line without an end still counts.
    const QList<QByteArray> raw = bytes.split('\n');
    for (int i = 0; i < raw.size(); ++i) {
        QByteArray line = raw.at(i);
        if (i == raw.size() - 1 && line.isEmpty())
            break; // nothing after the last line end
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(QString::fromUtf8(line));
    }
    return true;
}

bool readImageSection(const QString &fileName, ImageList &target)
{
    QStringList lines;
    if (!readTextLines(fileName, lines))
        return false;
    target.clear();
    for (const QString &line : qAsConst(lines)) {
        if (line == EndMarker)
            break;
        if (line == StartMarker)
            continue;
        // Only characters 8-39 of a line are data, so a line that carries more after them
        // loads as its 40-character form.
        target.append(imageLineOf(line));
    }
    return true;
}

ImageList rebuildFromTemplateFile(const QString &templateFile, const FieldValueStore &store)
{
    ImageList templateLines;
    readImageSection(templateFile, templateLines);
    return rebuildImage(templateLines, store);
}

FileWriteResult writeImageFile(const QString &fileName, const ImageList &lines)
{
    FileWriteResult result;
    if (lines.isEmpty()) {
        result.error = QStringLiteral("There is no image to write (the default image is missing or empty).");
        return result;
    }
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return writeFileSafely(fileName, bytes);
}
