#include "soaktransfer.h"

#include "formats/imagefile.h"
#include "image/charactersets.h"
#include "image/imagesave.h"
#include "image/memorymap.h"
#include "link/protocolsteps.h"
#include "link/transferbuilder.h"
#include "link/transferengine.h"
#include "link/transfertexts.h"
#include "testbench/ptyendpoint.h"
#include "testbench/radiocable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <random>

namespace {

// Longest a transfer may take before it counts as stuck: four runs of a full read with
// slow replies stay far below it.
constexpr int StuckAfterMs = 6 * 60 * 1000;

// The template with a few random bytes changed in a few random lines.
ImageList randomVariant(const ImageList &templ, std::mt19937_64 &rng)
{
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    ImageList lines = templ;
    for (int n = pick(5, 40); n > 0 && !lines.isEmpty(); --n) {
        QString &line = lines[pick(0, lines.size() - 1)];
        if (!isWellFormedImageLine(line))
            continue;
        for (int k = pick(1, 6); k > 0; --k)
            line.replace(8 + 2 * pick(0, 15), 2, hexByteText(pick(0, 255)));
    }
    return lines;
}

// Block address to its 32 data characters (upper case), the later line winning.
QMap<int, QString> memoryOf(const ImageList &lines)
{
    QMap<int, QString> memory;
    for (const QString &line : lines) {
        if (!isWellFormedImageLine(line))
            continue;
        const ParsedLine parsed = parseImageLine(line);
        memory.insert(parsed.address(), parsed.data.toUpper());
    }
    return memory;
}

// The file's bytes; a null array when there is no file.
QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    if (bytes.isNull())
        bytes = QByteArray(""); // an existing empty file is not "no file"
    return bytes;
}

