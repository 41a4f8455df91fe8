// Whole transfers through the real serial link against the kq83-simradio tool on
// a pseudo-terminal, with the real time-outs and pauses. A full read takes about
// 18 seconds, so the full transfers are few and each checks several things.

#include "formats/imagefile.h"
#include "image/memorymap.h"
#include "link/protocolsteps.h"
#include "link/serialportlink.h"
#include "link/transferengine.h"
#include "link/transfertexts.h"
#include "enginetestsupport.h"
#include "englishtexts.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The simulated radio as a child process on its own pseudo-terminal.
class SimProcess
{
public:
    // Starts the tool; returns the device path it printed, empty on failure.
    QString start(const QStringList &arguments)
    {
        m_process.setProgram(QStringLiteral(KQ83_BIN_DIR "/kq83-simradio"));
        m_process.setArguments(arguments);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return QString();
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(5000))
                return QString();
        }
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }

    // Closes its stdin, which ends it (and saves with --save); true when it ended cleanly.
    bool stop()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(5000) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }

    // Frames the radio logged so far (needs --log).
    int loggedFrames()
    {
        m_log += m_process.readAllStandardError();
        return m_log.count("frame ");
    }

    ~SimProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

private:
    QProcess m_process;
    QByteArray m_log;
};

// An image line for a block whose data depend on the address and a seed.
QString patternLine(int address, int seed)
{
    QString line = QStringLiteral("57%1").arg(address, 4, 16, QLatin1Char('0')).toUpper() + "10";
    for (int i = 0; i < 16; ++i)
        line += QStringLiteral("%1").arg((address / 16 * 3 + i * 11 + seed) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return line;
}

// Pattern lines for every block of the read list.
ImageList patternImage(int seed)
{
    ImageList lines;
    for (const BlockAddress &a : readBlockList())
        lines.append(patternLine(a.high * 256 + a.low, seed));
    return lines;
}

} // namespace

class TestLinkEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullReadThroughPacedWire();
    void fullWriteLeavesRadioMemoryEqual();
    void wrongReplyResentThirdRestarts();
    void splitReplyJoined();
    void stopEndsTransfer();
    void zeroRunDisconnects();
    void silenceRestartsMovesOnThenFails();

private:
    // Points COM1, COM2, ... at the devices and makes a fresh engine.
    void usePorts(const QStringList &devices);
    // Starts the list.
    void start(const StepList &list, TransferKind kind);
    // Waits for the end of the transfer.
    TransferResult waitForEnd(int timeoutMs);

    std::unique_ptr<EnglishTexts> m_english;
    QTemporaryDir m_dir;
    TransferEngine *m_engine = nullptr;
    EngineRecorder *m_rec = nullptr;
};

void TestLinkEndToEnd::initTestCase()
{
    m_english = std::make_unique<EnglishTexts>();
    QVERIFY(m_english->installed());
}

void TestLinkEndToEnd::init()
{
    QVERIFY(m_dir.isValid());
}

void TestLinkEndToEnd::cleanup()
{
    delete m_rec;
    m_rec = nullptr;
    delete m_engine;
    m_engine = nullptr;
    qunsetenv("KQ83_PORTS");
}

void TestLinkEndToEnd::usePorts(const QStringList &devices)
{
    qputenv("KQ83_PORTS", devices.join(':').toLocal8Bit());
    m_engine = new TransferEngine;
    m_rec = new EngineRecorder(m_engine);
}

void TestLinkEndToEnd::start(const StepList &list, TransferKind kind)
{
    QVERIFY(m_engine->start({kind, list, {}}));
}

TransferResult TestLinkEndToEnd::waitForEnd(int timeoutMs)
{
    return ::waitForEnd(m_engine, *m_rec, timeoutMs);
}

