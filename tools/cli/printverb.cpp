#include "printverb.h"

#include "app/datafolder.h"
#include "clioutput.h"
#include "image/imagecodec.h"
#include "print/reportpdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

namespace {
// The English texts: ./english.qm, english.qm beside kq83-cli, or the installed one.
QString findEnglishTexts()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString installed = installedDataDir(exeDir);
    const QStringList candidates{QStringLiteral("./english.qm"), QDir(exeDir).filePath(QStringLiteral("english.qm")),
                                 installed.isEmpty() ? QString() : QDir(installed).filePath(QStringLiteral("english.qm"))};
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}
} // namespace

bool isPrintCommand(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "print") == 0)
            return true;
    }
    return false;
}

int runPrint(const CliArgs &args)
{
    const QString imageFile = args.files.at(0);
    ImageList lines;
    QString error;
    if (!loadImageFile(imageFile, lines, error)) {
        printError(error);
        return ExitFile;
    }
    FieldValueStore store;
    decodeImage(lines, store);

    // The report's texts are the program's: Chinese source texts, English through english.qm.
    QTranslator english;
    if (!args.chinese) {
        const QString qm = findEnglishTexts();
        if (qm.isEmpty() || !english.load(qm)) {
            printError(QStringLiteral("no English texts: english.qm is neither in the working folder nor beside "
                                      "kq83-cli nor installed; give --chinese to print the Chinese texts"));
            return ExitFile;
        }
        QCoreApplication::installTranslator(&english);
    }

    const ReportHeader header{QFileInfo(imageFile).fileName(), QDate::currentDate()};
    int pages = 0;
    if (!writeReportPdf(store, header, args.output, error, &pages)) {
        printError(QStringLiteral("cannot write %1: %2").arg(args.output, error));
        return ExitFile;
    }
    printStatus(QStringLiteral("%1 page%2 written to %3").arg(pages).arg(pages == 1 ? "" : "s").arg(args.output));
    return ExitOk;
}
