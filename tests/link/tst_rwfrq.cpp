// The transfer engine against in-process simulated radios and scripted replies:
// port choice, step walking, resends, restarts, port fallback, endings and messages.

#include "image/memorymap.h"
#include "link/protocolsteps.h"
#include "link/rwfrq.h"
#include "testbench/simlink.h"
#include "testbench/simulatedradio.h"
#include "steplisttestsupport.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The radio's reply text to reading the block of a line.
QString replyFor(const QString &line)
{
    // appendChecksum adds the checksum in lower case, so the whole text is raised to upper case to
    // match the replies the engine keeps.
    return appendChecksum(line).toUpper();
}

// Records what an engine reports.
struct Recorder
{
    explicit Recorder(RWfrq *engine)
    {
        // Each connection uses the engine as its context object, so it is dropped when the engine
        // is destroyed.
        QObject::connect(engine, &RWfrq::sigFinishRWF, engine, [this, engine](QList<QString> &blocks) {
            finishes.append(blocks);
            // The mode is read inside the handler to show what the engine holds while the finish
            // signal is emitted, before it goes back to idle.
            modeAtFinish = engine->rwMode();
        });
        QObject::connect(engine, &RWfrq::sigIrqRWF, engine, [this](QList<QString> &blocks) { delivered.append(blocks); });
        QObject::connect(engine, &RWfrq::sigTransferEnded, engine, [this](const TransferResult &r) { results.append(r); });
        // Traces tagged 't' are event codes and are kept apart from the send and receive traces.
        QObject::connect(engine, &RWfrq::sigTextMsg, engine, [this](char tag, const QString &text) {
            if (tag == 't')
                events.append(text);
            else
                wire.append(text);
        });
        QObject::connect(engine, &RWfrq::sigProgress, engine, [this](int v) { progress.append(v); });
        QObject::connect(engine, &RWfrq::sigRepeatValue, engine, [this](int v) { repeats.append(v); });
        QObject::connect(engine, &RWfrq::sigErrorValue, engine, [this](int v) { errors.append(v); });
        // Only the port number of each attempt is kept; the name is ignored.
        QObject::connect(engine, &RWfrq::sigAttempt, engine, [this](int port, const QString &) { attempts.append(port); });
    }

    QList<QList<QString>> finishes;
    QList<QList<QString>> delivered;
    // -1 means no finish signal was seen.
    int modeAtFinish = -1;
    QList<TransferResult> results;
    QStringList events; // 't' traces
    QStringList wire;   // 'd' traces
    QList<int> progress;
    QList<int> repeats;
    QList<int> errors;
    QList<int> attempts;
};

} // namespace

class TestRWfrq : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readDeliversBlocksInOrder();
    void writeStoresLines();
    void writeWithoutLinesDoesNotStart();
    void busyEngineRefusesSecondTransfer();
    void portChoice_data();
    void portChoice();
    void silentPortsRestartThenMoveOnThenFail();
    void noPortOpens_data();
    void noPortOpens();
    void wrongReplyResent_data();
    void wrongReplyResent();
    void badRepliesOnEveryRunFail_data();
    void badRepliesOnEveryRunFail();
    void corruptedBlockNeverDelivered();
    void replyLength_data();
    void replyLength();
    void splitReplyJoined();
    void disconnectEndsAsIoError();
    void stopEndsTransfer();
    void unknownOpIsProtocolError();
    void deliverHandsOutAndGoesOn();
    void messages_data();
    void messages();

private:
    // Starts a transfer of the list in the given mode (1 write, 2 read).
    void start(const StepList &list, int mode);
    // Waits for the transfer to end and returns its result.
    TransferResult waitForEnd(int timeoutMs = 10000);

    SimLink *m_link = nullptr;
    RWfrq *m_engine = nullptr;
    Recorder *m_rec = nullptr;
    // The radios belong to the test and are freed in cleanup.
    QList<SimulatedRadio *> m_radios;
};

