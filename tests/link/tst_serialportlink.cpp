// The serial link over a pseudo-terminal: bytes out, bytes in, the zero-run rule that tells
// an unplugged radio, and the reply time-out on the free-running tick.

#include "link/protocolsteps.h"
#include "link/serialportlink.h"
#include "testbench/ptyendpoint.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

class TestSerialPortLink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openByDevice();
    void sendWritesBytes_data();
    void sendWritesBytes();
    void receiveHandsOnTheBytes_data();
    void receiveHandsOnTheBytes();
    void zeroRunDisconnects();
    void zeroRunResetByOtherByte();
    void heldReplyArrivesWhole();
    void silenceTimesOutOnce();
    void replyDisarmsTimeOut();
    void closedPortStillTimesOut();

private:
    // Opens COM1 (the pty), configures it and waits for the settle pause to pass.
    void openConfigured();
    // Waits until the far end got at least count bytes; returns them.
    QByteArray farEndReceives(int count);
    // What the link handed on, in order: the bytes of each notification as hex, and "lost".
    QStringList linkEvents() const { return m_events; }

    PtyEndpoint *m_far = nullptr;
    SerialPortLink *m_link = nullptr;
    QByteArray m_farReceived;
    QStringList m_events;
};

void TestSerialPortLink::init()
{
    m_far = new PtyEndpoint;
    QString error;
    QVERIFY2(m_far->open(&error), qPrintable(error));
    m_farReceived.clear();
    m_events.clear();
    connect(m_far, &PtyEndpoint::received, this, [this](const QByteArray &b) { m_farReceived += b; });
    qputenv("KQ83_PORTS", (m_far->slavePath() + ":/nonexistent/ttyUSB7").toLocal8Bit());
    m_link = new SerialPortLink;
    connect(m_link, &SerialLink::received, this, [this](const QByteArray &b) { m_events << bytesToHexText(b); });
    connect(m_link, &SerialLink::lost, this, [this] { m_events << QStringLiteral("lost"); });
}

void TestSerialPortLink::cleanup()
{
    delete m_link;
    m_link = nullptr;
    delete m_far;
    m_far = nullptr;
    qunsetenv("KQ83_PORTS");
}

void TestSerialPortLink::openConfigured()
{
    QVERIFY(m_link->open(m_link->deviceOf(1)).opened);
    m_link->configure();
    QTRY_VERIFY(m_link->ticking());
}

QByteArray TestSerialPortLink::farEndReceives(int count)
{
    if (!QTest::qWaitFor([&] { return m_farReceived.size() >= count; }, 2000))
        qWarning("far end received %d of %d bytes", int(m_farReceived.size()), count);
    return m_farReceived;
}

void TestSerialPortLink::openByDevice()
{
    QCOMPARE(m_link->deviceOf(1), m_far->slavePath());
    QVERIFY(m_link->open(m_link->deviceOf(1)).opened);
    QVERIFY(m_link->isOpen());
    m_link->close();
    QVERIFY(!m_link->isOpen());
    // A listed device that does not exist, and numbers beyond the list.
    const PortOpening missing = m_link->open(m_link->deviceOf(2));
    QVERIFY(!missing.opened);
    QVERIFY(!missing.accessDenied);
    QVERIFY(!missing.error.isEmpty());
    QCOMPARE(m_link->deviceOf(3), QString());
    QCOMPARE(m_link->deviceOf(0), QString());
    QVERIFY(!m_link->open(QString()).opened);
    // The same object opens again after failures.
    QVERIFY(m_link->open(m_link->deviceOf(1)).opened);
}

void TestSerialPortLink::sendWritesBytes_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two bytes") << "0602" << QByteArray("\x06\x02", 2);
    QTest::newRow("end byte") << "45" << QByteArray("\x45");
    QTest::newRow("lower case") << "0a" << QByteArray("\x0a");
    QTest::newRow("upper case") << "0A" << QByteArray("\x0a");
    QTest::newRow("odd digit dropped") << "0a0" << QByteArray("\x0a");
    QTest::newRow("handshake") << "544B51575A4C4E" << QByteArray("TKQWZLN");
    QTest::newRow("pair that is not hex skipped") << "zz06" << QByteArray("\x06");
}

void TestSerialPortLink::sendWritesBytes()
{
    QFETCH(QString, hex);
    QFETCH(QByteArray, bytes);
    QVERIFY(m_link->open(m_link->deviceOf(1)).opened);
    m_link->configure();
    QSignalSpy sent(m_link, &SerialLink::sent);
    // Sent inside the settle pause: held back, then written.
    m_link->send(hexTextToBytes(hex));
    QCOMPARE(m_link->tickCount(), 1);
    QCOMPARE(farEndReceives(bytes.size()), bytes);
    QTRY_COMPARE(sent.count(), 1);
    // Nothing more went out: a marker byte sent now is the next thing the far end gets.
    m_link->send(QByteArray("\x45"));
    QCOMPARE(farEndReceives(bytes.size() + 1), bytes + QByteArray("\x45"));
}

void TestSerialPortLink::receiveHandsOnTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ack") << QByteArray("\x06") << "06";
    QTest::newRow("AB 00") << QByteArray("\xab\x00", 2) << "AB00";
    QTest::newRow("identification") << QByteArray("P31183\xff\xff") << "503331313833FFFF";
}