void TestLinkEndToEnd::fullReadThroughPacedWire()
{
    // Wire pacing at 9600 baud 8N2, and one block corrupted on its first reply.
    const QString image = m_dir.filePath("radio.ini");
    QVERIFY(writeImageFile(image, patternImage(1)).ok);
    SimProcess sim;
    const QString device = sim.start({image, "--wire", "--corrupt-block", "0x0848"});
    QVERIFY(!device.isEmpty());
    usePorts({device});
    QElapsedTimer clock;
    clock.start();
    start(composeReadList(), TransferKind::Read);
    const TransferResult result = waitForEnd(90000);
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(result.outcome, TransferOutcome::Success);
    QCOMPARE(TransferTexts::endText(result), QString("Read and write data has been completed!"));
    QCOMPARE(result.portName, device);
    QCOMPARE(m_rec->deliveries.size(), 1);
    const QList<QString> blocks = m_rec->deliveries.first();
    QCOMPARE(blocks.size(), 216);
    const ImageList expected = patternImage(1);
    for (int i = 0; i < 216; ++i)
        QCOMPARE(blocks.at(i), appendChecksum(expected.at(i)).toUpper());
    // The corrupted reply was asked for again once; nothing restarted.
    QCOMPARE(m_rec->events, (QStringList{"resend", "finished"}));
    QCOMPARE(m_rec->progress.last(), 440);
    // 220 sends, each followed by its 78 ms pause.
    QVERIFY2(elapsed >= 220 * TransferSession::SendPauseMs, qPrintable(QString::number(elapsed)));
    qInfo("full read took %lld ms", elapsed);
    QVERIFY(sim.stop());
}

void TestLinkEndToEnd::fullWriteLeavesRadioMemoryEqual()
{
    // The radio starts erased and saves what it holds when it ends.
    const QString saved = m_dir.filePath("saved.ini");
    SimProcess sim;
    const QString device = sim.start({"--wire", "--save", saved});
    QVERIFY(!device.isEmpty());
    usePorts({device});
    const ImageList lines = patternImage(7);
    QList<QString> frames;
    for (const QString &line : lines)
        frames.append(appendChecksum(line));
    const StepList list = composeWriteList(frames);
    QCOMPARE(list.size(), 2 * 216 + 9);
    start(list, TransferKind::Write);
    const TransferResult result = waitForEnd(90000);
    QCOMPARE(result.outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->deliveries, QList<QList<QString>>{QList<QString>()});
    QCOMPARE(m_rec->events, QStringList{"finished"});
    QVERIFY(sim.stop());

    ImageList stored;
    QVERIFY(readImageSection(saved, stored));
    // The radio lists its blocks by address; the read list is in address order too.
    QCOMPARE(stored, lines);
}

void TestLinkEndToEnd::wrongReplyResentThirdRestarts()
{
    // Frames: 1 handshake, 2 identify, 3 acknowledge, 4 first line, 5 second line.
    SimProcess sim;
    const QString device = sim.start({"--nak", "3", "--nak-from", "5", "--log"});
    QVERIFY(!device.isEmpty());
    usePorts({device});
    QList<QString> frames;
    for (int address : {0x0010, 0x0020, 0x0030})
        frames.append(appendChecksum(patternLine(address, 3)));
    start(composeWriteList(frames), TransferKind::Write);
    QCOMPARE(waitForEnd(20000).outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->events, (QStringList{"resend", "resend", "restart after wrong replies", "finished"}));
    QCOMPARE(m_rec->wire.count("TX:544B51575A4C4E"), 2);
    QCOMPARE(m_rec->wire.count("TX:" + frames.at(1)), 4); // three refused, one accepted
    QVERIFY(sim.stop());
}

void TestLinkEndToEnd::splitReplyJoined()
{
    const QString image = m_dir.filePath("radio.ini");
    QVERIFY(writeImageFile(image, patternImage(2)).ok);
    SimProcess sim;
    const QString device = sim.start({image, "--split", "10", "--split-delay", "300"});
    QVERIFY(!device.isEmpty());
    usePorts({device});
    StepList list = handshakeSteps();
    list.append({Send, "52001010"});
    list.append({ReceiveBlock, "21"});
    list.append(endSteps());
    list.append(finishStep());
    start(list, TransferKind::Read);
    QCOMPARE(waitForEnd(20000).outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->events, QStringList{"finished"});
    // The identification and the block were looked at in two pieces, then joined.
    QVERIFY(m_rec->wire.contains("RX:" + appendChecksum(patternImage(2).first()).toUpper()));
    QVERIFY(m_rec->wire.contains("RX:503331313833FFFF"));
    QCOMPARE(m_rec->deliveries.first(), QList<QString>{appendChecksum(patternImage(2).first()).toUpper()});
    QVERIFY(sim.stop());
}