void TestRWfrq::init()
{
    m_link = new SimLink;
    m_engine = new RWfrq(m_link);
    // English is chosen so the message texts below can be compared with English strings.
    m_engine->setLanguage('e');
    m_rec = new Recorder(m_engine);
}

void TestRWfrq::cleanup()
{
    delete m_rec;
    // The engine is deleted before the link it was built on, and the radios plugged into the link
    // are deleted last.
    delete m_engine;
    delete m_link;
    qDeleteAll(m_radios);
    m_radios.clear();
}

void TestRWfrq::start(const StepList &list, int mode)
{
    // Both calls return false while a transfer is running, as busyEngineRefusesSecondTransfer
    // shows, and each failure fails the test.
    QVERIFY(m_engine->setOpList(list));
    QVERIFY(mode == 1 ? m_engine->requestWrite() : m_engine->requestRead());
    // The progress maximum is the last step index; readDeliversBlocksInOrder expects the final
    // progress value to equal it.
    m_engine->showProDlg(list.size() - 1);
    m_engine->startRWF();
}

TransferResult TestRWfrq::waitForEnd(int timeoutMs)
{
    // A plain event loop: QTest::qWaitFor sleeps between its rounds, which would stretch
    // every step of a transfer.
    if (m_rec->results.isEmpty()) {
        // The loop runs only when no result is recorded yet, so a transfer that already ended
        // without waiting (such as a write with no data) returns at once.
        QEventLoop loop;
        // The queued connection quits the loop after the Recorder's handler has stored the result;
        // the single shot limits the wait to timeoutMs.
        connect(m_engine, &RWfrq::sigTransferEnded, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (m_rec->results.isEmpty())
        return TransferResult{TransferOutcome::Cancelled, -1, 0, "no end", {}, {}};
    return m_rec->results.last();
}

// Builds a radio that owns its memory pattern, plugged into port n.
static SimulatedRadio *plugRadio(QList<SimulatedRadio *> &radios, SimLink *link, int n,
                                 const SimRadioOptions &options = SimRadioOptions())
{
    auto *radio = new SimulatedRadio(options);
    ImageList lines;
    // The radio is filled with the pattern of every block address; high 0x08 and low 0x30 give
    // address 0x0830.
    for (const BlockAddress &a : readBlockList())
        lines.append(patternLine(a.high * 256 + a.low));
    radio->loadImage(lines);
    radios.append(radio);
    link->addPort(n, radio);
    return radio;
}

void TestRWfrq::readDeliversBlocksInOrder()
{
    plugRadio(m_radios, m_link, 1);
    QSignalSpy setup(m_engine, &RWfrq::sigShowProgress);
    // Four blocks give 17 steps: 6 handshake steps, 8 block steps, 2 end steps and the finish
    // step.
    const StepList list = shortReadList(4);
    start(list, 2);
    const TransferResult result = waitForEnd();
    QCOMPARE(result.outcome, TransferOutcome::Success);
    QCOMPARE(result.mode, 2);
    QCOMPARE(result.port, 1);
    QCOMPARE(result.message.kind, MessageKind::About);
    QCOMPARE(result.message.text, QString("Read and write data has been completed!"));
    QCOMPARE(result.secondMessage.kind, MessageKind::None);

    QCOMPARE(m_rec->finishes.size(), 1);
    QCOMPARE(m_rec->modeAtFinish, 2); // the receiver still sees the read mode
    const QList<QString> blocks = m_rec->finishes.first();
    QCOMPARE(blocks.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const BlockAddress a = readBlockList().at(i);
        QCOMPARE(blocks.at(i), replyFor(patternLine(a.high * 256 + a.low)));
    }
    QCOMPARE(m_engine->rwMode(), 0);
    QCOMPARE(setup.count(), 1);
    // The first two arguments are the mode and the block count; the last one is the progress
    // maximum.
    QCOMPARE(setup.first(), (QList<QVariant>{2, 4, 3, list.size() - 1}));
    QCOMPARE(m_rec->progress.last(), list.size() - 1);
    QCOMPARE(m_rec->events, QStringList{"4"});
    QCOMPARE(m_link->attempts(), QList<int>{1});
    // Port 0 means no port is open.
    QCOMPARE(m_link->openPort(), 0); // closed at the end
    // Every send and every reply is traced.
    QCOMPARE(m_rec->wire.filter(QRegularExpression("^TX:")).size(), 3 + 4 + 1);
    // Three handshake sends, four block requests and the end byte make 8 sends, and each one gets
    // a reply.
    QCOMPARE(m_rec->wire.filter(QRegularExpression("^RX:")).size(), 3 + 4 + 1);
}

void TestRWfrq::writeStoresLines()
{
    SimulatedRadio *radio = plugRadio(m_radios, m_link, 1);
    QList<QString> frames;
    for (int address : {0x0010, 0x0830, 0x0848}) {
        QString line = patternLine(address);
        // The first two data bytes are overwritten before the checksum is added, so the stored
        // blocks differ from the radio's preloaded pattern and prove that the write happened.
        line.replace(8, 4, "A5A5");
        frames.append(appendChecksum(line));
    }
    start(composeWriteList(frames), 1);
    const TransferResult result = waitForEnd();
    QCOMPARE(result.outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->finishes.size(), 1);
    QVERIFY(m_rec->finishes.first().isEmpty());
    QCOMPARE(m_rec->modeAtFinish, 1);
    QCOMPARE(radio->writeCount(), 3);
    QCOMPARE(radio->badWriteCount(), 0);
    for (const QString &frame : frames) {
        // Characters 2 to 5 of a frame hold the address, for example "570830…" gives 0x0830;
        // characters 8 to 39 hold the 32 hex characters of data.
        const int address = frame.mid(2, 4).toInt(nullptr, 16);
        QCOMPARE(QString::fromLatin1(radio->block(address).toHex().toUpper()), frame.mid(8, 32).toUpper());
    }
}

void TestRWfrq::writeWithoutLinesDoesNotStart()
{
    plugRadio(m_radios, m_link, 1);
    start(composeWriteList({}), 1);
    // The short wait is enough because a write with no data ends before any port is opened.
    const TransferResult result = waitForEnd(1000);
    QCOMPARE(result.outcome, TransferOutcome::NoData);
    QVERIFY(!result.ok());
    QCOMPARE(result.message.text, QString("There is no data to write: the write was not started!"));
    QCOMPARE(m_link->openCalls(), 0); // no port was touched
    QVERIFY(m_rec->finishes.isEmpty());
    QCOMPARE(m_engine->rwMode(), 0);
}

void TestRWfrq::busyEngineRefusesSecondTransfer()
{
    SimRadioOptions slow;
    slow.slowMs = 50;
    plugRadio(m_radios, m_link, 1, slow);
    const StepList list = shortReadList(2);
    start(list, 2);
    QVERIFY(!m_engine->requestRead());
    QVERIFY(!m_engine->requestWrite());
    QVERIFY(!m_engine->setOpList(composeWriteList({})));
    // The engine is already busy, so this call must not open ports again or start the list over.
    m_engine->startRWF(); // a second start does not rescan or restart
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    QCOMPARE(m_link->attempts(), QList<int>{1});
    QCOMPARE(m_rec->finishes.first().size(), 2);
}

void TestRWfrq::portChoice_data()
{
    QTest::addColumn<QList<int>>("ports");
    QTest::addColumn<int>("preferred");
    QTest::addColumn<int>("used");
    QTest::newRow("preferred port opened") << QList<int>{2, 4} << 4 << 4;
    // When the preferred port does not open, the lowest port that does is used, here 3.
    QTest::newRow("preferred 5 did not open: lowest") << QList<int>{3, 7} << 5 << 3;
    QTest::newRow("preferred out of range") << QList<int>{6, 32} << 40 << 6;
    // A preferred number of 0 or out of range falls back to the lowest port that opens.
    QTest::newRow("preferred 0") << QList<int>{32} << 0 << 32;
}

void TestRWfrq::portChoice()
{
    QFETCH(QList<int>, ports);
    QFETCH(int, preferred);
    QFETCH(int, used);
    for (int n : ports)
        plugRadio(m_radios, m_link, n);
    m_engine->slotSetCompNum(preferred);
    start(shortReadList(1), 2);
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    QCOMPARE(m_link->attempts(), QList<int>{used});
    QCOMPARE(m_engine->compNum(), used);
    // The count is one open for each candidate port during the scan, plus one for the transfer
    // attempt.
    QCOMPARE(m_link->openCalls(), RWfrq::PortCount + 1); // the scan, then the attempt
}

void TestRWfrq::silentPortsRestartThenMoveOnThenFail()
{
    // A port without a radio opens but never answers, so each request ends in a time-out.
    m_link->addPort(3, nullptr);
    m_link->addPort(7, nullptr);
    m_engine->slotSetCompNum(7);
    start(shortReadList(2), 2);
    const TransferResult result = waitForEnd(20000);
    QCOMPARE(result.outcome, TransferOutcome::TimeOut);
    QCOMPARE(result.port, 3);
    QCOMPARE(result.portName, QString("SIM3"));
    QCOMPARE(result.message.text, QString("Read and write data is not complete!"));
    // Preferred first, then the other; four runs each, each beginning with the handshake.
    QCOMPARE(m_link->attempts(), (QList<int>{7, 3}));
    // Eight handshakes come from four runs on each of the two ports, and every run sends nothing
    // but the handshake.
    QCOMPARE(m_link->sent().size(), 8);
    QCOMPARE(m_link->sent().count("544B51575A4C4E"), 8);
    // Three "6" events per port mark the restarts between its four runs; "7" and "3" follow once
    // both ports are used up.
    QCOMPARE(m_rec->events, (QStringList{"6", "6", "6", "6", "6", "6", "7", "3"}));
    // The repeat value counts runs across both ports (0 to 7) and goes back to 0 at the end.
    QCOMPARE(m_rec->repeats, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
    QVERIFY(m_rec->finishes.isEmpty());
    QCOMPARE(m_engine->rwMode(), 0);
    // The port number is left on the last port that was tried.
    QCOMPARE(m_engine->compNum(), 3);
}

void TestRWfrq::noPortOpens_data()
{
    QTest::addColumn<bool>("denied");
    QTest::newRow("nothing there") << false;
    QTest::newRow("a device this user may not open") << true;
}

void TestRWfrq::noPortOpens()
{
    QFETCH(bool, denied);
    // Port 2 exists but cannot be opened, so the failure message gets a second line that mentions
    // dialout.
    if (denied)
        m_link->addDeniedPort(2);
    start(shortReadList(1), 2);
    const TransferResult result = waitForEnd(1000);
    QCOMPARE(result.outcome, TransferOutcome::NoPort);
    QCOMPARE(result.port, 0);
    QCOMPARE(m_rec->events, (QStringList{"7", "3"}));
    QVERIFY(result.message.text.startsWith("Read and write data is not complete!"));
    QCOMPARE(result.message.text.contains("dialout"), denied);
    // One newline appears only in the denied case, which means the denied message has exactly two
    // lines.
    QCOMPARE(result.message.text.count('\n'), denied ? 1 : 0);
}

void TestRWfrq::wrongReplyResent_data()
{
    QTest::addColumn<int>("naks");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("handshakes");
    // The radio refuses the second write frame naks times in a row: up to two wrong replies resend
    // the frame in place ("5" each), and the third restarts the whole list ("6"), which sends the
    // handshake again.
    QTest::newRow("one wrong reply") << 1 << QStringList{"5", "4"} << 1;
    QTest::newRow("two wrong replies") << 2 << QStringList{"5", "5", "4"} << 1;
    QTest::newRow("third starts the list again") << 3 << QStringList{"5", "5", "6", "4"} << 2;
}

void TestRWfrq::wrongReplyResent()
{
    QFETCH(int, naks);
    QFETCH(QStringList, events);
    QFETCH(int, handshakes);
    SimRadioOptions options;
    options.nakCount = naks;
    options.nakFrom = 5; // the second write frame
    SimulatedRadio *radio = plugRadio(m_radios, m_link, 1, options);
    const QList<QString> frames = {appendChecksum(patternLine(0x0010)), appendChecksum(patternLine(0x0020)),
                                   appendChecksum(patternLine(0x0030))};
    const StepList list = composeWriteList(frames);
    start(list, 1);
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->events, events);
    QCOMPARE(m_link->sent().count("544B51575A4C4E"), handshakes);
    // The refused frame went out once more per wrong reply.
    QCOMPARE(m_link->sent().count(frames.at(1)), 1 + naks);
    // After a restart the first line is written again, so three refusals give four writes.
    QCOMPARE(radio->writeCount(), 3 + (naks == 3 ? 1 : 0)); // a restart writes the first line again
    // The bar never steps back on a resend; a restart puts it at 0.
    for (int i = 1; i < m_rec->progress.size(); ++i)
        QVERIFY(m_rec->progress.at(i) == 0 || m_rec->progress.at(i) >= m_rec->progress.at(i - 1));
    // The last progress value is the progress maximum, the last step index.
    QCOMPARE(m_rec->progress.last(), list.size() - 1);
    // The error value counts up per resend and is back at 0 after a restart.
    if (naks == 3) {
        // The error value counts 1, 2, 3 over the resends and drops to 0 at the restart, while the
        // repeat value moves from 0 to 1.
        QCOMPARE(m_rec->errors, (QList<int>{0, 1, 2, 3, 0}));
        QCOMPARE(m_rec->repeats, (QList<int>{0, 1}));
    } else {
        QCOMPARE(m_rec->errors.last(), naks);
    }
}

void TestRWfrq::badRepliesOnEveryRunFail_data()
{
    QTest::addColumn<QByteArray>("identification");
    QTest::addColumn<QByteArray>("extra");
    QTest::newRow("wrong identification") << QByteArray("P31184\xff\xff") << QByteArray();
    QTest::newRow("identification with more bytes") << QByteArray("P31183\xff\xff") << QByteArray("\x06");
}

void TestRWfrq::badRepliesOnEveryRunFail()
{
    QFETCH(QByteArray, identification);
    QFETCH(QByteArray, extra);
    SimRadioOptions options;
    options.identification = identification;
    options.extraBytes = extra;
    // The extra bytes ride on the first reply.
    options.extraAt = 0;
    auto *radio = new SimulatedRadio(options);
    m_radios.append(radio);
    m_link->addPort(1, radio);
    start(shortReadList(1), 2);
    const TransferResult result = waitForEnd(20000);
    QCOMPARE(result.outcome, TransferOutcome::DataError);
    // Four runs of three tries each at the identification (or at the first reply with extra bytes).
    QCOMPARE(m_rec->events.count("6"), 3);
    // Each of the four runs makes three tries at the failing reply: two resends ("5") per run, and
    // three restarts ("6") between the runs.
    QCOMPARE(m_rec->events.count("5"), 8);
    QVERIFY(m_rec->finishes.isEmpty());
}

void TestRWfrq::corruptedBlockNeverDelivered()
{
    SimRadioOptions options;
    // The block at 0x0020 comes back corrupted twice and correct the third time, so its request
    // goes out three times and no corrupted copy is kept.
    options.corruptAddress = 0x0020;
    options.corruptTimes = 2;
    plugRadio(m_radios, m_link, 1, options);
    start(shortReadList(3), 2);
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->events, (QStringList{"5", "5", "4"}));
    const QList<QString> blocks = m_rec->finishes.first();
    QCOMPARE(blocks, (QList<QString>{replyFor(patternLine(0x0010)), replyFor(patternLine(0x0020)),
                                     replyFor(patternLine(0x0030))}));
    QCOMPARE(m_link->sent().count("52002010"), 3);
}

void TestRWfrq::replyLength_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("outcome");
    const QString good = replyFor(patternLine(0x0010));
    QTest::newRow("exact") << good << int(TransferOutcome::Success);
    QTest::newRow("extra bytes dropped") << good + "0606" << int(TransferOutcome::Success);
    QTest::newRow("other block's address") << replyFor(patternLine(0x0020)) << int(TransferOutcome::DataError);
    // Zeros twice the receive limit follow a good block, and the overflow is treated as a data
    // error rather than trimmed away.
    QTest::newRow("flood") << good + QString(2 * RWfrq::MaxReceiveChars, QLatin1Char('0'))
                           << int(TransferOutcome::DataError);
}