void TestSerialPortLink::receiveHandsOnTheBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    openConfigured();
    QSignalSpy data(m_link, &SerialLink::received);
    m_far->write(bytes);
    QTRY_COMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), bytes);
    QCOMPARE(linkEvents(), QStringList{text}); // as the replies are compared
    QCOMPARE(m_link->tickCount(), -5); // arriving data disarms the time-out
}

void TestSerialPortLink::zeroRunDisconnects()
{
    openConfigured();
    for (int i = 1; i <= 5; ++i) {
        m_far->write(QByteArray("\x00\x01", 2));
        QTRY_COMPARE(linkEvents().size(), i);
        QCOMPARE(linkEvents().last(), QString("0001"));
    }
    QVERIFY(m_link->isOpen());
    // The sixth zero-led notification closes the port and says so before its own bytes.
    m_far->write(QByteArray("\x00\x01", 2));
    QTRY_COMPARE(linkEvents().size(), 7);
    QCOMPARE(linkEvents().at(5), QString("lost"));
    QCOMPARE(linkEvents().at(6), QString("0001"));
    QVERIFY(!m_link->isOpen());
    // Reopening starts a new run.
    QVERIFY(m_link->open(m_link->deviceOf(1)).opened);
    m_link->configure();
    m_far->write(QByteArray("\x00", 1));
    QTRY_COMPARE(linkEvents().size(), 8);
    QCOMPARE(linkEvents().last(), QString("00"));
}

void TestSerialPortLink::zeroRunResetByOtherByte()
{
    openConfigured();
    const QList<QByteArray> pieces = {QByteArray(1, '\0'), QByteArray(1, '\0'), QByteArray(1, '\0'),
                                      QByteArray(1, '\0'), QByteArray(1, '\0'), QByteArray("\x06\x00", 2),
                                      QByteArray(1, '\0'), QByteArray(1, '\0'), QByteArray(1, '\0'),
                                      QByteArray(1, '\0'), QByteArray(1, '\0')};
    for (int i = 0; i < pieces.size(); ++i) {
        m_far->write(pieces.at(i));
        QTRY_COMPARE(linkEvents().size(), i + 1);
    }
    QVERIFY(!linkEvents().contains("lost"));
    QVERIFY(m_link->isOpen());
}

void TestSerialPortLink::heldReplyArrivesWhole()
{
    // A reply full of zero bytes that the driver hands over one byte at a time (a slow
    // wire) must reach the engine whole, not as a run of zero-led notifications.
    openConfigured();
    auto *port = m_link->findChild<QSerialPort *>();
    QVERIFY(port);
    QSignalSpy data(m_link, &SerialLink::received);
    m_link->holdReceive(true);
    QByteArray reply("\x57\x0E\x00\x10", 4);
    reply += QByteArray(17, '\0');
    for (int i = 0; i < reply.size(); ++i) {
        m_far->write(reply.mid(i, 1));
        QTRY_COMPARE(port->bytesAvailable(), qint64(i + 1)); // each byte has reached the port
    }
    QCOMPARE(data.count(), 0);
    QVERIFY(m_link->holdReceive(false));
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), reply);
    QVERIFY(m_link->isOpen());
    QVERIFY(!m_link->holdReceive(false)); // nothing waiting: nothing handed on
}

void TestSerialPortLink::silenceTimesOutOnce()
{
    openConfigured();
    QSignalSpy timeOuts(m_link, &SerialLink::replyTimedOut);
    QElapsedTimer clock;
    m_link->send(QByteArray("\x02"));
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(timeOuts.count(), 1, 2500);
    const qint64 after = clock.elapsed();
    // One to two seconds, with a little room for a busy event loop.
    QVERIFY2(after >= 950 && after <= 2200, qPrintable(QString::number(after)));
    // Disarmed until the next send or re-arm: no second report can come.
    QVERIFY(m_link->tickCount() < 0);
    QCOMPARE(timeOuts.count(), 1);
    // Re-arming starts a new wait.
    m_link->armReplyTimeout();
    QTRY_COMPARE_WITH_TIMEOUT(timeOuts.count(), 2, 2500);
}

void TestSerialPortLink::replyDisarmsTimeOut()
{
    openConfigured();
    QSignalSpy timeOuts(m_link, &SerialLink::replyTimedOut);
    QSignalSpy data(m_link, &SerialLink::received);
    m_link->send(QByteArray("\x02"));
    QCOMPARE(farEndReceives(1), QByteArray("\x02"));
    m_far->write(QByteArray("\x06"));
    QTRY_COMPARE(data.count(), 1);
    // Disarmed by the reply: no time-out can come until the next send or re-arm.
    QCOMPARE(m_link->tickCount(), -5);
    QCOMPARE(timeOuts.count(), 0);
}

void TestSerialPortLink::closedPortStillTimesOut()
{
    // Port 2 does not open; configuring and sending go on, and the time-out reports it.
    QVERIFY(!m_link->open(m_link->deviceOf(2)).opened);
    m_link->configure();
    QSignalSpy sent(m_link, &SerialLink::sent);
    QSignalSpy timeOuts(m_link, &SerialLink::replyTimedOut);
    m_link->send(QByteArray("\x06"));
    QTRY_COMPARE(sent.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(timeOuts.count(), 1, 2600);
    // Closing stops the tick: nothing more can come even when re-armed.
    m_link->close();
    m_link->armReplyTimeout();
    QVERIFY(!m_link->ticking());
    QCOMPARE(timeOuts.count(), 1);
}

QTEST_GUILESS_MAIN(TestSerialPortLink)
#include "tst_serialportlink.moc"
