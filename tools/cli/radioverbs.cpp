/*
 * Carries out the read, write and verify verbs on one radio, and hands the work to readRadios,
 * writeRadios or verifyRadios when more than one --port is given. Each verb first does everything
 * that needs no radio: it loads the template, and for write and verify it also loads the image
 * file with any --apply changes. So file problems end in ExitFile before any port is resolved. One
 * RadioTransfer then runs to its end on the device, with --fast and --trace passed through. Port
 * and transfer failures give ExitRadio. verify compares what it read with the lines a write would
 * send.
 */
#include "radioverbs.h"

#include "clioutput.h"
#include "image/imagecodec.h"
#include "image/imagesave.h"
#include "link/radiocomparison.h"
#include "multiradio.h"
#include "portargument.h"
#include "radiotransfer.h"
#include "yamlverbs.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The device of --port; false after printing why.
bool portDevice(const CliArgs &args, QString &device)
{
    QString error;
    // Only the first --port is resolved, because the callers send several ports to the multi-radio
    // functions before calling this.
    if (!resolvePortArgument(args.ports.first(), device, error)) {
        printError(error);
        return false;
    }
    return true;
}

// The template; false after printing why.
bool templateLines(const CliArgs &args, ImageList &lines)
{
    QString error;
    if (!loadTemplate(args.templateFile, lines, error)) {
        printError(error);
        return false;
    }
    return true;
}

// The lines writing an image file sends: decoded, normalised, rebuilt from the template.
bool linesToWrite(const CliArgs &args, ImageList &lines)
{
    ImageList templ;
    ImageList file;
    QString error;
    // The image file is loaded before the template, so a bad file is reported first; either
    // failure returns false after printing its reason.
    if (!loadImageFile(args.files.at(0), file, error)) {
        printError(error);
        return false;
    }
    if (!templateLines(args, templ))
        return false;
    // The changes of --apply go onto the loaded file, not onto these rebuilt lines, with the
    // template passed again. On success the result replaces lines; on failure the reason is
    // already printed.
    lines = imageForSave(file, templ);
    // --apply: the changes of a YAML file put into the image first.
    return args.applyFile.isEmpty() || applyChangesFile(args.applyFile, file, templ, lines);
}
} // namespace

// Exit codes follow the cause: ExitFile for the template, the output folder and a failed save, and
// ExitRadio for the port and the transfer.
int runRead(const CliArgs &args)
{
    // Everything that can fail without the radio is checked before the transfer.
    ImageList templ;
    QString device;
    if (!templateLines(args, templ))
        return ExitFile;
    // Only the folder of -o is checked here. For example, -o out/radio.img with no out folder
    // stops before a port is touched, while the file itself is written only after the read.
    const QFileInfo target(args.output);
    if (!target.absoluteDir().exists()) {
        printError(QStringLiteral("cannot write %1: the folder %2 does not exist")
                       .arg(args.output, QDir::toNativeSeparators(target.absolutePath())));
        return ExitFile;
    }
    // The checked template goes with the ports to readRadios, so the multi-radio path gets the
    // same early checks.
    if (args.ports.size() > 1)
        return readRadios(args, templ);
    if (!portDevice(args, device))
        return ExitRadio;

    RadioTransfer transfer(device, args.trace);
    transfer.setFast(args.fast);
    ImageList received;
    QString error;
    // read runs to its end with a progress bar. The reason it gives is prefixed with the verb, for
    // example "read: " followed by the reason.
    if (!transfer.read(received, error)) {
        printError(QStringLiteral("read: ") + error);
        return ExitRadio;
    }
    // The received lines are rebuilt on the template before saving, so the file has the same shape
    // a save from the window gives.
    if (!saveImageFile(args.output, imageForSave(received, templ), error)) {
        printError(error);
        return ExitFile;
    }
    printStatus(QStringLiteral("read the radio on %1 into %2").arg(device, args.output));
    return ExitOk;
}

// The whole image to send, --apply included, is built before the port is resolved, so a bad file
// or changes file never opens the radio.
int runWrite(const CliArgs &args)
{
    ImageList lines;
    QString device;
    if (!linesToWrite(args, lines))
        return ExitFile;
    if (args.ports.size() > 1)
        return writeRadios(args, lines);
    if (!portDevice(args, device))
        return ExitRadio;

    RadioTransfer transfer(device, args.trace);
    transfer.setFast(args.fast);
    QString error;
    if (!transfer.write(lines, error)) {
        printError(QStringLiteral("write: ") + error);
        return ExitRadio;
    }
    printStatus(QStringLiteral("wrote %1 to the radio on %2").arg(args.files.at(0), device));
    return ExitOk;
}

// verify builds the same lines runWrite would send and reads the radio instead of writing, so a
// match means a write of the file would change no field.
int runVerify(const CliArgs &args)
{
    ImageList lines;
    QString device;
    if (!linesToWrite(args, lines))
        return ExitFile;
    if (args.ports.size() > 1)
        return verifyRadios(args, lines);
    if (!portDevice(args, device))
        return ExitRadio;

    RadioTransfer transfer(device, args.trace);
    transfer.setFast(args.fast);
    ImageList received;
    QString error;
    if (!transfer.read(received, error)) {
        printError(QStringLiteral("verify: ") + error);
        return ExitRadio;
    }

    // The radio as read against what a write of the file puts into it.
    const QList<FieldDifference> differences = compareRadioWithImage(received, lines);
    // An empty difference list means every compared field agrees, and that gives ExitOk.
    if (differences.isEmpty()) {
        printStatus(QStringLiteral("the radio on %1 matches %2").arg(device, args.files.at(0)));
        return ExitOk;
    }
    // Each difference goes to standard output on its own line, and the summary goes to standard
    // error. For example, 3 differences end in "in 3 fields" and 1 ends in "in 1 field".
    QByteArray out;
    for (const FieldDifference &d : differences)
        out += d.toString().toUtf8() + '\n';
    printOut(out);
    printError(QStringLiteral("verify: the radio on %1 differs from %2 in %3 field%4")
                   .arg(device, args.files.at(0)).arg(differences.size()).arg(differences.size() == 1 ? "" : "s"));
    return ExitDiffers;
}