void TestRWfrq::replyLength()
{
    QFETCH(QString, reply);
    QFETCH(int, outcome);
    // The scripted port answers "02" with the identification, the block request with the reply
    // under test, and every other send with "06".
    m_link->addScriptedPort(1, [reply](const QString &sent) -> QString {
        if (sent == "02")
            return "503331313833FFFF";
        if (sent == "52001010")
            return reply;
        return "06";
    });
    start(shortReadList(1), 2);
    // Failing rows go through every retry and restart before they end, hence the long wait.
    const TransferResult result = waitForEnd(20000);
    QCOMPARE(int(result.outcome), outcome);
    // A good reply is kept cut to its 42 block characters, which drops the trailing "0606".
    if (result.ok())
        QCOMPARE(m_rec->finishes.first(), QList<QString>{reply.left(42)});
    else
        QVERIFY(m_rec->finishes.isEmpty());
}

void TestRWfrq::splitReplyJoined()
{
    SimRadioOptions options;
    options.splitAt = 10;
    // The reply is split into two pieces.
    options.splitDelayMs = 120; // the second piece comes after the engine looked at the first
    plugRadio(m_radios, m_link, 1, options);
    start(shortReadList(2), 2);
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->events, QStringList{"4"});
    // The time-out is re-armed at least twice while the engine waits for the rest of a split
    // reply.
    QVERIFY(m_link->rearms() >= 2); // the time-out was re-armed after the first pieces
    QCOMPARE(m_rec->finishes.first(),
             (QList<QString>{replyFor(patternLine(0x0010)), replyFor(patternLine(0x0020))}));
}

