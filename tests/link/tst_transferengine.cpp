// The transfer engine against in-process simulated radios and scripted replies:
// port choice, step walking, resends, restarts, port fallback, endings and messages.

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

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The radio's reply text to reading the block of a line.
QString replyFor(const QString &line)
{
    // The checksummed line is upper-cased because the tests compare delivered blocks and sent
    // frames as upper-case hex text, so a lower-case checksum or data digit would fail the
    // comparison.
    return appendChecksum(line).toUpper();
}

} // namespace

// Each test gets a fresh simulated link, an engine driving it and a recorder listening to the
// engine, all made in init and deleted in cleanup. Radios plugged during a test are collected in
// m_radios so cleanup can free them however the test ended.
class TestTransferEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readDeliversBlocksInOrder();
    void writeStoresLines();
    void writeWithoutLinesDoesNotStart();
    void busyEngineRefusesSecondTransfer();
    void portChoice_data();
    void portChoice();
    void namedPortsOnly();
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
    // Starts a transfer of the list.
    void start(const StepList &list, TransferKind kind, const QStringList &ports = {});
    // Waits for the transfer to end and returns its result.
    TransferResult waitForEnd(int timeoutMs = 10000);

    // Installed once in initTestCase. messages() drops it for its Chinese rows and builds it again
    // at its end, so later rows and tests find English installed.
    std::unique_ptr<EnglishTexts> m_english;
    SimLink *m_link = nullptr;
    TransferEngine *m_engine = nullptr;
    // Collects what the engine reports: events, deliveries and their kinds, progress, error and
    // restart values, wire traces and results.
    EngineRecorder *m_rec = nullptr;
    QList<SimulatedRadio *> m_radios;
};

void TestTransferEngine::initTestCase()
{
    m_english = std::make_unique<EnglishTexts>();
    // Without the English texts the English message comparisons below would fail for a reason
    // unrelated to the engine.
    QVERIFY(m_english->installed());
}

void TestTransferEngine::init()
{
    m_link = new SimLink;
    // The engine works only through this link, so every port, open call and sent frame the tests
    // check is seen by the SimLink.
    m_engine = new TransferEngine(m_link);
    m_rec = new EngineRecorder(m_engine);
}

void TestTransferEngine::cleanup()
{
    // Deleted in reverse order of creation: the recorder before the engine it listens to, the
    // engine before the link it drives, the radios last.
    delete m_rec;
    delete m_engine;
    delete m_link;
    qDeleteAll(m_radios);
    m_radios.clear();
}

void TestTransferEngine::start(const StepList &list, TransferKind kind, const QStringList &ports)
{
    // start refuses a request while the engine is busy, so this fails the test at once instead of
    // waiting for an end that never comes. An empty port list leaves the port choice to the
    // engine.
    QVERIFY(m_engine->start({kind, list, ports}));
}

TransferResult TestTransferEngine::waitForEnd(int timeoutMs)
{
    // The leading :: calls the namespace-scope helper from the test support, not this member,
    // which would recurse.
    return ::waitForEnd(m_engine, *m_rec, timeoutMs);
}

static SimulatedRadio *plugRadio(QList<SimulatedRadio *> &radios, SimLink *link, int n,
                                 const SimRadioOptions &options = SimRadioOptions())
{
    // Puts a pattern radio on port n of the link and adds it to the list that cleanup frees.
    return plugPatternRadio(radios, link, n, options);
}

