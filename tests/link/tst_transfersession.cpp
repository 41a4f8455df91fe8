// The transfer session as tables: a script of events goes in (the ports probed, a port
// opened, replies, pauses elapsed, time-outs, a lost port, stop) and the actions that come
// out are compared line by line. No event loop, no timer, no port.

#include "image/memorymap.h"
#include "link/protocolsteps.h"
#include "link/transfersession.h"
#include "enginetestsupport.h"
#include "steplisttestsupport.h"

#include <QtTest>

namespace {

// The radio's reply to the read request of block n (1-based) of a short read list.
QString blockReply(int n)
{
    const BlockAddress a = readBlockList().at(n - 1);
    return appendChecksum(patternLine(a.high * 256 + a.low)).toUpper();
}

// The same reply with a data byte changed: the checksum no longer fits.
QString corruptReply(int n)
{
    QString reply = blockReply(n);
    reply.replace(8, 2, reply.mid(8, 2) == QLatin1String("00") ? QStringLiteral("01") : QStringLiteral("00"));
    return reply;
}

QString outcomeName(TransferOutcome outcome)
{
    switch (outcome) {
    case TransferOutcome::Success: return QStringLiteral("success");
    case TransferOutcome::TimeOut: return QStringLiteral("time-out");
    case TransferOutcome::ProtocolError: return QStringLiteral("protocol error");
    case TransferOutcome::DataError: return QStringLiteral("data error");
    case TransferOutcome::Cancelled: return QStringLiteral("cancelled");
    case TransferOutcome::IoError: return QStringLiteral("I/O error");
    case TransferOutcome::NoPort: return QStringLiteral("no port");
    case TransferOutcome::NoData: return QStringLiteral("no data");
    }
    return QString();
}

// One action as a line of a table; empty for the actions the tables leave out (the progress
// and the counters, and the traces of frames, which repeat the sends).
QString describe(const SessionAction &action)
{
    switch (action.type) {
    case SessionAction::Started:
    case SessionAction::Progress:
    case SessionAction::Restarts:
    case SessionAction::Errors:
        return QString();
    case SessionAction::ProbePorts: return QStringLiteral("probe %1").arg(action.ports.size());
    case SessionAction::OpenPort: return QStringLiteral("open COM%1").arg(action.port.number);
    case SessionAction::ClosePort: return QStringLiteral("close");
    case SessionAction::Send: return QStringLiteral("send ") + action.text;
    case SessionAction::ArmTimeout: return QStringLiteral("arm");
    case SessionAction::PauseAfterSend: return QStringLiteral("wait sent %1").arg(action.value);
    case SessionAction::Pause: return QStringLiteral("wait %1").arg(action.value);
    case SessionAction::CancelPause: return QStringLiteral("cancel");
    case SessionAction::Phase:
        return action.phase == TransferPhase::FindingDevices ? QStringLiteral("phase finding")
               : action.phase == TransferPhase::Transferring ? QStringLiteral("phase transferring")
                                                             : QStringLiteral("phase fallback");
    case SessionAction::Deliver: return QStringLiteral("deliver %1").arg(action.blocks.size());
    case SessionAction::Trace:
        if (action.trace.kind == TraceKind::Sent || action.trace.kind == TraceKind::Received)
            return QString();
        return eventName(action.trace.kind);
    case SessionAction::End: return QStringLiteral("end ") + outcomeName(action.result.outcome);
    }
    return QString();
}

// Drives a session through a script and keeps every action it returned.
class Driver
{
public:
    // Runs the script's events in order and returns the lines of their actions. Events:
    // "start read N", "start fast read N", "start write N" (a list of N blocks or frames over
    // the candidate ports COM1-COM4, COM1 preferred); "ports 1,3" (those opened in the scan,
    // "-" for none); "opened", "open failed"; "ack", "id", "block N", "corrupt N", "rx HEX"
    // (bytes from the radio); "elapsed", "timeout", "lost", "stop".
    QStringList run(const QStringList &script)
    {
        QStringList lines;
        for (const QString &event : script) {
            for (const SessionAction &action : perform(event)) {
                all.append(action);
                const QString line = describe(action);
                if (!line.isEmpty())
                    lines.append(line);
            }
        }
        return lines;
    }

    // The result of the End action; a default result when there was none.
    TransferResult result() const
    {
        for (const SessionAction &action : all) {
            if (action.type == SessionAction::End)
                return action.result;
        }
        return TransferResult();
    }

