// The engine's fast walk and the reasons of failed transfers, against in-process simulated
// radios: a fast transfer moves the same bytes as the paced one, falls back to the paced walk
// on the first wrong reply or silence, which starts again with the handshake and sends only
// the frames not yet verified, and ends with the same result.

#include "image/memorymap.h"
#include "link/protocolsteps.h"
#include "link/transferengine.h"
#include "link/transfertexts.h"
#include "testbench/simlink.h"
#include "testbench/simulatedradio.h"
#include "enginetestsupport.h"
#include "englishtexts.h"
#include "patternradio.h"
#include "steplisttestsupport.h"

#include <QtTest>

#include <memory>

namespace {

QList<QString> writeFrames(int count)
{
    QList<QString> frames;
    for (int i = 0; i < count; ++i)
        frames << appendChecksum(patternLine(readBlockList().at(i).high * 256 + readBlockList().at(i).low, 3));
    return frames;
}

int blockAddress(int index)
{
    return readBlockList().at(index).high * 256 + readBlockList().at(index).low;
}

const QString Handshake = QStringLiteral("544B51575A4C4E");

} // namespace

class TestFastWalk : public QObject
{
    Q_OBJECT

    SimLink *m_link = nullptr;
    TransferEngine *m_engine = nullptr;
    EngineRecorder *m_rec = nullptr;
    QList<SimulatedRadio *> m_radios;

    SimulatedRadio *plugRadio(int n, const SimRadioOptions &options = SimRadioOptions())
    {
        return plugPatternRadio(m_radios, m_link, n, options);
    }

    void start(const StepList &list, TransferKind kind, bool fast)
    {
        m_engine->setFastMode(fast);
        QVERIFY(m_engine->start({kind, list, {}}));
    }

    TransferResult waitForEnd(int timeoutMs = 20000) { return ::waitForEnd(m_engine, *m_rec, timeoutMs); }

    // A fresh link, engine and recorder (two runs in one test compare paced and fast).
    void rebuild()
    {
        cleanup();
        init();
    }

private slots:
    void init()
    {
        m_link = new SimLink;
        m_engine = new TransferEngine(m_link);
        m_rec = new EngineRecorder(m_engine);
    }

    void cleanup()
    {
        delete m_rec;
        delete m_engine;
        delete m_link;
        m_rec = nullptr;
        m_engine = nullptr;
        m_link = nullptr;
        qDeleteAll(m_radios);
        m_radios.clear();
    }