void TestRWfrq::disconnectEndsAsIoError()
{
    plugRadio(m_radios, m_link, 1);
    // The disconnect is queued with a zero delay, so it takes effect after the identification has
    // been handled, not during the signal that delivers it.
    connect(m_link, &SimLink::sigRdData, this, [this](const QString &text) {
        // The cable goes dead right after the identification.
        if (text == "503331313833FFFF")
            QTimer::singleShot(0, m_link, &SimLink::simulateDisconnect);
    });
    start(shortReadList(1), 2);
    const TransferResult result = waitForEnd(20000);
    QCOMPARE(result.outcome, TransferOutcome::IoError);
    QVERIFY(m_rec->wire.filter("comp disconnect").size() >= 1);
    // Three restarts happen before the transfer gives up as an I/O error.
    QCOMPARE(m_rec->events.count("6"), 3);
}

void TestRWfrq::stopEndsTransfer()
{
    SimRadioOptions options;
    options.slowMs = 300;
    plugRadio(m_radios, m_link, 1, options);
    start(shortReadList(2), 2);
    // The stop comes after the first send, while the slow radio's reply is still pending.
    QTRY_COMPARE(m_link->sent().size(), 1);
    m_engine->stop();
    const TransferResult result = waitForEnd(500);
    QCOMPARE(result.outcome, TransferOutcome::Cancelled);
    QCOMPARE(result.message.text, QString("Read and write data is not complete!"));
    QCOMPARE(m_engine->rwMode(), 0);
    QCOMPARE(m_link->openPort(), 0);
    // The late reply and a late time-out find an idle engine.
    QTest::qWait(400);
    // The late reply has arrived by now, and a time-out is forced; the send count stays at 1,
    // which shows the idle engine did nothing with either.
    emit m_link->sigComTimeOut();
    QCOMPARE(m_link->sent().size(), 1);
    QVERIFY(m_rec->finishes.isEmpty());
    QCOMPARE(m_rec->results.size(), 1);
    // Stopping an idle engine does nothing.
    m_engine->stop();
    QCOMPARE(m_rec->results.size(), 1);
}

