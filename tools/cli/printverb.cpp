/*
 * Detects the print verb before Qt starts, and runs it. runPrint loads and decodes the image,
 * writes the PDF report to -o and reports the page count.
 */
#include "printverb.h"

#include "clioutput.h"
#include "image/imagecodec.h"
#include "print/reportpdf.h"

#include <QFileInfo>

bool isPrintCommand(int argc, char *argv[])
{
    // Parsing happens only after the application exists, so the raw argv is scanned for any
    // argument equal to "print", whatever its position.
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

    // The report's texts are the window's: English through the translation main() installed,
    // the Chinese source texts with --chinese.
    const ReportHeader header{QFileInfo(imageFile).fileName(), QDate::currentDate()};
    int pages = 0;
    if (!writeReportPdf(store, header, args.output, error, &pages)) {
        printError(QStringLiteral("cannot write %1: %2").arg(args.output, error));
        return ExitFile;
    }
    // The plural follows pages: 1 gives "1 page", 2 gives "2 pages".
    printStatus(QStringLiteral("%1 page%2 written to %3").arg(pages).arg(pages == 1 ? "" : "s").arg(args.output));
    return ExitOk;
}
