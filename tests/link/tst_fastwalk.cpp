// The engine's fast walk and the reasons of failed transfers, against in-process simulated
// radios: a fast transfer moves the same bytes as the paced one, falls back to the paced
// walk from the start on the first wrong reply or time-out, and ends with the same result.

#include "image/memorymap.h"
#include "link/protocolsteps.h"
#include "link/rwfrq.h"
#include "testbench/simlink.h"
#include "testbench/simulatedradio.h"
#include "steplisttestsupport.h"

#include <QtTest>

namespace {

QList<QString> writeFrames(int count)
{
    QList<QString> frames;
    for (int i = 0; i < count; ++i)
        frames << appendChecksum(patternLine(readBlockList().at(i).high * 256 + readBlockList().at(i).low, 3));
    return frames;
}

} // namespace

class TestFastWalk : public QObject
{
    Q_OBJECT

    SimLink *m_link = nullptr;
    RWfrq *m_engine = nullptr;
    QList<SimulatedRadio *> m_radios;
    QList<TransferResult> m_results;
    QList<QList<QString>> m_finishes;
    QStringList m_events;
    QList<TransferPhase> m_phases;

    SimulatedRadio *plugRadio(int n, const SimRadioOptions &options = SimRadioOptions())
    {
        auto *radio = new SimulatedRadio(options);
        ImageList lines;
        for (const BlockAddress &a : readBlockList())
            lines.append(patternLine(a.high * 256 + a.low));
        radio->loadImage(lines);
        m_radios.append(radio);
        m_link->addPort(n, radio);
        return radio;
    }

    void start(const StepList &list, int mode, bool fast)
    {
        m_engine->setFastMode(fast);
        QVERIFY(m_engine->setOpList(list));
        QVERIFY(mode == 1 ? m_engine->requestWrite() : mode == 3 ? m_engine->requestCompare() : m_engine->requestRead());
        m_engine->startRWF();
    }

    TransferResult waitForEnd(int timeoutMs = 20000)
    {
        if (m_results.isEmpty()) {
            QEventLoop loop;
            connect(m_engine, &RWfrq::sigTransferEnded, &loop, &QEventLoop::quit, Qt::QueuedConnection);
            QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return m_results.isEmpty() ? TransferResult() : m_results.last();
    }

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
        m_engine = new RWfrq(m_link);
        m_engine->setLanguage('e');
        connect(m_engine, &RWfrq::sigTransferEnded, this, [this](const TransferResult &r) { m_results << r; });
        connect(m_engine, &RWfrq::sigFinishRWF, this, [this](QList<QString> &blocks) { m_finishes << blocks; });
        connect(m_engine, &RWfrq::sigTextMsg, this, [this](char tag, const QString &text) {
            if (tag == 't')
                m_events << text;
        });
        connect(m_engine, &RWfrq::sigStatus, this, [this](TransferPhase phase, const QString &) { m_phases << phase; });
    }

    void cleanup()
    {
        delete m_engine;
        delete m_link;
        m_engine = nullptr;
        m_link = nullptr;
        qDeleteAll(m_radios);
        m_radios.clear();
        m_results.clear();
        m_finishes.clear();
        m_events.clear();
        m_phases.clear();
    }

