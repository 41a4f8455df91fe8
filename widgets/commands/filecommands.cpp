// The File menu's image commands: New reloads the default image, Open loads an image file,
// Save As writes the editors' image, rebuilt from the default image as template.

#include "commands/filecommands.h"

#include "editors/channeltab.h"
#include "editors/editorstate.h"
#include "editors/editortabs.h"
#include "dialogs/userquestions.h"

#include "formats/fileproblem.h"
#include "formats/imagefile.h"
#include "formats/yamlimage.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "image/memorymap.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <QMessageBox>

namespace {

// True when at least one line is a well-formed image line of a block the memory map knows.
bool holdsImageLine(const ImageList &lines)
{
    for (const QString &line : lines) {
        if (!isWellFormedImageLine(line))
            continue;
        const ParsedLine parsed = parseImageLine(line);
        if (parsed.addressOk && findRegion(parsed.high, parsed.low) >= 0)
            return true;
    }
    return false;
}

// The file name as the user knows it, for messages.
QString shownName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}
} // namespace

FileCommands::FileCommands(EditorTabs &editors, UserQuestions &questions, QObject *parent)
    : QObject(parent)
    , m_editors(editors)
    , m_questions(questions)
{
}

void FileCommands::reportFileProblem(bool critical, const QString &text)
{
    const QString title = tr("镜像文件");
    if (critical)
        QMessageBox::critical(m_editors.window(), title, text);
    else
        QMessageBox::warning(m_editors.window(), title, text);
}

void FileCommands::loadIntoEditors(const QList<QString> &lines)
{
    decodeImage(lines, m_editors.store());
    m_editors.showAllFromStore();
    // The detail editor shows the current row as a selection does: the channel from the
    // loaded image, or the empty row; it never creates a channel on an empty row.
    m_editors.channels().refresh();
}

void FileCommands::newImage()
{
    // 1. The editor-fill flag at rest.
    m_editors.state().filling = false;

    // 2. The default image; when it cannot be read the editors keep what they hold.
    ImageList lines;
    if (!readImageSection(defaultImageFileName(), lines) || !holdsImageLine(lines)) {
        const QString name = shownName(defaultImageFileName());
        reportFileProblem(false, tr("无法读取默认镜像文件“%1”，数据未改变。").arg(name));
        return;
    }

    // 3. and 4. Decode it and fill every editor; the detail editor shows the current row.
    loadIntoEditors(lines);
    m_editors.window()->setWindowFilePath(QString()); // no file behind the editors (the printed header says so)
    emit imageLoaded(QString());
}

void FileCommands::openImage()
{
    // 1. and 2. The file; a cancelled dialog changes nothing.
    const QString fileName = m_questions.askOpenFileName(m_editors.window());
    if (fileName.isEmpty())
        return;
    openImageFile(fileName);
}

void FileCommands::openImageFile(const QString &fileName)
{
    if (isYamlFileName(fileName)) {
        openYamlFile(fileName);
        return;
    }
    // 3. Its image section. An unreadable file, or one without a single image line,
    //    is reported and the editors keep what they hold.
    ImageList lines;
    const QString name = shownName(fileName);
    if (!readImageSection(fileName, lines)) {
        reportFileProblem(false, tr("无法读取文件“%1”，数据未改变。").arg(name));
        return;
    }
    if (!holdsImageLine(lines)) {
        reportFileProblem(false, tr("文件“%1”中没有有效的镜像数据，数据未改变。").arg(name));
        return;
    }

    // 4. and 5. Decode, fill every editor and show the current row's channel from the file.
    loadIntoEditors(lines);
    m_editors.window()->setWindowFilePath(fileName); // the file the printed header names
    emit imageLoaded(fileName);
}

void FileCommands::openYamlFile(const QString &fileName)
{
    // The YAML form of an image, made into the image a save of it writes; a file that cannot
    // be read or has an error changes nothing, and the errors say where.
    const QString name = shownName(fileName);
    QByteArray text;
    QString error;
    ImageList templateLines;
    if (!readYamlFile(fileName, text, error)) {
        reportFileProblem(false, tr("无法读取文件“%1”，数据未改变。").arg(name));
        return;
    }
    if (!readImageSection(defaultImageFileName(), templateLines) || !holdsImageLine(templateLines)) {
        reportFileProblem(false, tr("无法读取默认镜像文件“%1”，数据未改变。").arg(shownName(defaultImageFileName())));
        return;
    }
    const YamlImageResult result = imageFromYaml(text, templateLines);
    if (!result.ok()) {
        YamlProblems errors;
        for (const YamlProblem &problem : result.problems) {
            if (!problem.warning)
                errors << problem;
        }
        QStringList lines = problemLines(errors, QFileInfo(fileName).fileName());
        const int shown = 10;
        if (lines.size() > shown) {
            const int more = lines.size() - shown;
            lines = lines.mid(0, shown) << tr("……另有 %1 个").arg(more);
        }
        reportFileProblem(false, tr("文件“%1”有错误，数据未改变：\n\n%2").arg(name, lines.join(QLatin1Char('\n'))));
        return;
    }
    loadIntoEditors(result.lines);
    m_editors.window()->setWindowFilePath(fileName);
    emit imageLoaded(fileName);
}

void FileCommands::saveImageAs()
{
    // 1. The focused editor finishes its entry, then every editor is copied into the store.
    m_editors.commitPendingEntry();
    m_editors.storeAllIntoStore();

    // 2. Rebuild from the template into a list of this command's own.
    const ImageList rebuilt = rebuildFromTemplateFile(defaultImageFileName(), m_editors.store());

    // 3. The file name; a cancelled dialog writes nothing and says nothing.
    const QString fileName = m_questions.askSaveFileName(m_editors.window());
    if (fileName.isEmpty())
        return;

    // 4. and 5. Write through a safe save, so a failure leaves any old file intact; a YAML
    //    name gets the YAML form of the same image.
    const FileWriteResult result = isYamlFileName(fileName) && !rebuilt.isEmpty()
        ? writeFileSafely(fileName, yamlFromSavedImage(rebuilt))
        : writeImageFile(fileName, rebuilt);
    if (!result.ok) {
        const QString name = shownName(fileName);
        const QString reason = fileProblemReason(fileName, result.error, m_editors.state().language);
        reportFileProblem(true, tr("无法写入文件“%1”：%2").arg(name, reason));
        return;
    }
    m_editors.window()->setWindowFilePath(fileName); // the file the printed header names
    emit imageSaved(fileName);
}