void TestTransferEngine::readDeliversBlocksInOrder()
{
    plugRadio(m_radios, m_link, 1);
    QSignalSpy setup(m_engine, &TransferEngine::started);
    // Four blocks; the started signal reports list.size() - 1 as the last progress value, and
    // progress must end there.
    const StepList list = shortReadList(4);
    start(list, TransferKind::Read);
    const TransferResult result = waitForEnd();
    QCOMPARE(result.outcome, TransferOutcome::Success);
    QCOMPARE(result.kind, TransferKind::Read);
    QCOMPARE(result.port, 1);
    const TransferMessage message = TransferTexts::endMessage(result, TextLanguage::English);
    QCOMPARE(message.kind, MessageKind::About);
    QCOMPARE(message.text, QString("Read and write data has been completed!"));
    QCOMPARE(TransferTexts::secondMessage(result, TextLanguage::English).kind, MessageKind::None);

    QCOMPARE(m_rec->deliveries.size(), 1);
    QCOMPARE(m_rec->deliveryKinds.first(), TransferKind::Read); // the receiver learns it is a read
    const QList<QString> blocks = m_rec->deliveries.first();
    QCOMPARE(blocks.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // The line address is high * 256 + low, e.g. high 0x08, low 0x30 gives 0x0830.
        const BlockAddress a = readBlockList().at(i);
        QCOMPARE(blocks.at(i), replyFor(patternLine(a.high * 256 + a.low)));
    }
    QVERIFY(!m_engine->isBusy());
    QCOMPARE(setup.count(), 1);
    QCOMPARE(setup.first().at(0).value<TransferKind>(), TransferKind::Read);
    QCOMPARE(setup.first().at(1).toInt(), list.size() - 1);
    QCOMPARE(m_rec->progress.last(), list.size() - 1);
    QCOMPARE(m_rec->events, QStringList{"finished"});
    QCOMPARE(m_link->attempts(), QList<int>{1});
    QCOMPARE(m_link->openPort(), 0); // closed at the end
    // Every send and every reply is traced.
    QCOMPARE(m_rec->wire.filter(QRegularExpression("^TX:")).size(), 3 + 4 + 1);
    QCOMPARE(m_rec->wire.filter(QRegularExpression("^RX:")).size(), 3 + 4 + 1);
}

void TestTransferEngine::writeStoresLines()
{
    SimulatedRadio *radio = plugRadio(m_radios, m_link, 1);
    QList<QString> frames;
    for (int address : {0x0010, 0x0830, 0x0848}) {
        QString line = patternLine(address);
        // Characters 8 to 11 are the first two data bytes after the eight-character header, so the
        // written block differs from the radio's own pattern; the checksum is appended after this
        // change so it still matches.
        line.replace(8, 4, "A5A5");
        frames.append(appendChecksum(line));
    }
    start(composeWriteList(frames), TransferKind::Write);
    const TransferResult result = waitForEnd();
    QCOMPARE(result.outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->deliveries.size(), 1);
    QVERIFY(m_rec->deliveries.first().isEmpty());
    QCOMPARE(m_rec->deliveryKinds.first(), TransferKind::Write);
    QCOMPARE(radio->writeCount(), 3);
    QCOMPARE(radio->badWriteCount(), 0);
    for (const QString &frame : frames) {
        // Characters 2 to 5 of a frame are the address, e.g. "57083010..." gives 0x0830;
        // characters 8 to 39 are the sixteen data bytes checked against the radio's memory.
        const int address = frame.mid(2, 4).toInt(nullptr, 16);
        QCOMPARE(QString::fromLatin1(radio->block(address).toHex().toUpper()), frame.mid(8, 32).toUpper());
    }
}

void TestTransferEngine::writeWithoutLinesDoesNotStart()
{
    plugRadio(m_radios, m_link, 1);
    // A write with no frames ends as NoData before any port is opened, which openCalls() of 0
    // confirms.
    start(composeWriteList({}), TransferKind::Write);
    const TransferResult result = waitForEnd(1000);
    QCOMPARE(result.outcome, TransferOutcome::NoData);
    QVERIFY(!result.ok());
    QCOMPARE(TransferTexts::endMessage(result, TextLanguage::English).text,
             QString("There is no data to write: the write was not started!"));
    QCOMPARE(m_link->openCalls(), 0); // no port was touched
    QVERIFY(m_rec->deliveries.isEmpty());
    QVERIFY(!m_engine->isBusy());
}

void TestTransferEngine::busyEngineRefusesSecondTransfer()
{
    SimRadioOptions slow;
    // Fifty milliseconds per reply keep the transfer running while the two refused start calls
    // below are made.
    slow.slowMs = 50;
    plugRadio(m_radios, m_link, 1, slow);
    const StepList list = shortReadList(2);
    start(list, TransferKind::Read);
    QVERIFY(m_engine->isBusy());
    QVERIFY(!m_engine->start({TransferKind::Read, list, {}}));
    // Even a write with no data is refused while busy: the single recorded result shows it never
    // reached the NoData check.
    QVERIFY(!m_engine->start({TransferKind::Write, composeWriteList({}), {}}));
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    QCOMPARE(m_link->attempts(), QList<int>{1});
    QCOMPARE(m_rec->deliveries.first().size(), 2);
    QCOMPARE(m_rec->results.size(), 1);
}