    // A fast transfer sends exactly what the paced one sends and delivers the same blocks;
    // with a fault it falls back once and still ends with the same result.
    void sameResultAsPaced_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("nakFrom");       // 0: none
        QTest::addColumn<int>("corruptAddress"); // -1: none
        QTest::addColumn<int>("splitAt");       // 0: none
        QTest::addColumn<int>("extraAt");       // 0: none
        QTest::addColumn<bool>("fallback");
        QTest::newRow("read") << 2 << 0 << -1 << 0 << 0 << false;
        QTest::newRow("write") << 1 << 0 << -1 << 0 << 0 << false;
        QTest::newRow("read for a comparison") << 3 << 0 << -1 << 0 << 0 << false;
        QTest::newRow("read, split replies") << 2 << 0 << -1 << 10 << 0 << false;
        QTest::newRow("write, NAK at the third frame") << 1 << 6 << -1 << 0 << 0 << true;
        QTest::newRow("read, NAK to the handshake") << 2 << 1 << -1 << 0 << 0 << true;
        QTest::newRow("read, corrupted block") << 2 << 0 << 0x0030 << 0 << 0 << true;
        QTest::newRow("read, extra byte after a block") << 2 << 0 << -1 << 0 << 6 << true;
    }

    void sameResultAsPaced()
    {
        QFETCH(int, mode);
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
        const StepList list = mode == 1 ? composeWriteList(writeFrames(5)) : shortReadList(5);

        // The paced walk of a clean radio: what the radio must end up with.
        plugRadio(1);
        start(list, mode, false);
        QVERIFY(waitForEnd().ok());
        const QStringList pacedSent = m_link->sent();
        const QList<QString> pacedBlocks = m_finishes.value(0);
        const ImageList pacedMemory = m_radios.first()->imageLines();

        rebuild();
        SimulatedRadio *radio = plugRadio(1, options);
        start(list, mode, true);
        QVERIFY(m_engine->fastActive());
        const TransferResult result = waitForEnd();
        QCOMPARE(result.outcome, TransferOutcome::Success);
        QCOMPARE(result.mode, mode);
        QCOMPARE(m_finishes.size(), 1);
        QCOMPARE(m_finishes.first(), pacedBlocks);
        QCOMPARE(radio->imageLines(), pacedMemory);
        QCOMPARE(result.details.fellBack, fallback);
        QCOMPARE(m_events.count("8"), fallback ? 1 : 0);
        QCOMPARE(m_events.last(), QString("4"));
        QVERIFY(!m_engine->fastActive());
        if (!fallback) {
            QCOMPARE(m_link->sent(), pacedSent);
            QVERIFY(!m_phases.contains(TransferPhase::FastFallback));
        } else {
            // The paced walk ran the whole list from the handshake after the fallback, and
            // the status kept saying so to the end.
            QCOMPARE(m_link->sent().count("544B51575A4C4E"), 2);
            const QStringList sent = m_link->sent();
            QCOMPARE(sent.mid(sent.size() - pacedSent.size()), pacedSent);
            const int at = m_phases.indexOf(TransferPhase::FastFallback);
            QVERIFY(at >= 0);
            QVERIFY(!m_phases.mid(at).contains(TransferPhase::Transferring));
        }
    }

    // Silence in the fast walk falls back; the paced walk then fails as it always does, and
    // the failure says how far the radio got.
    void silenceFallsBackThenFails()
    {
        SimRadioOptions options;
        options.silentAfter = 5; // handshake (3 frames) and two blocks
        plugRadio(1, options);
        start(shortReadList(5), 2, true);
        const TransferResult result = waitForEnd();
        QCOMPARE(result.outcome, TransferOutcome::TimeOut);
        QCOMPARE(m_events.first(), QString("8"));
        QCOMPARE(m_events.count("8"), 1);
        QCOMPARE(m_events.count("6"), RWfrq::RepeatLimit - 1);
        QVERIFY(m_finishes.isEmpty());
        QVERIFY(result.details.handshakeDone);
        QCOMPARE(result.details.blocksDone, 2);
        QCOMPARE(result.details.blocksTotal, 5);
        QCOMPARE(result.message.text, QString("Read and write data is not complete!"));
        QCOMPARE(result.message.details, QString("The radio stopped answering after block 2 of 5."));
    }

    // The reason under the failure message, in both languages where it matters.
    void failureReasons_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<char>("language");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("details");
        QTest::newRow("no port") << "noport" << 'e' << int(TransferOutcome::NoPort)
                                 << "No serial port could be opened.";
        QTest::newRow("silent ports") << "silent" << 'e' << int(TransferOutcome::TimeOut)
                                      << "No radio answered on the ports tried: COM7 (SIM7), COM3 (SIM3).";
        QTest::newRow("silent ports, Chinese") << "silent" << 'c' << int(TransferOutcome::TimeOut)
                                               << "所试串口上没有电台应答: COM7 (SIM7), COM3 (SIM3)。";
        QTest::newRow("another radio") << "identity" << 'e' << int(TransferOutcome::DataError)
                                       << "The radio is not a KQ83 (it identified as \"P31184\" (50 33 31 31 38 34 FF FF)).";
        // Another model that drops out of its programming mode after identifying: every later
        // attempt times out, yet the reason is still the identification.
        QTest::newRow("another radio, then silent") << "identitysilent" << 'e' << int(TransferOutcome::DataError)
                                                    << "The radio is not a KQ83 (it identified as \"P99999\" (50 39 39 39 39 39 FF FF)).";
        QTest::newRow("wrong answers") << "nak" << 'e' << int(TransferOutcome::DataError)
                                       << "The radio kept giving wrong answers.";
        QTest::newRow("write stopped part-way") << "writesilent" << 'e' << int(TransferOutcome::TimeOut)
                                                << "The radio stopped answering after block 2 of 4.\n"
                                                   "The radio may now hold a partly written memory: write it again.";
        QTest::newRow("write stopped part-way, Chinese") << "writesilent" << 'c' << int(TransferOutcome::TimeOut)
                                                         << "电台在第 2 块 (共 4 块) 之后停止应答。\n"
                                                            "电台中的存储可能只写入了一部分, 请重新写入。";
        QTest::newRow("stopped by the user") << "stop" << 'e' << int(TransferOutcome::Cancelled)
                                             << "Stopped by the user.";
    }

    void failureReasons()
    {
        QFETCH(QString, fault);
        QFETCH(char, language);
        QFETCH(int, outcome);
        QFETCH(QString, details);
        m_engine->setLanguage(language);
        SimRadioOptions options;
        StepList list = shortReadList(2);
        int mode = 2;
        if (fault == "silent") {
            m_link->addPort(3, nullptr);
            m_link->addPort(7, nullptr);
            m_engine->slotSetCompNum(7);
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
            mode = 1;
        } else if (fault == "stop") {
            options.slowMs = 300;
            plugRadio(1, options);
        }
        start(list, mode, false);
        if (fault == "stop") {
            QTRY_COMPARE(m_link->sent().size(), 1);
            m_engine->stop();
        }
        const TransferResult result = waitForEnd(30000);
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(result.message.details, details);
        // The message itself stays the one line it always was.
        QVERIFY(!result.message.text.contains(details.section('\n', 0, 0)));
    }
};

QTEST_GUILESS_MAIN(TestFastWalk)
#include "tst_fastwalk.moc"
