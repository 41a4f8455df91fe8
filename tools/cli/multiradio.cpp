/*
 * Runs one read, write or verify on several radios at once and reports on each. runRadios resolves
 * every --port and refuses a device given twice. It then starts one RadioTransfer per resolved
 * device and spins a single event loop until the count of running transfers drops to zero. Each
 * transfer's signals redraw its own line of one shared ProgressLines block. After the loop each
 * radio is settled on its own (saved, compared or marked failed), and the summary returns the
 * gravest exit code.
 */
#include "multiradio.h"

#include "clioutput.h"
#include "image/imagesave.h"
#include "link/radiocomparison.h"
#include "portargument.h"
#include "progresslines.h"
#include "radiotransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

enum class Kind { Read, Write, Verify };

// One radio of the run and how it ended.
struct Radio
{
    QString argument;  // the --port text
    QString device;    // resolved device, empty when it did not resolve
    // Created only for a resolved device; it stays null for a port that never started.
    std::unique_ptr<RadioTransfer> transfer;
    // True from the start call until ended; redraw uses it to choose between a live bar and a
    // final state.
    bool running = false;
    int code = ExitOk; // exit code of this radio
    QString result;    // summary text after the device
};

QString labelOf(Kind kind)
{
    return kind == Kind::Write ? QStringLiteral("Writing") : QStringLiteral("Reading");
}

