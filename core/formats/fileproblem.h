#pragma once
// Why a file could not be read or written, in words for a message: the common causes in
// the interface language, any other cause in the system's own words.

#include "image/interfacelanguage.h"

#include <QString>

enum class FileProblem {
    Other,
    PermissionDenied,
    ReadOnly,
    DiskFull,
    NotFound,
    IsFolder,
    NotAFolder, // a file stands where a folder was meant
};

// The cause behind a system error text (as Qt and the C library word it) for the file.
FileProblem fileProblemOf(const QString &fileName, const QString &systemText);

// The reason to show after "cannot write/read the file …:". In Chinese the common causes are
// said in Chinese and only other causes keep the system text; in English the system text stays.
QString fileProblemReason(const QString &fileName, const QString &systemText, Language language);
