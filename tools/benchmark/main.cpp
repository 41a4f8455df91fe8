// kq83-benchmark: full reads and writes through the real serial link against the simulated
// radio on a pseudo-terminal, paced like the real wire (9600 baud, 8N2: 11 bits a byte),
// in the paced walk and in the fast walk, and three radios at once.
//
// For every run it prints the elapsed time, the floor a pseudo-terminal can show, their
// ratio and the longest stall of the event loop. The floors:
//   paced walk: sends x 78 ms + the 100 ms pause after opening the port (a pseudo-terminal
//               takes the program's bytes at once, and every reply is in before the pause ends);
//   fast walk:  the wire time of every byte sent and received (the radio's wire pacing).
// Then the fast/paced ratios (goal: a fast read at most 0.42 x the paced read, with the
// identical image, also under NAKs, corrupt and split replies; with a corrupt reply at block
// 180 at most 0.6 x) and the time of three radios at once against one (goal: at most 1.15 x).
//
// --yaml times the YAML form's decode and encode instead (yamltimes.h).

#include "formats/imagefile.h"
#include "image/memorymap.h"
#include "link/protocolsteps.h"
#include "link/transferbuilder.h"
#include "link/transferengine.h"
#include "link/transfertexts.h"
#include "testbench/ptyendpoint.h"
#include "testbench/simulatedradio.h"
#include "yamltimes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double ByteWireMs = 11.0 * 1000.0 / 9600.0;
constexpr int SettleMs = 100; // the link's pause after configuring the port
constexpr int TickMs = 2;     // the stall monitor's timer

// A simulated radio on its own pseudo-terminal, and an engine that talks to it on that port
// only, so engines running side by side never meet.
struct Bench
{
    std::unique_ptr<SimulatedRadio> radio;
    PtyEndpoint pty;
    std::unique_ptr<TransferEngine> engine;
    QList<QString> blocks;
    bool ended = false;
    bool ok = false;
    bool fellBack = false;
    QString message;

    bool open(const SimRadioOptions &options, const ImageList &image)
    {
        radio = std::make_unique<SimulatedRadio>(options);
        radio->loadImage(image);
        QString error;
        if (!pty.open(&error)) {
            std::fprintf(stderr, "kq83-benchmark: no pseudo-terminal: %s\n", qPrintable(error));
            return false;
        }
        QObject::connect(&pty, &PtyEndpoint::received, radio.get(), &SimulatedRadio::feed);
        QObject::connect(radio.get(), &SimulatedRadio::output, &pty, &PtyEndpoint::write);
        engine = std::make_unique<TransferEngine>();
        QObject::connect(engine.get(), &TransferEngine::blocksDelivered,
                         [this](TransferKind, const QList<QString> &b) { blocks = b; });
        QObject::connect(engine.get(), &TransferEngine::finished, [this](const TransferResult &r) {
            ended = true;
            ok = r.ok();
            fellBack = r.details.fellBack;
            message = TransferTexts::commandLineFailure(r, pty.slavePath());
        });
        // KQ83_TRACE=1 prints the protocol trace to standard error.
        if (qEnvironmentVariableIsSet("KQ83_TRACE")) {
            QObject::connect(engine.get(), &TransferEngine::traced, [](const TraceEvent &event) {
                std::fprintf(stderr, "%s\n", qPrintable(TransferTexts::traceLine(event)));
            });
        }
        return true;
    }

    void start(const StepList &steps, bool read, bool fast)
    {
        blocks.clear();
        ended = false;
        engine->setFastMode(fast);
        engine->start({readOrWrite(read), steps, {pty.slavePath()}});
    }
};

struct Run
{
    qint64 elapsedMs = 0;
    qint64 longestStallMs = 0;
    bool ok = false;
    bool fellBack = false;
    QString message;
    QList<QString> blocks;
};

