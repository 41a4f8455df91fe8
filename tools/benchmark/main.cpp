// kq83-benchmark: runs one full read and one full write through the real serial link
// against the simulated radio on a pseudo-terminal, paced like the real wire (9600 baud,
// 8N2: 11 bits a byte), and prints for each: elapsed time, the protocol floor (every send's
// wire time plus the 78 ms pause after it, plus reply time the pause does not cover), their
// ratio, and the longest stall of the event loop while the transfer ran.

#include "files/imagefile.h"
#include "link/protocolsteps.h"
#include "link/rwfrq.h"
#include "link/transferbuilder.h"
#include "testbench/ptyendpoint.h"
#include "testbench/simulatedradio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

constexpr double ByteWireMs = 11.0 * 1000.0 / 9600.0;
constexpr int TickMs = 2; // the stall monitor's timer

// The reply length in bytes the radio sends to a step list's i-th Send.
int replyBytes(const StepList &steps, int sendIndex)
{
    const ProtocolStep &next = steps.value(sendIndex + 1);
    if (next.op == ReceiveBlock)
        return next.text.toInt();
    if (next.op == Expect)
        return next.text.size() / 2;
    return 0;
}

// The shortest time the step list can take on the wire with the program's pauses.
double protocolFloorMs(const StepList &steps)
{
    double floor = 0;
    for (int i = 0; i < steps.size(); ++i) {
        if (steps[i].op != Send)
            continue;
        const double replyMs = replyBytes(steps, i) * ByteWireMs;
        floor += steps[i].text.size() / 2 * ByteWireMs + RWfrq::SendPauseMs
            + qMax(0.0, replyMs - RWfrq::SendPauseMs);
    }
    return floor;
}

struct Run
{
    qint64 elapsedMs = 0;
    qint64 longestStallMs = 0;
    bool ok = false;
    QString message;
};

// Runs one transfer to its end while a fast timer watches the event loop.
Run runTransfer(RWfrq &engine, const StepList &steps, bool read)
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
    });
    const auto ended = QObject::connect(&engine, &RWfrq::sigTransferEnded, [&](const TransferResult &r) {
        run.ok = r.ok();
        run.message = r.message.text;
        loop.quit();
    });

    clock.start();
    sinceTick.start();
    monitor.start();
    startTransfer(engine, steps, read);
    if (engine.rwMode() != 0)
        loop.exec();
    run.elapsedMs = clock.elapsed();
    monitor.stop();
    QObject::disconnect(ended);
    return run;
}

void report(const char *name, const Run &run, double floorMs)
{
    const double ratio = run.elapsedMs / floorMs;
    std::printf("%-6s %s  elapsed %7.3f s  floor %7.3f s  ratio %.3f  longest stall %3lld ms  %s\n", name,
                run.ok ? "ok    " : "FAILED", run.elapsedMs / 1000.0, floorMs / 1000.0, ratio,
                static_cast<long long>(run.longestStallMs),
                ratio <= 1.03 && run.longestStallMs < 20 ? "(goal met)" : "(goal missed: ratio <= 1.03, stall < 20 ms)");
    if (!run.ok)
        std::printf("       %s\n", qPrintable(run.message));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString imageFile = argc > 1 ? QString::fromLocal8Bit(argv[1]) : defaultImageFileName();
    ImageList image;
    if (!readImageSection(imageFile, image) || image.isEmpty()) {
        std::fprintf(stderr, "kq83-benchmark: cannot read the image %s (usage: kq83-benchmark [IMAGE])\n",
                     qPrintable(imageFile));
        return 3;
    }

    // The radio on a pseudo-terminal, paced like the real wire.
    SimRadioOptions options;
    options.wirePacing = true;
    SimulatedRadio radio(options);
    radio.loadImage(image);
    PtyEndpoint pty;
    QString error;
    if (!pty.open(&error)) {
        std::fprintf(stderr, "kq83-benchmark: no pseudo-terminal: %s\n", qPrintable(error));
        return 4;
    }
    QObject::connect(&pty, &PtyEndpoint::received, &radio, &SimulatedRadio::feed);
    QObject::connect(&radio, &SimulatedRadio::output, &pty, &PtyEndpoint::write);
    qputenv("KQ83_PORTS", pty.slavePath().toLocal8Bit());

    RWfrq engine;
    engine.setLanguage('e');
    // KQ83_TRACE=1 prints the protocol trace to standard error.
    if (qEnvironmentVariableIsSet("KQ83_TRACE")) {
        QObject::connect(&engine, &RWfrq::sigTextMsg, [](char tag, const QString &text) {
            std::fprintf(stderr, "%c %s\n", tag, qPrintable(text));
        });
    }

    const StepList readList = readSteps();
    const Run read = runTransfer(engine, readList, true);
    report("read", read, protocolFloorMs(readList));

    const StepList writeSteps = writeStepsFor(image);
    const Run write = runTransfer(engine, writeSteps, false);
    report("write", write, protocolFloorMs(writeSteps));

    return read.ok && write.ok ? 0 : 1;
}