void TestTransferEngine::portChoice_data()
{
    QTest::addColumn<QList<int>>("ports");
    QTest::addColumn<int>("preferred");
    QTest::addColumn<int>("used");
    QTest::newRow("preferred port opened") << QList<int>{2, 4} << 4 << 4;
    // Preferred port 5 has no radio, so the engine falls back to the lowest port that opened, 3
    // rather than 7.
    QTest::newRow("preferred 5 did not open: lowest") << QList<int>{3, 7} << 5 << 3;
    // Preferred 40 lies outside the scanned range and is ignored; the lowest open port, 6, is
    // used.
    QTest::newRow("preferred out of range") << QList<int>{6, 32} << 40 << 6;
    QTest::newRow("preferred 0") << QList<int>{32} << 0 << 32;
}

void TestTransferEngine::portChoice()
{
    QFETCH(QList<int>, ports);
    QFETCH(int, preferred);
    QFETCH(int, used);
    for (int n : ports)
        plugRadio(m_radios, m_link, n);
    m_engine->setPreferredPort(preferred);
    start(shortReadList(1), TransferKind::Read);
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    QCOMPARE(m_link->attempts(), QList<int>{used});
    // After success the engine remembers the port that worked as its new preferred port.
    QCOMPARE(m_engine->preferredPort(), used);
    QCOMPARE(m_link->openCalls(), ScannedPortCount + 1); // the scan, then the attempt
}

// A request that names its port tries that port only, however many others would open, and
// leaves the preferred port alone.
void TestTransferEngine::namedPortsOnly()
{
    plugRadio(m_radios, m_link, 2);
    // A port with no radio opens but never answers, so the named attempt can only time out.
    m_link->addPort(5, nullptr);
    m_engine->setPreferredPort(2);
    start(shortReadList(1), TransferKind::Read, {"SIM5"});
    const TransferResult result = waitForEnd(20000);
    QCOMPARE(result.outcome, TransferOutcome::TimeOut);
    QCOMPARE(m_link->attempts(), QList<int>{5});
    QCOMPARE(m_link->openCalls(), 2); // the scan of the one port, then the attempt
    // A named port is reported by name, with port number 0; the preferred port 2 is left as it
    // was.
    QCOMPARE(result.port, 0);
    QCOMPARE(result.portName, QString("SIM5"));
    QCOMPARE(result.details.portsTried.size(), 1);
    QCOMPARE(result.details.portsTried.first().name, QString("SIM5"));
    QCOMPARE(result.details.portsTried.first().fault, PortFault::TimeOut);
    QCOMPARE(m_engine->preferredPort(), 2);
}