    // A fast transfer sends exactly what the paced one sends and delivers the same blocks;
    // with a fault it falls back once, starts again with the handshake, sends only the frames
    // not yet verified and still ends with the same result.
    void sameResultAsPaced_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("nakFrom");       // 0: none
        QTest::addColumn<int>("corruptAddress"); // -1: none
        QTest::addColumn<int>("splitAt");       // 0: none
        QTest::addColumn<int>("extraAt");       // 0: none
        QTest::addColumn<bool>("fallback");
        const int read = int(TransferKind::Read);
        const int write = int(TransferKind::Write);
        QTest::newRow("read") << read << 0 << -1 << 0 << 0 << false;
        QTest::newRow("write") << write << 0 << -1 << 0 << 0 << false;
        QTest::newRow("read for a comparison") << int(TransferKind::Compare) << 0 << -1 << 0 << 0 << false;
        QTest::newRow("read, split replies") << read << 0 << -1 << 10 << 0 << false;
        QTest::newRow("write, NAK at the third frame") << write << 6 << -1 << 0 << 0 << true;
        QTest::newRow("read, NAK to the handshake") << read << 1 << -1 << 0 << 0 << true;
        QTest::newRow("read, corrupted block") << read << 0 << 0x0030 << 0 << 0 << true;
        QTest::newRow("read, extra byte after a block") << read << 0 << -1 << 0 << 6 << true;
    }

    void sameResultAsPaced()
    {
        QFETCH(int, kind);
        QFETCH(int, nakFrom);
        QFETCH(int, corruptAddress);
        QFETCH(int, splitAt);
        QFETCH(int, extraAt);
        QFETCH(bool, fallback);
        SimRadioOptions options;
        if (nakFrom > 0) {
            options.nakFrom = nakFrom;
            options.nakCount = 1;
        }
        options.corruptAddress = corruptAddress;
        options.splitAt = splitAt;
        options.splitDelayMs = 30;
        if (extraAt > 0) {
            options.extraAt = extraAt;
            options.extraBytes = QByteArray("\x06", 1);
        }
        const TransferKind transfer = TransferKind(kind);
        const StepList list = transfer == TransferKind::Write ? composeWriteList(writeFrames(5)) : shortReadList(5);

        // The paced walk of a clean radio: what the radio must end up with.
        plugRadio(1);
        start(list, transfer, false);
        QVERIFY(waitForEnd().ok());
        const QStringList pacedSent = m_link->sentFrames();
        const QList<QString> pacedBlocks = m_rec->deliveries.value(0);
        const ImageList pacedMemory = m_radios.first()->imageLines();

        rebuild();
        SimulatedRadio *radio = plugRadio(1, options);
        start(list, transfer, true);
        QVERIFY(m_engine->fastActive());
        const TransferResult result = waitForEnd();
        QCOMPARE(result.outcome, TransferOutcome::Success);
        QCOMPARE(result.kind, transfer);
        QCOMPARE(m_rec->deliveries.size(), 1);
        QCOMPARE(m_rec->deliveries.first(), pacedBlocks);
        QCOMPARE(radio->imageLines(), pacedMemory);
        QCOMPARE(result.details.fellBack, fallback);
        QCOMPARE(m_rec->events.count("fast fallback"), fallback ? 1 : 0);
        QCOMPARE(m_rec->events.last(), QString("finished"));
        QVERIFY(!m_engine->fastActive());
        if (!fallback) {
            QCOMPARE(m_link->sentFrames(), pacedSent);
            QVERIFY(!m_rec->phases.contains(TransferPhase::FastFallback));
        } else {
            // The paced walk started again with the handshake and sent the frame that failed
            // and the frames after it, not the ones the radio had answered; the status kept
            // saying so to the end.
            const QStringList sent = m_link->sentFrames();
            QCOMPARE(sent.count(Handshake), 2);
            const int again = sent.lastIndexOf(Handshake);
            const QStringList frames = pacedSent.mid(3, pacedSent.size() - 4);
            int failed = 0;
            for (const QString &frame : sent.mid(0, again))
                failed = qMax(failed, frames.indexOf(frame));
            QCOMPARE(sent.mid(again), pacedSent.mid(0, 3) + frames.mid(failed) + pacedSent.mid(pacedSent.size() - 1));
            const int at = m_rec->phases.indexOf(TransferPhase::FastFallback);
            QVERIFY(at >= 0);
            QVERIFY(!m_rec->phases.mid(at).contains(TransferPhase::Transferring));
        }
    }

    // After a fallback no verified block is asked for again and no acknowledged frame is sent
    // again: each block is read once, the corrupt one twice; each frame written once.
    void fallbackKeepsVerifiedFrames_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("faultyBlock"); // index in the list's blocks
        QTest::newRow("read, corrupt reply early") << false << 1;
        QTest::newRow("read, corrupt reply late") << false << 6;
        QTest::newRow("write, refused frame late") << true << 6;
    }

    void fallbackKeepsVerifiedFrames()
    {
        QFETCH(bool, write);
        QFETCH(int, faultyBlock);
        constexpr int blocks = 8;
        SimRadioOptions options;
        if (write) {
            options.nakFrom = 4 + faultyBlock; // frames 1-3 are the handshake
            options.nakCount = 1;
        } else {
            options.corruptAddress = blockAddress(faultyBlock);
        }
        SimulatedRadio *radio = plugRadio(1, options);
        const StepList list = write ? composeWriteList(writeFrames(blocks)) : shortReadList(blocks);
        start(list, write ? TransferKind::Write : TransferKind::Read, true);
        const TransferResult result = waitForEnd();
        QCOMPARE(result.outcome, TransferOutcome::Success);
        QVERIFY(result.details.fellBack);
        QCOMPARE(m_link->sentFrames().count(Handshake), 2);
        if (write) {
            QCOMPARE(radio->writeCount(), blocks);
            for (const QString &frame : writeFrames(blocks))
                QCOMPARE(m_link->sentFrames().count(frame.toUpper()), frame == writeFrames(blocks).at(faultyBlock) ? 2 : 1);
        } else {
            for (int i = 0; i < blocks; ++i)
                QCOMPARE(radio->readCount(blockAddress(i)), i == faultyBlock ? 2 : 1);
            QCOMPARE(m_rec->deliveries.first().size(), blocks);
        }
        // The bar resumes where the verified frames leave it, not at 0, and ends full.
        QCOMPARE(m_rec->progress.count(0), 1);
        QVERIFY(m_rec->progress.contains(2 * faultyBlock));
        QCOMPARE(m_rec->progress.last(), list.size() - 1);
    }

    // Silence in the fast walk falls back; the paced walk then fails as it always does, and
    // the failure says how far the radio got.
    void silenceFallsBackThenFails()
    {
        EnglishTexts english;
        SimRadioOptions options;
        options.silentAfter = 5; // handshake (3 frames) and two blocks
        plugRadio(1, options);
        start(shortReadList(5), TransferKind::Read, true);
        const TransferResult result = waitForEnd();
        QCOMPARE(result.outcome, TransferOutcome::TimeOut);
        QCOMPARE(m_rec->events.first(), QString("fast fallback"));
        QCOMPARE(m_rec->events.count("fast fallback"), 1);
        QCOMPARE(m_rec->events.count("restart after silence"), TransferSession::RunsPerPort - 1);
        QVERIFY(m_rec->deliveries.isEmpty());
        QVERIFY(result.details.handshakeDone);
        QCOMPARE(result.details.blocksDone, 2);
        QCOMPARE(result.details.blocksTotal, 5);
        QCOMPARE(TransferTexts::endText(result), QString("Read and write data is not complete!"));
        QCOMPARE(TransferTexts::failureDetails(result), QString("The radio stopped answering after block 2 of 5."));
    }

    // The reason under the failure message, in both languages where it matters.
    void failureReasons_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("details");
        QTest::newRow("no port") << "noport" << true << int(TransferOutcome::NoPort)
                                 << "No serial port could be opened.";
        QTest::newRow("silent ports") << "silent" << true << int(TransferOutcome::TimeOut)
                                      << "No radio answered on the ports tried: COM7 (SIM7), COM3 (SIM3).";
        QTest::newRow("silent ports, Chinese") << "silent" << false << int(TransferOutcome::TimeOut)
                                               << "所试串口上没有电台应答: COM7 (SIM7), COM3 (SIM3)。";
        QTest::newRow("another radio") << "identity" << true << int(TransferOutcome::DataError)
                                       << "The radio is not a KQ83 (it identified as \"P31184\" (50 33 31 31 38 34 FF FF)).";
        // Another model that drops out of its programming mode after identifying: every later
        // attempt times out, yet the reason is still the identification.
        QTest::newRow("another radio, then silent") << "identitysilent" << true << int(TransferOutcome::DataError)
                                                    << "The radio is not a KQ83 (it identified as \"P99999\" (50 39 39 39 39 39 FF FF)).";
        QTest::newRow("wrong answers") << "nak" << true << int(TransferOutcome::DataError)
                                       << "The radio kept giving wrong answers.";
        QTest::newRow("write stopped part-way") << "writesilent" << true << int(TransferOutcome::TimeOut)
                                                << "The radio stopped answering after block 2 of 4.\n"
                                                   "The radio may now hold a partly written memory: write it again.";
        QTest::newRow("write stopped part-way, Chinese") << "writesilent" << false << int(TransferOutcome::TimeOut)
                                                         << "电台在第 2 块 (共 4 块) 之后停止应答。\n"
                                                            "电台中的存储可能只写入了一部分, 请重新写入。";
        QTest::newRow("stopped by the user") << "stop" << true << int(TransferOutcome::Cancelled)
                                             << "Stopped by the user.";
    }

    void failureReasons()
    {
        QFETCH(QString, fault);
        QFETCH(bool, english);
        QFETCH(int, outcome);
        QFETCH(QString, details);
        std::unique_ptr<EnglishTexts> translation;
        if (english)
            translation = std::make_unique<EnglishTexts>();
        SimRadioOptions options;
        StepList list = shortReadList(2);
        TransferKind kind = TransferKind::Read;
        if (fault == "silent") {
            m_link->addPort(3, nullptr);
            m_link->addPort(7, nullptr);
            m_engine->setPreferredPort(7);
        } else if (fault == "identity") {
            options.identification = QByteArray("P31184\xff\xff", 8);
            plugRadio(1, options);
        } else if (fault == "identitysilent") {
            options.identification = QByteArray("P99999\xff\xff", 8);
            options.silentAfter = 2;
            plugRadio(1, options);
        } else if (fault == "nak") {
            options.nakFrom = 4;
            options.nakCount = 1000;
            plugRadio(1, options);
        } else if (fault == "writesilent") {
            options.silentAfter = 5;
            plugRadio(1, options);
            list = composeWriteList(writeFrames(4));
            kind = TransferKind::Write;
        } else if (fault == "stop") {
            options.slowMs = 300;
            plugRadio(1, options);
        }
        start(list, kind, false);
        if (fault == "stop") {
            QTRY_COMPARE(m_link->sentFrames().size(), 1);
            m_engine->stop();
        }
        const TransferResult result = waitForEnd(30000);
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(TransferTexts::failureDetails(result), details);
        // The message itself stays the one line it always was, with the reason under it.
        const TransferMessage message = TransferTexts::endMessage(result, english ? TextLanguage::English
                                                                                  : TextLanguage::Chinese);
        QCOMPARE(message.details, details);
        QVERIFY(!message.text.contains(details.section('\n', 0, 0)));
    }
};

QTEST_GUILESS_MAIN(TestFastWalk)
#include "tst_fastwalk.moc"
