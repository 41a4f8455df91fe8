/*
 * Runs the verbs that only touch files. Each verb decodes the image named first through
 * decodeFile, which prints the load error itself, so a verb only has to map a failure to ExitFile.
 * show prints text or JSON, and export-csv sends the channels to standard output or to a file.
 * import-csv merges a CSV into the decoded store and saves the result laid over the template.
 */
#include "fileverbs.h"

#include "clioutput.h"
#include "formats/channelcsv.h"
#include "formats/imagejson.h"
#include "image/channelrecord.h"
#include "image/imagecodec.h"
#include "image/imagesave.h"
#include "showtext.h"

namespace {
// Reads and decodes an image file; false after printing why.
bool decodeFile(const QString &fileName, FieldValueStore &store)
{
    ImageList lines;
    QString error;
    if (!loadImageFile(fileName, lines, error)) {
        printError(error);
        return false;
    }
    decodeImage(lines, store);
    return true;
}
} // namespace

int runShow(const CliArgs &args)
{
    FieldValueStore store;
    // args.files must hold at least one file argument, since at(0) does no range check.
    if (!decodeFile(args.files.at(0), store))
        return ExitFile;
    printOut(args.json ? imageToJson(store) : showText(store).toUtf8());
    return ExitOk;
}

int runExportCsv(const CliArgs &args)
{
    FieldValueStore store;
    if (!decodeFile(args.files.at(0), store))
        return ExitFile;
    // Without -o the CSV goes to standard output and nothing is printed on standard error, so the
    // output can be piped.
    if (args.output.isEmpty()) {
        printOut(exportChannels(store).text.toUtf8());
        return ExitOk;
    }
    int count = 0;
    const FileWriteResult written = exportChannelsToFile(args.output, store, &count);
    if (!written.ok) {
        printError(QStringLiteral("cannot write %1: %2").arg(args.output, written.error));
        return ExitFile;
    }
    // The plural follows count: 1 gives "1 channel", 3 gives "3 channels".
    printStatus(QStringLiteral("%1 channel%2 written to %3").arg(count).arg(count == 1 ? "" : "s").arg(args.output));
    return ExitOk;
}

int runImportCsv(const CliArgs &args)
{
    const QString imageFile = args.files.at(0);
    const QString csvFile = args.files.at(1);
    FieldValueStore store;
    if (!decodeFile(imageFile, store))
        return ExitFile;
    ImageList templateLines;
    QString error;
    // The template is loaded before the CSV is read, so a missing template fails before any CSV
    // row is reported.
    if (!loadTemplate(args.templateFile, templateLines, error)) {
        printError(error);
        return ExitFile;
    }

    // Rows are checked against the band limits taken from the decoded image itself.
    const CsvImportReport report = importChannelsFromFile(csvFile, store, bandLimitsOf(store));
    if (!report.ok) {
        // A file that cannot be read is named by the reason itself; a content error is not.
        printError(report.error.contains(csvFile) ? report.error : QStringLiteral("%1: %2").arg(csvFile, report.error));
        return ExitFile;
    }
    // Each issue names a problem row, but the import still goes on; only the saved count below
    // decides the exit code.
    for (const CsvIssue &issue : report.issues)
        printStatus(csvFile + QStringLiteral(": ") + issue.toString());
    printStatus(csvFile + QStringLiteral(": ") + report.summary());

    // The image is saved even when rows were skipped, so the good rows are kept. For example, with
    // 2 of 10 rows skipped, OUT holds the other 8 and the exit code is still 3.
    if (!saveImageFile(args.output, imageForSave(store, templateLines), error)) {
        printError(error);
        return ExitFile;
    }
    if (report.skippedCount() > 0) {
        printError(QStringLiteral("%1: %2 of %3 rows could not be imported; %4 holds the others")
                       .arg(csvFile).arg(report.skippedCount()).arg(report.rowCount).arg(args.output));
        return ExitFile;
    }
    return ExitOk;
}