void TestTransferEngine::silentPortsRestartThenMoveOnThenFail()
{
    // Both ports open but stay silent. The preferred 7 is tried first, then 3, four runs each,
    // giving eight handshakes and six restarts (three per port) before no port is left.
    m_link->addPort(3, nullptr);
    m_link->addPort(7, nullptr);
    m_engine->setPreferredPort(7);
    start(shortReadList(2), TransferKind::Read);
    const TransferResult result = waitForEnd(20000);
    QCOMPARE(result.outcome, TransferOutcome::TimeOut);
    QCOMPARE(result.port, 3);
    QCOMPARE(result.portName, QString("SIM3"));
    QCOMPARE(TransferTexts::endMessage(result, TextLanguage::English).text, QString("Read and write data is not complete!"));
    // Preferred first, then the other; four runs each, each beginning with the handshake.
    QCOMPARE(m_link->attempts(), (QList<int>{7, 3}));
    QCOMPARE(m_link->sentFrames().size(), 8);
    QCOMPARE(m_link->sentFrames().count("544B51575A4C4E"), 8);
    const QString restart = "restart after silence";
    QCOMPARE(m_rec->events, (QStringList{restart, restart, restart, restart, restart, restart, "no port left", "failed"}));
    // The restart value climbs 0 to 7 over the eight runs across both ports and is back at 0 when
    // the transfer fails.
    QCOMPARE(m_rec->restarts, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
    QVERIFY(m_rec->deliveries.isEmpty());
    QVERIFY(!m_engine->isBusy());
    // The last port tried, 3, is what the result and the preferred port hold afterwards.
    QCOMPARE(m_engine->preferredPort(), 3);
}

void TestTransferEngine::noPortOpens_data()
{
    QTest::addColumn<bool>("denied");
    QTest::newRow("nothing there") << false;
    QTest::newRow("a device this user may not open") << true;
}

void TestTransferEngine::noPortOpens()
{
    QFETCH(bool, denied);
    if (denied)
        m_link->addDeniedPort(2);
    start(shortReadList(1), TransferKind::Read);
    const TransferResult result = waitForEnd(1000);
    QCOMPARE(result.outcome, TransferOutcome::NoPort);
    QCOMPARE(result.port, 0);
    QCOMPARE(m_rec->events, (QStringList{"no port left", "failed"}));
    const QString text = TransferTexts::endMessage(result, TextLanguage::English).text;
    QVERIFY(text.startsWith("Read and write data is not complete!"));
    QCOMPARE(text.contains("dialout"), denied);
    QCOMPARE(text.count('\n'), denied ? 1 : 0);
}

void TestTransferEngine::wrongReplyResent_data()
{
    QTest::addColumn<int>("naks");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("handshakes");
    // One or two wrong replies are answered by resending the same frame; a third starts the whole
    // list again, which sends the handshake a second time.
    QTest::newRow("one wrong reply") << 1 << QStringList{"resend", "finished"} << 1;
    QTest::newRow("two wrong replies") << 2 << QStringList{"resend", "resend", "finished"} << 1;
    QTest::newRow("third starts the list again")
        << 3 << QStringList{"resend", "resend", "restart after wrong replies", "finished"} << 2;
}

void TestTransferEngine::wrongReplyResent()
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
    start(list, TransferKind::Write);
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->events, events);
    QCOMPARE(m_link->sentFrames().count("544B51575A4C4E"), handshakes);
    // The refused frame went out once more per wrong reply.
    QCOMPARE(m_link->sentFrames().count(frames.at(1).toUpper()), 1 + naks);
    QCOMPARE(radio->writeCount(), 3 + (naks == 3 ? 1 : 0)); // a restart writes the first line again
    // The bar never steps back on a resend; a restart puts it at 0.
    for (int i = 1; i < m_rec->progress.size(); ++i)
        QVERIFY(m_rec->progress.at(i) == 0 || m_rec->progress.at(i) >= m_rec->progress.at(i - 1));
    QCOMPARE(m_rec->progress.last(), list.size() - 1);
    // The error value counts up per resend and is back at 0 after a restart.
    if (naks == 3) {
        // The error value counts 1, 2, 3 for the three wrong replies and returns to 0 with the
        // restart.
        QCOMPARE(m_rec->errors, (QList<int>{0, 1, 2, 3, 0}));
        QCOMPARE(m_rec->restarts, (QList<int>{0, 1}));
    } else {
        QCOMPARE(m_rec->errors.last(), naks);
    }
}

void TestTransferEngine::badRepliesOnEveryRunFail_data()
{
    QTest::addColumn<QByteArray>("identification");
    QTest::addColumn<QByteArray>("extra");
    QTest::newRow("wrong identification") << QByteArray("P31184\xff\xff") << QByteArray();
    QTest::newRow("identification with more bytes") << QByteArray("P31183\xff\xff") << QByteArray("\x06");
}

void TestTransferEngine::badRepliesOnEveryRunFail()
{
    QFETCH(QByteArray, identification);
    QFETCH(QByteArray, extra);
    SimRadioOptions options;
    options.identification = identification;
    options.extraBytes = extra;
    // The wrong or over-long reply comes at the first answer of every run, so no run can get past
    // it.
    options.extraAt = 0;
    auto *radio = new SimulatedRadio(options);
    m_radios.append(radio);
    m_link->addPort(1, radio);
    start(shortReadList(1), TransferKind::Read);
    const TransferResult result = waitForEnd(20000);
    QCOMPARE(result.outcome, TransferOutcome::DataError);
    // Four runs of three tries each at the identification (or at the first reply with extra bytes).
    QCOMPARE(m_rec->events.count("restart after wrong replies"), 3);
    // Each of the four runs resends twice and restarts on the third wrong reply: 4 x 2 = 8
    // resends, three restarts between runs, and the fourth run's failure ends the transfer as
    // DataError.
    QCOMPARE(m_rec->events.count("resend"), 8);
    QVERIFY(m_rec->deliveries.isEmpty());
}

void TestTransferEngine::corruptedBlockNeverDelivered()
{
    SimRadioOptions options;
    options.corruptAddress = 0x0020;
    // The block at 0x0020 comes back corrupted twice; the third read is good.
    options.corruptTimes = 2;
    plugRadio(m_radios, m_link, 1, options);
    start(shortReadList(3), TransferKind::Read);
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->events, (QStringList{"resend", "resend", "finished"}));
    const QList<QString> blocks = m_rec->deliveries.first();
    QCOMPARE(blocks, (QList<QString>{replyFor(patternLine(0x0010)), replyFor(patternLine(0x0020)),
                                     replyFor(patternLine(0x0030))}));
    // The read request for 0x0020 went out three times, once plus two resends, and only the good
    // reply was delivered.
    QCOMPARE(m_link->sentFrames().count("52002010"), 3);
}

