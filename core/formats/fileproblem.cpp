#include "formats/fileproblem.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
struct KnownText
{
    const char *text;
    FileProblem problem;
};

// The texts Qt and the C library give for the common causes (errno EACCES, EPERM, EROFS,
// ENOSPC, EDQUOT, ENOENT, EISDIR, ENOTDIR), matched without regard to case. Qt words some of them
// (EACCES, ENOENT, ENOSPC) in the language of its own installed catalogue, in the context
// "QIODevice": with the Chinese interface they come in Qt's Chinese.
const KnownText kKnownTexts[] = {
    {"Permission denied", FileProblem::PermissionDenied},
    {"Operation not permitted", FileProblem::PermissionDenied},
    {"Read-only file system", FileProblem::ReadOnly},
    {"No space left on device", FileProblem::DiskFull},
    {"Disk quota exceeded", FileProblem::DiskFull},
    {"No such file or directory", FileProblem::NotFound},
    {"Is a directory", FileProblem::IsFolder},
    {"refers to a directory", FileProblem::IsFolder},
    {"is a directory", FileProblem::IsFolder},
    {"Not a directory", FileProblem::NotAFolder},
};
} // namespace

FileProblem fileProblemOf(const QString &fileName, const QString &systemText)
{
    // A folder where a file was meant is told apart however the system words it.
    if (!fileName.isEmpty() && QFileInfo(fileName).isDir())
        return FileProblem::IsFolder;
    for (const KnownText &known : kKnownTexts) {
        if (systemText.contains(QLatin1String(known.text), Qt::CaseInsensitive)
            || systemText.contains(QCoreApplication::translate("QIODevice", known.text), Qt::CaseInsensitive))
            return known.problem;
    }
    return FileProblem::Other;
}

QString fileProblemReason(const QString &fileName, const QString &systemText, Language language)
{
    // English keeps the system's own words, which name the cause more exactly than a translation.
    if (language == Language::English)
        return systemText;
    const auto said = [](const char *source) { return QCoreApplication::translate("FileProblem", source); };
    switch (fileProblemOf(fileName, systemText)) {
    case FileProblem::PermissionDenied: return said(QT_TRANSLATE_NOOP("FileProblem", "没有访问权限"));
    case FileProblem::ReadOnly: return said(QT_TRANSLATE_NOOP("FileProblem", "磁盘或文件夹是只读的"));
    case FileProblem::DiskFull: return said(QT_TRANSLATE_NOOP("FileProblem", "磁盘空间已满"));
    case FileProblem::NotFound: return said(QT_TRANSLATE_NOOP("FileProblem", "找不到该文件或文件夹"));
    case FileProblem::IsFolder: return said(QT_TRANSLATE_NOOP("FileProblem", "这是一个文件夹，不是文件"));
    case FileProblem::NotAFolder: return said(QT_TRANSLATE_NOOP("FileProblem", "这是一个文件，不是文件夹"));
    case FileProblem::Other: break;
    }
    return systemText;
}