void TestRWfrq::unknownOpIsProtocolError()
{
    plugRadio(m_radios, m_link, 1);
    StepList list = shortReadList(1);
    // Op 9 is no known step kind; it is placed at index 6, before the first block request.
    list.insert(6, ProtocolStep{9, QString()});
    start(list, 2);
    const TransferResult result = waitForEnd();
    QCOMPARE(result.outcome, TransferOutcome::ProtocolError);
    QCOMPARE(result.message.text, QString("Read and write data is not complete!"));
    QCOMPARE(result.secondMessage.kind, MessageKind::About);
    QCOMPARE(result.secondMessage.title, QString("Error message"));
    QCOMPARE(result.secondMessage.text, QString("Data error check!"));
    // The "3" event alone marks the failure.
    QCOMPARE(m_rec->events, QStringList{"3"});
}

void TestRWfrq::deliverHandsOutAndGoesOn()
{
    plugRadio(m_radios, m_link, 1);
    StepList list = shortReadList(2);
    // Index 8 lies just after the first request/reply pair at 6 and 7.
    list.insert(8, deliverStep()); // after the first block
    start(list, 2);
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->delivered, (QList<QList<QString>>{{replyFor(patternLine(0x0010))}}));
    // Delivery does not empty the engine's blocks: the finish still carries both.
    QCOMPARE(m_rec->finishes.first().size(), 2);
}