void TestTransferEngine::replyLength_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("outcome");
    const QString good = replyFor(patternLine(0x0010));
    // A good reply is 42 hex characters: the 8-character header, 32 data characters and the
    // 2-character checksum.
    QTest::newRow("exact") << good << int(TransferOutcome::Success);
    // Trailing bytes after a good reply are dropped; left(42) below is what gets delivered.
    QTest::newRow("extra bytes dropped") << good + "0606" << int(TransferOutcome::Success);
    QTest::newRow("other block's address") << replyFor(patternLine(0x0020)) << int(TransferOutcome::DataError);
    // Twice the receive limit of characters after a good reply makes the transfer fail instead of
    // trimming.
    QTest::newRow("flood") << good + QString(2 * TransferSession::MaxReceiveChars, QLatin1Char('0'))
                           << int(TransferOutcome::DataError);
}

void TestTransferEngine::replyLength()
{
    QFETCH(QString, reply);
    QFETCH(int, outcome);
    // Answers the identification request and the read of 0x0010 as scripted; everything else,
    // handshake and end included, gets an acknowledgement.
    m_link->addScriptedPort(1, [reply](const QString &sent) -> QString {
        if (sent == "02")
            return "503331313833FFFF";
        if (sent == "52001010")
            return reply;
        return "06";
    });
    start(shortReadList(1), TransferKind::Read);
    const TransferResult result = waitForEnd(20000);
    QCOMPARE(int(result.outcome), outcome);
    if (result.ok())
        QCOMPARE(m_rec->deliveries.first(), QList<QString>{reply.left(42)});
    else
        QVERIFY(m_rec->deliveries.isEmpty());
}

void TestTransferEngine::splitReplyJoined()
{
    SimRadioOptions options;
    options.splitAt = 10;
    // The reply is cut after ten bytes; the engine must wait for the rest instead of judging the
    // piece as a wrong reply.
    options.splitDelayMs = 120; // the second piece comes after the engine looked at the first
    plugRadio(m_radios, m_link, 1, options);
    start(shortReadList(2), TransferKind::Read);
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    QCOMPARE(m_rec->events, QStringList{"finished"});
    // At least two re-arms, since each of the two reads arrives in two pieces.
    QVERIFY(m_link->rearms() >= 2); // the time-out was re-armed after the first pieces
    QCOMPARE(m_rec->deliveries.first(),
             (QList<QString>{replyFor(patternLine(0x0010)), replyFor(patternLine(0x0020))}));
}

void TestTransferEngine::disconnectEndsAsIoError()
{
    plugRadio(m_radios, m_link, 1);
    connect(m_link, &SimLink::received, this, [this](const QByteArray &bytes) {
        // The cable goes dead right after the identification.
        if (bytes == QByteArray("P31183\xff\xff"))
            QTimer::singleShot(0, m_link, &SimLink::simulateDisconnect);
    });
    start(shortReadList(1), TransferKind::Read);
    const TransferResult result = waitForEnd(20000);
    QCOMPARE(result.outcome, TransferOutcome::IoError);
    QVERIFY(m_rec->events.count("port lost") >= 1);
    // After the port is lost the remaining runs meet silence, three restarts in all, and the
    // transfer ends as IoError.
    QCOMPARE(m_rec->events.count("restart after silence"), 3);
}

void TestTransferEngine::stopEndsTransfer()
{
    SimRadioOptions options;
    // Replies take 300 ms, so the stop below lands while the engine waits for the first reply.
    options.slowMs = 300;
    SimulatedRadio *radio = plugRadio(m_radios, m_link, 1, options);
    QSignalSpy radioOutput(radio, &SimulatedRadio::output);
    start(shortReadList(2), TransferKind::Read);
    QTRY_COMPARE(m_link->sentFrames().size(), 1);
    m_engine->stop();
    // A wait of 500 ms suffices: stopping ends the transfer without waiting for the radio's slow
    // answer.
    const TransferResult result = waitForEnd(500);
    QCOMPARE(result.outcome, TransferOutcome::Cancelled);
    QCOMPARE(TransferTexts::endMessage(result, TextLanguage::English).text, QString("Read and write data is not complete!"));
    QVERIFY(!m_engine->isBusy());
    QCOMPARE(m_link->openPort(), 0);
    // The late reply and a late time-out find an idle engine.
    QTRY_VERIFY(radioOutput.count() >= 1);
    // A time-out emitted by hand after the stop must not make the idle engine send anything, so
    // the sent frames stay at one.
    emit m_link->replyTimedOut();
    QCOMPARE(m_link->sentFrames().size(), 1);
    QVERIFY(m_rec->deliveries.isEmpty());
    QCOMPARE(m_rec->results.size(), 1);
    // Stopping an idle engine does nothing.
    m_engine->stop();
    QCOMPARE(m_rec->results.size(), 1);
}

