#pragma once
// The text of a PDF through pdftotext (poppler-utils), whitespace runs folded to one blank
// per line, for the printing tests.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// True when pdftotext is at hand (tools/install-deps.sh installs poppler-utils).
inline bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The lines of pages first..last (0: all pages) in reading layout, blanks folded; empty
// lines dropped. Empty when the file is no PDF pdftotext can read.
inline QStringList pdfLines(const QString &pdfFile, int first = 0, int last = 0)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    args << pdfFile << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString folded = line.simplified();
        if (!folded.isEmpty())
            lines << folded;
    }
    return lines;
}

// The number of pages pdfinfo reports; 0 when unknown.
inline int pdfPageCount(const QString &pdfFile)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdfFile});
    if (!process.waitForFinished(60000))
        return 0;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return 0;
}