// Runs the benches' transfers at once, to the end of the last, while a fast timer watches
// the event loop.
Run runAll(const std::vector<Bench *> &benches, const StepList &steps, bool read, bool fast)
{
    Run run;
    QEventLoop loop;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QTimer monitor;
    monitor.setTimerType(Qt::PreciseTimer);
    monitor.setInterval(TickMs);
    QObject::connect(&monitor, &QTimer::timeout, [&] {
        run.longestStallMs = qMax(run.longestStallMs, sinceTick.elapsed() - TickMs);
        sinceTick.restart();
        bool all = true;
        for (Bench *b : benches)
            all = all && b->ended;
        if (all)
            loop.quit();
    });
    clock.start();
    sinceTick.start();
    monitor.start();
    for (Bench *b : benches)
        b->start(steps, read, fast);
    loop.exec();
    run.elapsedMs = clock.elapsed();
    monitor.stop();
    run.ok = true;
    for (Bench *b : benches) {
        run.ok = run.ok && b->ok;
        run.fellBack = run.fellBack || b->fellBack;
        if (!b->ok)
            run.message = b->message;
    }
    run.blocks = benches.front()->blocks;
    return run;
}

// The reply length in bytes the radio sends to a step list's i-th step, a Send.
int replyBytes(const StepList &steps, int sendIndex)
{
    const ProtocolStep &next = steps.value(sendIndex + 1);
    if (next.op == ReceiveBlock)
        return next.text.toInt();
    if (next.op == Expect)
        return next.text.size() / 2;
    return 0;
}

// Paced walk: every send is followed by the 78 ms pause, which covers the reply.
double pacedFloorMs(const StepList &steps)
{
    int sends = 0;
    for (const ProtocolStep &step : steps)
        sends += step.op == Send ? 1 : 0;
    return sends * double(TransferSession::SendPauseMs) + SettleMs;
}

// Fast walk: the wire time of every byte, both ways.
double fastFloorMs(const StepList &steps)
{
    double floor = 0;
    for (int i = 0; i < steps.size(); ++i) {
        if (steps[i].op == Send)
            floor += (steps[i].text.size() / 2 + replyBytes(steps, i)) * ByteWireMs;
    }
    return floor;
}

void report(const char *name, const Run &run, double floorMs)
{
    std::printf("%-24s %s  elapsed %7.3f s  floor %7.3f s  ratio %.3f  longest stall %3lld ms%s\n", name,
                run.ok ? "ok    " : "FAILED", run.elapsedMs / 1000.0, floorMs / 1000.0, run.elapsedMs / floorMs,
                static_cast<long long>(run.longestStallMs), run.fellBack ? "  (fell back to paced)" : "");
    if (!run.ok)
        std::printf("       %s\n", qPrintable(run.message));
}