    // The blocks of the last Deliver action.
    QList<QString> delivered() const
    {
        QList<QString> blocks;
        for (const SessionAction &action : all) {
            if (action.type == SessionAction::Deliver)
                blocks = action.blocks;
        }
        return blocks;
    }

    TransferSession session;
    QList<SessionAction> all;

private:
    TransferSession::Actions perform(const QString &event)
    {
        const QStringList words = event.split(QLatin1Char(' '));
        const QString last = words.last();
        if (words.first() == QLatin1String("start")) {
            const bool fast = words.at(1) == QLatin1String("fast");
            const bool write = words.contains(QStringLiteral("write"));
            const int count = last.toInt();
            StepList steps = shortReadList(count);
            if (write) {
                QList<QString> frames;
                for (int n = 1; n <= count; ++n)
                    frames << blockReply(n);
                steps = composeWriteList(frames);
            }
            QList<PortCandidate> ports;
            for (int n = 1; n <= 4; ++n)
                ports.append({n, QStringLiteral("D%1").arg(n)});
            TransferSession::Pacing pacing;
            pacing.fast = fast;
            return session.start({write ? TransferKind::Write : TransferKind::Read, steps, {}}, ports, 1, pacing);
        }
        if (words.first() == QLatin1String("ports")) {
            const QStringList opened = last.split(QLatin1Char(','));
            QList<PortProbe> probes;
            for (int n = 1; n <= 4; ++n)
                probes.append({opened.contains(QString::number(n)), false, QString()});
            return session.portsProbed(probes);
        }
        if (event == QLatin1String("opened") || event == QLatin1String("open failed"))
            return session.portOpened(event == QLatin1String("opened"));
        if (event == QLatin1String("elapsed"))
            return session.pauseElapsed();
        if (event == QLatin1String("timeout"))
            return session.replyTimedOut();
        if (event == QLatin1String("lost"))
            return session.portLost();
        if (event == QLatin1String("stop"))
            return session.stop();
        QString hex = last;
        if (event == QLatin1String("ack"))
            hex = QStringLiteral("06");
        else if (event == QLatin1String("id"))
            hex = QStringLiteral("503331313833FFFF");
        else if (words.first() == QLatin1String("block"))
            hex = blockReply(last.toInt());
        else if (words.first() == QLatin1String("corrupt"))
            hex = corruptReply(last.toInt());
        return session.bytesReceived(hexTextToBytes(hex));
    }
};

// The paced handshake of a read of two blocks on COM1: afterwards the first block's request
// is out and its pause runs.
const QStringList PacedHandshake = {"start read 2", "ports 1", "opened", "ack", "elapsed", "id", "elapsed", "ack", "elapsed"};
// The same in the fast walk.
const QStringList FastHandshake = {"start fast read 2", "ports 1", "opened", "ack", "elapsed", "id", "elapsed", "ack", "elapsed"};

const QString HandshakeFrame = QStringLiteral("send 544B51575A4C4E");
const QString Block1Request = QStringLiteral("send 52001010");
const QString Block2Request = QStringLiteral("send 52002010");
const QString Paced = QStringLiteral("wait sent 78");

} // namespace

class TestTransferSession : public QObject
{
    Q_OBJECT

private slots:
    // The start, the handshake and the first request, every action in order.
    void startToFirstRequest()
    {
        Driver driver;
        const QStringList before = driver.run({"start read 2"});
        QCOMPARE(before, QStringList{"probe 4"});
        QCOMPARE(driver.all.first().type, SessionAction::Started);
        QCOMPARE(driver.all.first().value, shortReadList(2).size() - 1);
        // The preferred COM1 did not open: the lowest that did.
        QCOMPARE(driver.run({"ports 2,3"}), (QStringList{"cancel", "phase finding", "open COM2"}));
        QCOMPARE(driver.run({"opened", "ack", "elapsed", "id", "elapsed", "ack", "elapsed"}),
                 (QStringList{HandshakeFrame, Paced, "send 02", Paced, "send 06", Paced, "phase transferring",
                              Block1Request, Paced}));
        QCOMPARE(driver.session.stepIndex(), 7);
        QVERIFY(driver.session.active());
    }

