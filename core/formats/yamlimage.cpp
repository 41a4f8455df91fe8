#include "formats/yamlimage.h"

#include "formats/yamlreader.h"
#include "formats/yamlwriter.h"
#include "image/imagecodec.h"
#include "image/imagesave.h"

#include <QFile>
#include <QFileInfo>

namespace {
// A configuration is some tens of kilobytes; anything far larger is no YAML form of an image.
constexpr qint64 MaxYamlFileSize = 16 * 1024 * 1024;

FieldValueStore decoded(const ImageList &lines)
{
    FieldValueStore store;
    decodeImage(lines, store);
    return store;
}

YamlImageResult rebuilt(const QByteArray &text, FieldValueStore store, YamlDocument kind,
                        const ImageList &templateLines)
{
    YamlImageResult result;
    result.problems = readYaml(text, store, kind);
    // The values are as a save writes them already: rebuilt without normalising, a value the
    // text does not name keeps its bytes.
    if (result.ok())
        result.lines = rebuildImage(templateLines, store);
    return result;
}
} // namespace

bool isYamlFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(QLatin1String("yaml"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("yml"), Qt::CaseInsensitive) == 0;
}

bool readYamlFile(const QString &fileName, QByteArray &text, QString &error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    text = file.read(MaxYamlFileSize + 1);
    if (text.size() > MaxYamlFileSize) {
        error = YamlProblem::tr("文件太大");
        return false;
    }
    return true;
}

QByteArray yamlFromSavedImage(const ImageList &saved)
{
    return imageToYaml(decoded(saved));
}

YamlImageResult imageFromYaml(const QByteArray &text, const ImageList &templateLines)
{
    return rebuilt(text, decoded(imageForSave(templateLines, templateLines)), YamlDocument::WholeImage, templateLines);
}

YamlImageResult applyYamlToImage(const ImageList &loaded, const QByteArray &changes, const ImageList &templateLines)
{
    return rebuilt(changes, decoded(imageForSave(loaded, templateLines)), YamlDocument::Changes, templateLines);
}