void TestLinkEndToEnd::stopEndsTransfer()
{
    SimProcess sim;
    const QString device = sim.start({"--log"});
    QVERIFY(!device.isEmpty());
    usePorts({device});
    start(composeReadList(), TransferKind::Read);
    QTRY_VERIFY_WITH_TIMEOUT(!m_rec->progress.isEmpty() && m_rec->progress.last() >= 12, 10000);
    m_engine->stop();
    const TransferResult result = waitForEnd(1000);
    QCOMPARE(result.outcome, TransferOutcome::Cancelled);
    QCOMPARE(TransferTexts::endText(result), QString("Read and write data is not complete!"));
    QVERIFY(m_rec->deliveries.isEmpty());
    QVERIFY(!m_engine->isBusy());
    // Nothing more reaches the radio: the port is closed, and a marker frame sent now is the
    // radio's next frame after those the engine had sent.
    QVERIFY(!static_cast<SerialPortLink *>(m_engine->link())->isOpen());
    const int sent = m_rec->wire.filter(QRegularExpression("^TX:")).size();
    QSerialPort marker(device);
    QVERIFY(marker.open(QIODevice::ReadWrite));
    marker.write("TKQWZLN");
    QVERIFY(marker.waitForBytesWritten(1000));
    QTRY_COMPARE_WITH_TIMEOUT(sim.loggedFrames(), sent + 1, 5000);
    QCOMPARE(m_rec->wire.filter(QRegularExpression("^TX:")).size(), sent);
    marker.close();
    QVERIFY(sim.stop());
}

void TestLinkEndToEnd::zeroRunDisconnects()
{
    // At the first read request the radio goes: six zero bytes, then nothing.
    SimProcess sim;
    const QString device = sim.start({"--zero-run", "6", "--zero-at", "4", "--log"});
    QVERIFY(!device.isEmpty());
    usePorts({device});
    StepList list = handshakeSteps();
    list.append({Send, "52001010"});
    list.append({ReceiveBlock, "21"});
    list.append(endSteps());
    list.append(finishStep());
    QStringList texts; // what the link handed on, and its loss
    connect(m_engine->link(), &SerialLink::received, this,
            [&texts](const QByteArray &bytes) { texts << bytesToHexText(bytes); });
    connect(m_engine->link(), &SerialLink::lost, this, [&texts] { texts << QStringLiteral("lost"); });
    start(list, TransferKind::Read);
    const TransferResult result = waitForEnd(30000);
    QCOMPARE(result.outcome, TransferOutcome::IoError);
    QCOMPARE(texts, (QStringList{"06", "503331313833FFFF", "06", "00", "00", "00", "00", "00", "lost", "00"}));
    QCOMPARE(TransferTexts::endText(result), QString("Read and write data is not complete!"));
    // Six notifications led by 0x00 made the link close the port: the restarts that
    // followed reached nothing, and the ending names the failed port, not silence.
    QCOMPARE(sim.loggedFrames(), 4);
    QVERIFY(sim.stop());
}

void TestLinkEndToEnd::silenceRestartsMovesOnThenFails()
{
    SimProcess first;
    SimProcess second;
    const QString a = first.start({"--silent-after", "0"});
    const QString b = second.start({"--silent-after", "0"});
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    usePorts({a, b});
    m_engine->setPreferredPort(2);
    QElapsedTimer clock;
    clock.start();
    start(composeReadList(), TransferKind::Read);
    const TransferResult result = waitForEnd(40000);
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(result.outcome, TransferOutcome::TimeOut);
    QCOMPARE(TransferTexts::endText(result), QString("Read and write data is not complete!"));
    QCOMPARE(m_rec->attempts, (QList<int>{2, 1}));
    QCOMPARE(m_engine->preferredPort(), 1);
    const QString restart = "restart after silence";
    QCOMPARE(m_rec->events, (QStringList{restart, restart, restart, restart, restart, restart, "no port left", "failed"}));
    // Four time-outs per port, each one to two seconds after its send.
    QVERIFY2(elapsed >= 8 * 950 && elapsed <= 8 * 2100 + 2000, qPrintable(QString::number(elapsed)));
    QVERIFY(first.stop());
    QVERIFY(second.stop());
}

QTEST_GUILESS_MAIN(TestLinkEndToEnd)
#include "tst_linkendtoend.moc"