    // Steps and replies in, actions out.
    void walk_data()
    {
        QTest::addColumn<QStringList>("before");  // events whose actions are not compared
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("actions"); // what the events make the session do
        const QString end = QStringLiteral("send 45");
        const QStringList finish = {"close", "deliver 2", "finished", "end success"};
        QTest::newRow("read to the end")
            << PacedHandshake << QStringList{"block 1", "elapsed", "block 2", "elapsed", "ack", "elapsed"}
            << QStringList{Block2Request, Paced, end, Paced} + finish;
        QTest::newRow("a reply in pieces waits for the rest")
            << PacedHandshake << QStringList{"rx " + blockReply(1).left(10), "elapsed", "rx " + blockReply(1).mid(10)}
            << QStringList{"arm", Block2Request, Paced};
        QTest::newRow("a wrong reply sends the frame again")
            << PacedHandshake << QStringList{"corrupt 1", "elapsed"}
            << QStringList{"resend", Block1Request, Paced};
        QTest::newRow("the third wrong reply starts the list over")
            << PacedHandshake
            << QStringList{"corrupt 1", "elapsed", "corrupt 1", "elapsed", "corrupt 1", "elapsed"}
            << QStringList{"resend", Block1Request, Paced, "resend", Block1Request, Paced,
                           "cancel", "restart after wrong replies", HandshakeFrame, Paced};
        QTest::newRow("silence starts the list over, the fourth time the next port")
            << QStringList{"start read 2", "ports 1,3", "opened"}
            << QStringList{"timeout", "timeout", "timeout", "timeout"}
            << QStringList{"cancel", "restart after silence", HandshakeFrame, Paced,
                           "cancel", "restart after silence", HandshakeFrame, Paced,
                           "cancel", "restart after silence", HandshakeFrame, Paced,
                           "cancel", "close", "cancel", "phase finding", "open COM3"};
        QTest::newRow("no port opens")
            << QStringList{"start read 2"} << QStringList{"ports -"}
            << QStringList{"no port left", "close", "failed", "end no port"};
        QTest::newRow("a write without data lines touches no port")
            << QStringList() << QStringList{"start write 0"}
            << QStringList{"close", "failed", "end no data"};
        QTest::newRow("stop ends at once, later events change nothing")
            << PacedHandshake << QStringList{"stop", "elapsed", "timeout", "block 1", "stop"}
            << QStringList{"close", "failed", "end cancelled"};
        QTest::newRow("a lost port is noted; its frames meet silence")
            << PacedHandshake << QStringList{"lost", "elapsed"}
            << QStringList{"port lost", "arm"};
        QTest::newRow("fast read to the end")
            << FastHandshake << QStringList{"block 1", "elapsed", "block 2", "elapsed", "ack"}
            << QStringList{"wait 1", Block2Request, "wait 1", end} + finish;
        QTest::newRow("fast: a corrupt block falls back; the paced walk asks only for the rest")
            << FastHandshake
            << QStringList{"block 1", "elapsed", "corrupt 2", "elapsed", "ack", "elapsed", "id", "elapsed", "ack",
                           "elapsed", "block 2", "elapsed", "ack", "elapsed"}
            << QStringList{"wait 1", Block2Request, "cancel", "fast fallback", "phase fallback", "wait 100",
                           HandshakeFrame, Paced, "send 02", Paced, "send 06", Paced, Block2Request, Paced, end, Paced}
                   + finish;
        QTest::newRow("fast: silence falls back to the whole list")
            << FastHandshake << QStringList{"timeout", "elapsed"}
            << QStringList{"cancel", "fast fallback", "phase fallback", "wait 100", HandshakeFrame, Paced};
        QTest::newRow("fast: bytes after a whole reply fall back")
            << FastHandshake << QStringList{"block 1", "ack", "elapsed", "timeout"}
            << QStringList{"wait 1", "cancel", "fast fallback", "phase fallback", "wait 100"};
    }

