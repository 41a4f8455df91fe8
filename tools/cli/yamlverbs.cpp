/*
 * Carries out the YAML verbs and the --apply step of write. Each verb loads its inputs first
 * (image files, YAML text and the template) and on the first failure prints the reason and returns
 * ExitFile. It then converts through the image and YAML helpers and writes to standard output or
 * to the -o file. All YAML problems are printed first, and only errors, not warnings, stop a verb.
 * diff turns both inputs, image or YAML, into saved lines on one template and compares their
 * decoded stores.
 */
#include "yamlverbs.h"

#include "clioutput.h"
#include "formats/safefile.h"
#include "formats/yamlimage.h"
#include "formats/yamlschema.h"
#include "image/imagecodec.h"
#include "image/imagediff.h"
#include "image/imagesave.h"

namespace {
// Prints every problem of the file, one line each; false after saying that the file has errors
// (and, for a verb that writes, that nothing is written).
bool reportProblems(const QString &verb, const QString &fileName, const YamlProblems &problems, bool writes = true)
{
    // Every problem, warnings included, is printed before the error check, so warnings still show
    // when the verb goes on.
    for (const QString &line : problemLines(problems, fileName))
        printStatus(line);
    if (!hasErrors(problems))
        return true;
    // Only problems that are not warnings are counted. For example, 2 errors and 1 warning in
    // encode print "encode: FILE has 2 errors; nothing written".
    int errors = 0;
    for (const YamlProblem &p : problems)
        errors += p.warning ? 0 : 1;
    printError(QStringLiteral("%1: %2 has %3 error%4%5")
                   .arg(verb, fileName)
                   .arg(errors)
                   .arg(errors == 1 ? "" : "s", writes ? "; nothing written" : ""));
    return false;
}

bool readYaml(const QString &fileName, QByteArray &text)
{
    QString error;
    if (readYamlFile(fileName, text, error))
        return true;
    printError(QStringLiteral("cannot read %1: %2").arg(fileName, error));
    return false;
}

bool templateLines(const CliArgs &args, ImageList &lines)
{
    QString error;
    if (loadTemplate(args.templateFile, lines, error))
        return true;
    printError(error);
    return false;
}

// Standard output without -o, else the file through a safe save.
int output(const CliArgs &args, const QByteArray &bytes)
{
    // Without -o the bytes go to standard output, and this path always returns ExitOk.
    if (args.output.isEmpty()) {
        printOut(bytes);
        return ExitOk;
    }
    const FileWriteResult written = writeFileSafely(args.output, bytes);
    // A failed write returns ExitFile with the reason writeFileSafely reports.
    if (!written.ok) {
        printError(QStringLiteral("cannot write %1: %2").arg(args.output, written.error));
        return ExitFile;
    }
    return ExitOk;
}

int saveImage(const CliArgs &args, const ImageList &lines)
{
    QString error;
    // There is no standard-output branch here: the image always goes to args.output through
    // saveImageFile.
    if (!saveImageFile(args.output, lines, error)) {
        printError(error);
        return ExitFile;
    }
    return ExitOk;
}

// An image file or a YAML file as the lines a save writes; false after printing why.
bool savedLinesOf(const QString &fileName, const ImageList &templ, ImageList &lines)
{
    // The choice is made by file name, not by content. A YAML name is parsed onto the template;
    // any other name is loaded as an image and rebuilt as a save would.
    if (isYamlFileName(fileName)) {
        QByteArray text;
        if (!readYaml(fileName, text))
            return false;
        const YamlImageResult result = imageFromYaml(text, templ);
        // writes is false here, so the error line for diff leaves out "nothing written".
        if (!reportProblems(QStringLiteral("diff"), fileName, result.problems, false))
            return false;
        lines = result.lines;
        return true;
    }
    ImageList loaded;
    QString error;
    if (!loadImageFile(fileName, loaded, error)) {
        printError(error);
        return false;
    }
    lines = imageForSave(loaded, templ);
    return true;
}

FieldValueStore decoded(const ImageList &lines)
{
    FieldValueStore store;
    decodeImage(lines, store);
    return store;
}

// verify's line with the two files in place of the radio and the file.
QString differenceLine(const FieldDifference &d, const QString &first, const QString &second)
{
    // Values marked quoted are wrapped in quotes. The radio side shows the first file and the file
    // side the second, for example NAME: a.img "X", b.yaml "Y".
    const auto shown = [&d](const QString &value) {
        return d.quoted ? QLatin1Char('"') + value + QLatin1Char('"') : value;
    };
    return QStringLiteral("%1: %2 %3, %4 %5").arg(d.name(), first, shown(d.radioValue), second, shown(d.fileValue));
}
} // namespace

int runDecode(const CliArgs &args)
{
    ImageList loaded;
    ImageList templ;
    QString error;
    if (!loadImageFile(args.files.at(0), loaded, error)) {
        printError(error);
        return ExitFile;
    }
    if (!templateLines(args, templ))
        return ExitFile;
    // The image is rebuilt on the template before conversion, so decode shows the lines a save
    // would write rather than the raw file.
    return output(args, yamlFromSavedImage(imageForSave(loaded, templ)));
}

int runEncode(const CliArgs &args)
{
    const QString yamlFile = args.files.at(0);
    QByteArray text;
    ImageList templ;
    // The YAML text is read before the template, and the first failure stops the verb.
    if (!readYaml(yamlFile, text) || !templateLines(args, templ))
        return ExitFile;
    const YamlImageResult result = imageFromYaml(text, templ);
    // Any YAML error ends with ExitFile before saveImage runs, so no output file is written.
    if (!reportProblems(QStringLiteral("encode"), yamlFile, result.problems))
        return ExitFile;
    return saveImage(args, result.lines);
}

bool applyChangesFile(const QString &changesFile, const ImageList &loaded, const ImageList &templateLines,
                      ImageList &lines)
{
    QByteArray text;
    if (!readYaml(changesFile, text))
        return false;
    // lines is set only when no error was found, so on false it keeps what it held before.
    const YamlImageResult result = applyYamlToImage(loaded, text, templateLines);
    if (!reportProblems(QStringLiteral("apply"), changesFile, result.problems))
        return false;
    lines = result.lines;
    return true;
}

int runApply(const CliArgs &args)
{
    ImageList loaded;
    ImageList templ;
    ImageList lines;
    QString error;
    if (!loadImageFile(args.files.at(0), loaded, error)) {
        printError(error);
        return ExitFile;
    }
    // The first file is the image and the second is the changes; the result is saved, not printed.
    if (!templateLines(args, templ) || !applyChangesFile(args.files.at(1), loaded, templ, lines))
        return ExitFile;
    return saveImage(args, lines);
}

int runDiff(const CliArgs &args)
{
    const QString first = args.files.at(0);
    const QString second = args.files.at(1);
    ImageList templ;
    ImageList a;
    ImageList b;
    // One template serves both files, so an image and a YAML input are rebuilt the same way before
    // their stores are decoded and compared.
    if (!templateLines(args, templ) || !savedLinesOf(first, templ, a) || !savedLinesOf(second, templ, b))
        return ExitFile;
    const QList<FieldDifference> differences = compareStores(decoded(a), decoded(b));
    QByteArray out;
    for (const FieldDifference &d : differences)
        out += differenceLine(d, first, second).toUtf8() + '\n';
    // The output goes to standard output even when it is empty. The exit code tells the two cases
    // apart: ExitDiffers when any field differs.
    printOut(out);
    return differences.isEmpty() ? ExitOk : ExitDiffers;
}

int runSchema(const CliArgs &args)
{
    return output(args, yamlSchemaJson());
}