// What an image file holding the lines contains.
QByteArray imageFileText(const ImageList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

QString address4(int address)
{
    return QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

int readFrameCount()
{
    return 3 + readBlockList().size() + 1;
}

int writeFrameCount(const ImageList &templ)
{
    int lines = 0;
    for (const QString &line : templ)
        lines += isWellFormedImageLine(line) ? 1 : 0;
    return 3 + lines + 1;
}

SoakOutcome runSoakTransfer(const SoakPlan &plan, const ImageList &templ, const QString &dir, bool trace)
{
    SoakOutcome result;
    std::mt19937_64 rng(plan.imageSeed);

    // 1. The radio, with random memory, on a pseudo-terminal the engine finds as COM1.
    const ImageList radioStart = randomVariant(templ, rng);
    SimulatedRadio radio(plan.radio);
    radio.loadImage(radioStart);
    QPointer<PtyEndpoint> cable = new PtyEndpoint;
    QString error;
    if (!cable->open(&error)) {
        delete cable;
        result.setupFailed = true;
        result.detail = QStringLiteral("no pseudo-terminal: ") + error;
        return result;
    }
    plugRadioIntoCable(radio, *cable);
    qputenv("KQ83_PORTS", QFile::encodeName(cable->slavePath()));
    if (plan.unplugAtFrame > 0) {
        // Pulling the cable: the radio's end of the pseudo-terminal goes away for good.
        QObject::connect(&radio, &SimulatedRadio::frameReceived, &radio,
                         [&cable, &plan](SimulatedRadio::Frame, int number) {
                             if (number == plan.unplugAtFrame && cable)
                                 QTimer::singleShot(plan.unplugDelayMs, cable.data(), &QObject::deleteLater);
                         });
    }

    // 2. The files: a write sends an image file as kq83-cli and the main window do; a read
    //    goes to an output file that may already hold an older image.
    const QString sourceFile = QDir(dir).filePath(QStringLiteral("source.ini"));
    const QString outputFile = QDir(dir).filePath(QStringLiteral("read.ini"));
    ImageList written;
    QByteArray sourceBefore;
    QByteArray outputBefore;
    StepList steps;
    if (plan.write) {
        ImageList fileLines;
        if (!writeImageFile(sourceFile, randomVariant(templ, rng)).ok || !readImageSection(sourceFile, fileLines)) {
            result.setupFailed = true;
            result.detail = QStringLiteral("cannot write %1").arg(sourceFile);
            delete cable;
            return result;
        }
        sourceBefore = fileBytes(sourceFile);
        written = imageForSave(fileLines, templ);
        steps = writeStepsFor(written);
    } else {
        if (plan.outputExists && !writeImageFile(outputFile, randomVariant(templ, rng)).ok) {
            result.setupFailed = true;
            result.detail = QStringLiteral("cannot write %1").arg(outputFile);
            delete cable;
            return result;
        }
        outputBefore = fileBytes(outputFile);
        steps = readSteps();
    }

    // 3. The engine on its own serial link, as the main window holds it, run to its end.
    TransferEngine engine;
    engine.setPreferredPort(1);
    engine.setFastMode(plan.fast);
    QList<QString> blocks;
    bool delivered = false;
    TransferResult ending;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    if (trace) {
        QObject::connect(&engine, &TransferEngine::traced, [&clock](const TraceEvent &event) {
            std::fprintf(stderr, "%8.3f %s\n", clock.nsecsElapsed() / 1e9, qPrintable(TransferTexts::traceLine(event)));
        });
    }
    QObject::connect(&engine, &TransferEngine::blocksDelivered, [&](TransferKind, const QList<QString> &received) {
        blocks = received;
        delivered = true;
    });
    QObject::connect(&engine, &TransferEngine::finished, &loop, [&](const TransferResult &r) {
        ending = r;
        loop.quit();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        result.stuck = true;
        loop.quit();
    });
    watchdog.start(StuckAfterMs);
    engine.start({readOrWrite(!plan.write), steps, {}});
    if (engine.isBusy())
        loop.exec();
    if (result.stuck) {
        engine.stop();
        result.detail = QStringLiteral("the transfer did not end within %1 s").arg(StuckAfterMs / 1000);
        delete cable;
        return result;
    }
    result.outcome = ending.outcome;
    if (!ending.ok())
        result.detail = TransferTexts::commandLineFailure(ending, QStringLiteral("COM1"));

    // 4. A write: the file is never touched; on success the radio holds exactly its old
    //    memory with every written line over it; on failure every block is old or new.
    if (plan.write) {
        if (fileBytes(sourceFile) != sourceBefore) {
            result.lost = true;
            result.detail = QStringLiteral("the written file changed");
        }
        const QMap<int, QString> before = memoryOf(radioStart);
        const QMap<int, QString> newData = memoryOf(written);
        QMap<int, QString> expected = before;
        for (auto it = newData.constBegin(); it != newData.constEnd(); ++it)
            expected.insert(it.key(), it.value());
        const QMap<int, QString> now = memoryOf(radio.imageLines());
        if (ending.ok() && now != expected) {
            result.lost = true;
            for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
                if (now.value(it.key()) != it.value()) {
                    result.detail = QStringLiteral("success, but block %1 holds %2 instead of %3")
                                        .arg(address4(it.key()), now.value(it.key()), it.value());
                    break;
                }
            }
        }
        for (auto it = now.constBegin(); !ending.ok() && it != now.constEnd(); ++it) {
            if (it.value() != before.value(it.key()) && it.value() != newData.value(it.key())) {
                result.lost = true;
                result.detail = QStringLiteral("block %1 holds neither its old nor its new data").arg(address4(it.key()));
                break;
            }
        }
        delete cable;
        return result;
    }

    // 5. A read: on success the image is exactly the radio's memory and is saved as
    //    kq83-cli saves it; on failure nothing is handed out and the output file is as before.
    if (!ending.ok()) {
        if (delivered) {
            result.lost = true;
            result.detail = QStringLiteral("a failed read handed out blocks");
        } else if (fileBytes(outputFile) != outputBefore) {
            result.lost = true;
            result.detail = QStringLiteral("a failed read changed the output file");
        }
        delete cable;
        return result;
    }
    const ImageList received = imageLinesFromBlocks(blocks);
    ImageList expected;
    for (const BlockAddress &block : readBlockList()) {
        const int address = block.high * 256 + block.low;
        expected << QStringLiteral("57") + address4(address) + QStringLiteral("10")
                        + QString::fromLatin1(radio.block(address).toHex().toUpper());
    }
    if (received != expected) {
        result.lost = true;
        for (int i = 0; i < expected.size(); ++i) {
            if (i >= received.size() || received.at(i) != expected.at(i)) {
                result.detail = QStringLiteral("success, but block %1 reads %2 instead of %3")
                                    .arg(i).arg(received.value(i), expected.at(i));
                break;
            }
        }
        delete cable;
        return result;
    }
    const FileWriteResult saved = writeImageFile(outputFile, imageForSave(received, templ));
    if (!saved.ok) {
        result.setupFailed = true;
        result.detail = QStringLiteral("cannot save the read image: ") + saved.error;
    } else if (fileBytes(outputFile) != imageFileText(imageForSave(expected, templ))) {
        result.lost = true;
        result.detail = QStringLiteral("the saved image differs from the radio's memory");
    }
    delete cable;
    return result;
}