    void walk()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, events);
        QFETCH(QStringList, actions);
        Driver driver;
        driver.run(before);
        QCOMPARE(driver.run(events), actions);
    }

    // How a transfer ends and what it learned on its way.
    void endings_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("identification");
        QTest::addColumn<bool>("handshakeDone");
        QTest::addColumn<int>("blocksDone");
        QTest::addColumn<bool>("fellBack");
        QTest::addColumn<QList<QString>>("blocks"); // delivered
        const QStringList silence = {"timeout", "timeout", "timeout", "timeout"};
        QStringList wrongEveryRun = PacedHandshake.mid(0, 3);
        for (int run = 0; run < TransferSession::RunsPerPort; ++run)
            wrongEveryRun << "ack" << "elapsed" << "rx 503331313834FFFF" << "elapsed" << "rx 503331313834FFFF"
                          << "elapsed" << "rx 503331313834FFFF" << "elapsed";
        QTest::newRow("read") << PacedHandshake + QStringList{"block 1", "elapsed", "block 2", "elapsed", "ack", "elapsed"}
                              << "success" << "" << true << 2 << false << QList<QString>{blockReply(1), blockReply(2)};
        QTest::newRow("another radio") << wrongEveryRun << "data error" << "503331313834FFFF" << false << 0 << false
                                       << QList<QString>();
        // Another model that leaves its programming mode on the unexpected byte: every later
        // run times out, yet the reason is its identification.
        QTest::newRow("another radio, then silent")
            << PacedHandshake.mid(0, 5) + QStringList{"rx 503939393939FFFF", "elapsed"} + silence << "data error"
            << "503939393939FFFF" << false << 0 << false << QList<QString>();
        QTest::newRow("silent after a block")
            << PacedHandshake + QStringList{"block 1", "elapsed"} + silence << "time-out" << "" << true << 1 << false
            << QList<QString>();
        QTest::newRow("lost port") << PacedHandshake + QStringList{"lost"} + silence << "I/O error" << "" << true << 0
                                   << false << QList<QString>();
        QTest::newRow("fast fallback keeps the verified block")
            << FastHandshake + QStringList{"block 1", "elapsed", "corrupt 2", "elapsed", "ack", "elapsed", "id",
                                           "elapsed", "ack", "elapsed", "block 2", "elapsed", "ack", "elapsed"}
            << "success" << "" << true << 2 << true << QList<QString>{blockReply(1), blockReply(2)};
        QTest::newRow("fast fallback, then silence")
            << FastHandshake + QStringList{"block 1", "elapsed", "timeout", "elapsed"} + silence << "time-out" << ""
            << true << 1 << true << QList<QString>();
    }

    void endings()
    {
        QFETCH(QStringList, script);
        QFETCH(QString, outcome);
        QFETCH(QString, identification);
        QFETCH(bool, handshakeDone);
        QFETCH(int, blocksDone);
        QFETCH(bool, fellBack);
        QFETCH(QList<QString>, blocks);
        Driver driver;
        const QStringList lines = driver.run(script);
        QVERIFY2(lines.last().startsWith("end "), qPrintable(lines.join(", ")));
        QVERIFY(!driver.session.active());
        const TransferResult result = driver.result();
        QCOMPARE(outcomeName(result.outcome), outcome);
        QCOMPARE(result.details.identification, identification);
        QCOMPARE(result.details.handshakeDone, handshakeDone);
        QCOMPARE(result.details.blocksDone, blocksDone);
        QCOMPARE(result.details.blocksTotal, 2);
        QCOMPARE(result.details.fellBack, fellBack);
        QCOMPARE(result.port, 1);
        QCOMPARE(result.portName, QString("D1"));
        QCOMPARE(driver.delivered(), blocks);
    }

    // Every port tried, with the fault that made the transfer leave it; the outcome is the
    // last port's fault.
    void portFaultsCollected()
    {
        Driver driver;
        const QStringList silence = {"timeout", "timeout", "timeout", "timeout"};
        driver.run(QStringList{"start read 2", "ports 1,2,4", "opened", "lost"} + silence + QStringList{"open failed"}
                   + silence + QStringList{"opened"} + silence);
        const TransferResult result = driver.result();
        QCOMPARE(result.outcome, TransferOutcome::TimeOut);
        const QList<PortAttempt> tried = result.details.portsTried;
        QCOMPARE(tried.size(), 3);
        QCOMPARE(tried.at(0).name, QString("COM1 (D1)"));
        QCOMPARE(tried.at(0).fault, PortFault::IoError);
        QCOMPARE(tried.at(1).name, QString("COM2 (D2)"));
        QCOMPARE(tried.at(1).fault, PortFault::IoError); // it opened in the scan, not at the attempt
        QCOMPARE(tried.at(2).name, QString("COM4 (D4)"));
        QCOMPARE(tried.at(2).fault, PortFault::TimeOut);
        QCOMPARE(result.port, 4);
    }
};

QTEST_APPLESS_MAIN(TestTransferSession)
#include "tst_transfersession.moc"