int runRadios(const CliArgs &args, Kind kind, const ImageList &lines, const ImageList &templ)
{
    // Radios keep the --port order, so progress line i and the summary follow the command line.
    std::vector<Radio> radios(size_t(args.ports.size()));
    int width = 0;
    for (int i = 0; i < args.ports.size(); ++i) {
        Radio &r = radios[size_t(i)];
        r.argument = args.ports.at(i);
        QString error;
        // A port that does not resolve does not stop the others; it keeps its reason and counts as
        // failed in the summary.
        if (!resolvePortArgument(r.argument, r.device, error)) {
            r.device.clear();
            r.code = ExitRadio;
            r.result = QStringLiteral("FAILED: ") + error;
        }
        // The widest shown name pads every line so the bars line up. An unresolved port is shown
        // by its argument. For example, "3" that fails plus "/dev/ttyUSB0" gives a width of 12.
        width = qMax(width, (r.device.isEmpty() ? r.argument : r.device).size());
    }
    // The same device under two names (a number and its path) would be two engines on one port.
    for (size_t i = 0; i < radios.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            // Only resolved devices are compared, so two ports that failed to resolve never count
            // as duplicates.
            if (!radios[i].device.isEmpty() && radios[i].device == radios[j].device) {
                printError(QStringLiteral("port %1 is given twice (as %2 and %3)")
                               .arg(radios[i].device, radios[j].argument, radios[i].argument));
                // The whole run stops here, before any transfer starts.
                return ExitUsage;
            }
        }
    }

    ProgressLines progress(int(radios.size()));
    QEventLoop loop;
    int running = 0;
    // The name is padded for the progress block; the summary trims it again.
    auto name = [&](const Radio &r) { return (r.device.isEmpty() ? r.argument : r.device).leftJustified(width); };
    auto redraw = [&](int i) {
        const Radio &r = radios[size_t(i)];
        QString text = name(r) + QStringLiteral("  ");
        if (r.transfer && r.running) {
            text += progressLineText(labelOf(kind), r.transfer->progressValue(), r.transfer->progressMaximum());
            if (r.transfer->restarts() > 0)
                text += QStringLiteral("  (restarts: %1)").arg(r.transfer->restarts());
            if (r.transfer->fellBack())
                text += QStringLiteral("  (normal speed)");
        } else if (r.transfer && r.transfer->succeeded()) {
            // A finished transfer shows a full bar (1 of 1) whatever its last progress value was.
            text += progressLineText(labelOf(kind), 1, 1) + QStringLiteral("  done");
        } else {
            // An unresolved port, a start that failed and a transfer that ended badly all show
            // "failed"; the reason appears in the summary.
            text += QStringLiteral("failed");
        }
        progress.setLine(i, text);
    };

    for (int i = 0; i < int(radios.size()); ++i) {
        Radio &r = radios[size_t(i)];
        // Unresolved ports get their "failed" line drawn now and get no transfer.
        if (r.device.isEmpty()) {
            redraw(i);
            continue;
        }
        r.transfer = std::make_unique<RadioTransfer>(r.device, args.trace);
        r.transfer->setFast(args.fast);
        RadioTransfer *t = r.transfer.get();
        // The lambdas capture radios, progress, loop and running by reference. The transfers live
        // inside radios and are destroyed with it when this function returns.
        QObject::connect(t, &RadioTransfer::progressChanged, [&, i] { redraw(i); });
        QObject::connect(t, &RadioTransfer::traceLine, [&, i](const QString &text) {
            // The block is cleared before the trace line so the trace does not land inside it;
            // redraw then puts the block back below the trace.
            progress.clear();
            std::fprintf(stderr, "trace: %s: %s\n", radios[size_t(i)].device.toLocal8Bit().constData(),
                         text.toLocal8Bit().constData());
            std::fflush(stderr);
            redraw(i);
        });
        QObject::connect(t, &RadioTransfer::ended, [&, i] {
            radios[size_t(i)].running = false;
            redraw(i);
            if (--running == 0)
                loop.quit();
        });
        QString error;
        // The transfer is counted before the start call, so an ended signal raised during that
        // call still balances the count.
        r.running = true;
        ++running;
        const bool started = kind == Kind::Write ? t->startWrite(lines, error) : t->startRead(error);
        // A failed start never began a transfer. The count is undone and the result is set now, so
        // the pass after the loop skips this radio.
        if (!started) {
            r.running = false;
            --running;
            r.code = ExitRadio;
            r.result = QStringLiteral("FAILED: ") + error;
        }
        redraw(i);
    }
    // The loop runs only if at least one transfer started; the ended handler of the last transfer
    // quits it.
    if (running > 0)
        loop.exec();
    // The block stays on screen and the cursor moves below it, so the summary follows it.
    progress.finish();

    // Each radio's own result: save, compare, or the reason it failed.
    QByteArray differencesOut;
    for (Radio &r : radios) {
        // Skips radios that have no transfer or whose start already failed; both already hold
        // their result.
        if (!r.transfer || !r.result.isEmpty())
            continue;
        if (!r.transfer->succeeded()) {
            r.code = ExitRadio;
            r.result = QStringLiteral("FAILED: ") + r.transfer->failure();
            continue;
        }
        if (kind == Kind::Write) {
            r.result = QStringLiteral("wrote %1").arg(args.files.at(0));
        } else if (kind == Kind::Read) {
            // {port} becomes the device tag. For example, "-o radio-{port}.ini" for /dev/ttyUSB0
            // saves radio-ttyUSB0.ini.
            const QString file = QString(args.output).replace(QLatin1String("{port}"), portFileTag(r.device));
            QString error;
            // The read image is laid over the template before saving.
            if (!saveImageFile(file, imageForSave(r.transfer->readLines(), templ), error)) {
                r.code = ExitFile;
                r.result = QStringLiteral("FAILED: ") + error;
            } else {
                r.result = QStringLiteral("read into %1").arg(file);
            }
        } else {
            const QList<FieldDifference> differences = compareRadioWithImage(r.transfer->readLines(), lines);
            if (differences.isEmpty()) {
                r.result = QStringLiteral("matches %1").arg(args.files.at(0));
            } else {
                for (const FieldDifference &d : differences)
                    differencesOut += (r.device + QStringLiteral(": ") + d.toString()).toUtf8() + '\n';
                r.code = ExitDiffers;
                r.result = QStringLiteral("differs from %1 in %2 field%3")
                               .arg(args.files.at(0)).arg(differences.size()).arg(differences.size() == 1 ? "" : "s");
            }
        }
    }
    // Differences are printed only after the progress block has finished, so they never mix with
    // redraws.
    if (!differencesOut.isEmpty())
        printOut(differencesOut);

    // The summary: one line per radio, then the count. The exit code is the gravest of the
    // radios' codes: 4 radio or port, 3 file, 1 differences.
    int failed = 0;
    int code = ExitOk;
    for (const Radio &r : radios) {
        printStatus(name(r).trimmed() + QStringLiteral(": ") + r.result);
        if (r.code != ExitOk)
            ++failed;
        // For example, codes 1, 3 and 0 give 3, and adding a 4 gives 4.
        if (r.code == ExitRadio || (r.code == ExitFile && code != ExitRadio) || (r.code == ExitDiffers && code == ExitOk))
            code = r.code;
    }
    const int total = int(radios.size());
    // failed counts every nonzero code, so a verify that found differences counts that radio as
    // failed.
    printStatus(QStringLiteral("%1 radios: %2 succeeded, %3 failed").arg(total).arg(total - failed).arg(failed));
    return code;
}

} // namespace

QString portFileTag(const QString &device)
{
    QString tag = device;
    if (tag.startsWith(QLatin1String("/dev/")))
        tag = tag.mid(5);
    if (tag.startsWith(QLatin1String("\\\\.\\")))
        tag = tag.mid(4);
    for (QChar &c : tag) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            c = QLatin1Char('-');
    }
    while (tag.startsWith(QLatin1Char('-')) || tag.startsWith(QLatin1Char('.')))
        tag.remove(0, 1);
    return tag.isEmpty() ? QStringLiteral("port") : tag;
}

int readRadios(const CliArgs &args, const ImageList &templateLines)
{
    // read passes only the template; write and verify pass the lines and no template.
    return runRadios(args, Kind::Read, {}, templateLines);
}

int writeRadios(const CliArgs &args, const ImageList &lines)
{
    return runRadios(args, Kind::Write, lines, {});
}

int verifyRadios(const CliArgs &args, const ImageList &lines)
{
    return runRadios(args, Kind::Verify, lines, {});
}