void TestTransferEngine::unknownOpIsProtocolError()
{
    plugRadio(m_radios, m_link, 1);
    StepList list = shortReadList(1);
    // An unknown op 9 inserted into the list ends the transfer at once as ProtocolError, with no
    // resend or restart recorded.
    list.insert(6, ProtocolStep{9, QString()});
    start(list, TransferKind::Read);
    const TransferResult result = waitForEnd();
    QCOMPARE(result.outcome, TransferOutcome::ProtocolError);
    QCOMPARE(TransferTexts::endMessage(result, TextLanguage::English).text, QString("Read and write data is not complete!"));
    const TransferMessage second = TransferTexts::secondMessage(result, TextLanguage::English);
    QCOMPARE(second.kind, MessageKind::About);
    QCOMPARE(second.title, QString("Error message"));
    QCOMPARE(second.text, QString("Data error check!"));
    QCOMPARE(m_rec->events, QStringList{"failed"});
}

void TestTransferEngine::deliverHandsOutAndGoesOn()
{
    plugRadio(m_radios, m_link, 1);
    StepList list = shortReadList(2);
    // Inserted at index 8, after the first block read; the step hands out what has been read so
    // far and the transfer goes on.
    list.insert(8, deliverStep()); // after the first block
    start(list, TransferKind::Read);
    QCOMPARE(waitForEnd().outcome, TransferOutcome::Success);
    // The step hands out the first block; the end hands out both.
    QCOMPARE(m_rec->deliveries.size(), 2);
    QCOMPARE(m_rec->deliveries.first(), QList<QString>{replyFor(patternLine(0x0010))});
    QCOMPARE(m_rec->deliveries.last().size(), 2);
}

void TestTransferEngine::messages_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Chinese rows run with the English texts removed and ask for Chinese; English rows keep them
    // and ask for English.
    QTest::newRow("Chinese success") << false << int(TransferOutcome::Success) << int(MessageKind::About)
                                     << QString("读写频提示") << QString("读写数据已完成!");
    QTest::newRow("Chinese failure") << false << int(TransferOutcome::TimeOut) << int(MessageKind::Critical)
                                     << QString("读写频提示") << QString("读写数据未完成!");
    QTest::newRow("English success") << true << int(TransferOutcome::Success) << int(MessageKind::About)
                                     << QString("Read and write frequency tips")
                                     << QString("Read and write data has been completed!");
    QTest::newRow("English cancelled") << true << int(TransferOutcome::Cancelled) << int(MessageKind::About)
                                       << QString("Read and write frequency tips")
                                       << QString("Read and write data is not complete!");
}

void TestTransferEngine::messages()
{
    QFETCH(bool, english);
    QFETCH(int, outcome);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // Resetting the pointer removes the installed English texts for this row only; they are
    // rebuilt at the end.
    if (!english)
        m_english.reset();
    const TextLanguage language = english ? TextLanguage::English : TextLanguage::Chinese;
    // Only the outcome is set; the message kind, title and text here depend on the outcome and the
    // language alone.
    TransferResult result;
    result.outcome = TransferOutcome(outcome);
    const TransferMessage message = TransferTexts::endMessage(result, language);
    QCOMPARE(int(message.kind), kind);
    QCOMPARE(message.title, title);
    QCOMPARE(message.text, text);
    // The Chinese protocol-error message goes to an error box.
    if (!english) {
        result.outcome = TransferOutcome::ProtocolError;
        const TransferMessage second = TransferTexts::secondMessage(result, language);
        QCOMPARE(second.kind, MessageKind::Critical);
        QCOMPARE(second.title, QString("错误提示"));
        QCOMPARE(second.text, QString("数据规出错请检查！！"));
    }
    // Reinstalled so the following rows and later tests see English texts, as initTestCase left
    // them.
    m_english = std::make_unique<EnglishTexts>();
}

QTEST_GUILESS_MAIN(TestTransferEngine)
#include "tst_transferengine.moc"