void TestRWfrq::messages_data()
{
    QTest::addColumn<char>("language");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The language letter is case-insensitive: 'c' or 'C' selects the Chinese texts and 'e' or 'E'
    // the English ones.
    QTest::newRow("C success") << 'c' << int(TransferOutcome::Success) << int(MessageKind::About)
                               << QString("读写频提示") << QString("读写数据已完成!");
    QTest::newRow("C failure") << 'C' << int(TransferOutcome::TimeOut) << int(MessageKind::Critical)
                               << QString("读写频提示") << QString("读写数据未完成!");
    QTest::newRow("E success") << 'E' << int(TransferOutcome::Success) << int(MessageKind::About)
                               << QString("Read and write frequency tips")
                               << QString("Read and write data has been completed!");
    // A cancelled transfer gets the not-complete text but in an About box, unlike the Critical box
    // used for a time-out.
    QTest::newRow("e cancelled") << 'e' << int(TransferOutcome::Cancelled) << int(MessageKind::About)
                                 << QString("Read and write frequency tips")
                                 << QString("Read and write data is not complete!");
    // Any other letter gives no message at all.
    QTest::newRow("other letter: none") << 's' << int(TransferOutcome::Success) << int(MessageKind::None)
                                        << QString() << QString();
}

void TestRWfrq::messages()
{
    QFETCH(char, language);
    QFETCH(int, outcome);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const TransferMessage message = outcomeMessage(TransferOutcome(outcome), language, 2, false);
    QCOMPARE(int(message.kind), kind);
    QCOMPARE(message.title, title);
    QCOMPARE(message.text, text);
    // The Chinese protocol-error message goes to an error box.
    if (QChar(language).toUpper() == 'C') {
        // The Chinese protocol-error message uses a Critical box, while the English one in
        // unknownOpIsProtocolError uses an About box.
        const TransferMessage second = secondOutcomeMessage(TransferOutcome::ProtocolError, language);
        QCOMPARE(second.kind, MessageKind::Critical);
        QCOMPARE(second.title, QString("错误提示"));
        QCOMPARE(second.text, QString("数据规出错请检查！！"));
    }
}

QTEST_GUILESS_MAIN(TestRWfrq)
#include "tst_rwfrq.moc"