bool goal(const char *what, double ratio, double limit, bool extra = true, const char *extraText = "")
{
    const bool met = ratio <= limit && extra;
    std::printf("%-44s %.3f  %s%s\n", what, ratio, met ? "(goal met: <= " : "(goal MISSED: <= ",
                qPrintable(QString::number(limit) + QStringLiteral(")") + QString::fromLatin1(extraText)));
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool withFaults = args.removeAll(QStringLiteral("--faults")) > 0;
    const bool skipMulti = args.removeAll(QStringLiteral("--no-multi")) > 0;
    const bool yamlOnly = args.removeAll(QStringLiteral("--yaml")) > 0;
    const QString imageFile = args.isEmpty() ? defaultImageFileName() : args.first();
    ImageList image;
    if (!readImageSection(imageFile, image) || image.isEmpty()) {
        std::fprintf(stderr, "kq83-benchmark: cannot read the image %s "
                             "(usage: kq83-benchmark [--faults] [--no-multi] [IMAGE])\n",
                     qPrintable(imageFile));
        return 3;
    }
    if (yamlOnly)
        return benchmarkYaml(image);

    SimRadioOptions paced;
    paced.wirePacing = true;
    const StepList readList = readSteps();
    const StepList writeList = writeStepsFor(image);
    bool allMet = true;

    // One radio: paced and fast, read and write.
    Bench one;
    if (!one.open(paced, image))
        return 4;
    const Run pacedRead = runAll({&one}, readList, true, false);
    report("read, paced", pacedRead, pacedFloorMs(readList));
    const Run fastRead = runAll({&one}, readList, true, true);
    report("read, fast", fastRead, fastFloorMs(readList));
    const Run pacedWrite = runAll({&one}, writeList, false, false);
    report("write, paced", pacedWrite, pacedFloorMs(writeList));
    const Run fastWrite = runAll({&one}, writeList, false, true);
    report("write, fast", fastWrite, fastFloorMs(writeList));
    const bool sameImage = fastRead.ok && pacedRead.ok && fastRead.blocks == pacedRead.blocks;
    allMet &= goal("fast read / paced read", double(fastRead.elapsedMs) / pacedRead.elapsedMs, 0.42, sameImage,
                   sameImage ? ", identical image" : ", IMAGES DIFFER");
    std::printf("%-44s %.3f\n", "fast write / paced write", double(fastWrite.elapsedMs) / pacedWrite.elapsedMs);

    // Faults: the fast read must still save the identical image (after falling back where a
    // reply was wrong). Each fault runs against a radio of its own, first paced, then fast. A
    // corrupt reply early (block 64) and late (block 180) in the read shows what a fallback
    // costs: the paced walk after it asks only for the blocks the fast walk did not verify
    // (goal: at block 180 the fast read takes at most 0.6 x the paced read).
    if (withFaults) {
        struct Fault
        {
            QString name;
            SimRadioOptions options;
            double goal; // the fast/paced ratio to meet; 0: none
        };
        std::vector<Fault> faults;
        SimRadioOptions nak = paced;
        nak.nakFrom = 100;
        nak.nakCount = 1;
        faults.push_back({QStringLiteral("NAK"), nak, 0});
        for (const int block : {64, 180}) {
            SimRadioOptions corrupt = paced;
            const BlockAddress address = readBlockList().at(block - 1);
            corrupt.corruptAddress = address.high * 256 + address.low;
            corrupt.corruptTimes = 1;
            faults.push_back({QStringLiteral("corrupt block %1").arg(block), corrupt, block == 180 ? 0.6 : 0});
        }
        SimRadioOptions split = paced;
        split.splitAt = 10;
        split.splitDelayMs = 5;
        faults.push_back({QStringLiteral("split replies"), split, 0});
        for (const Fault &fault : faults) {
            Bench pacedBench;
            Bench fastBench;
            if (!pacedBench.open(fault.options, image) || !fastBench.open(fault.options, image))
                return 4;
            const Run p = runAll({&pacedBench}, readList, true, false);
            const Run f = runAll({&fastBench}, readList, true, true);
            const QString name = QStringLiteral("read, %1").arg(fault.name);
            report(qPrintable(name + QStringLiteral(", paced")), p, pacedFloorMs(readList));
            report(qPrintable(name + QStringLiteral(", fast")), f, fastFloorMs(readList));
            const bool same = p.ok && f.ok && f.blocks == pacedRead.blocks && p.blocks == pacedRead.blocks;
            const QString what = QStringLiteral("fast / paced, %1").arg(fault.name);
            const double ratio = double(f.elapsedMs) / p.elapsedMs;
            if (fault.goal > 0) {
                allMet &= goal(qPrintable(what), ratio, fault.goal, same, same ? ", identical image" : ", IMAGES DIFFER");
            } else {
                std::printf("%-44s %.3f  %s\n", qPrintable(what), ratio, same ? "identical image" : "IMAGES DIFFER");
                allMet &= same;
            }
        }
    }

    // Three radios at once, each on its own pseudo-terminal with its own engine and link.
    if (!skipMulti) {
        Bench three[3];
        for (Bench &b : three) {
            if (!b.open(paced, image))
                return 4;
        }
        const std::vector<Bench *> all{&three[0], &three[1], &three[2]};
        const Run threePaced = runAll(all, readList, true, false);
        report("read, paced, 3 radios", threePaced, pacedFloorMs(readList));
        const Run threeFast = runAll(all, readList, true, true);
        report("read, fast, 3 radios", threeFast, fastFloorMs(readList));
        allMet &= goal("3 radios / 1 radio, paced read", double(threePaced.elapsedMs) / pacedRead.elapsedMs, 1.15,
                       threePaced.ok);
        allMet &= goal("3 radios / 1 radio, fast read", double(threeFast.elapsedMs) / fastRead.elapsedMs, 1.15,
                       threeFast.ok);
    }

    const bool allOk = pacedRead.ok && fastRead.ok && pacedWrite.ok && fastWrite.ok;
    return allOk && allMet ? 0 : 1;
}
