// The serial link over a pseudo-terminal: bytes out, hex text in, the zero-run
// rule and the reply time-out on the free-running tick.

#include "link/mycomp.h"
#include "testbench/ptyendpoint.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

class TestMyComp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openByNumber();
    void sendWritesBytes_data();
    void sendWritesBytes();
    void receiveGivesUpperHex_data();
    void receiveGivesUpperHex();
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

    PtyEndpoint *m_far = nullptr;
    MyComp *m_comp = nullptr;
    QByteArray m_farReceived;
};

void TestMyComp::init()
{
    m_far = new PtyEndpoint;
    QString error;
    QVERIFY2(m_far->open(&error), qPrintable(error));
    m_farReceived.clear();
    connect(m_far, &PtyEndpoint::received, this, [this](const QByteArray &b) { m_farReceived += b; });
    qputenv("KQ83_PORTS", (m_far->slavePath() + ":/nonexistent/ttyUSB7").toLocal8Bit());
    m_comp = new MyComp;
}

void TestMyComp::cleanup()
{
    delete m_comp;
    m_comp = nullptr;
    delete m_far;
    m_far = nullptr;
    qunsetenv("KQ83_PORTS");
}

void TestMyComp::openConfigured()
{
    QVERIFY(m_comp->comp_open(1));
    m_comp->comp_config();
    QTest::qWait(150);
}

QByteArray TestMyComp::farEndReceives(int count)
{
    if (!QTest::qWaitFor([&] { return m_farReceived.size() >= count; }, 2000))
        qWarning("far end received %d of %d bytes", int(m_farReceived.size()), count);
    return m_farReceived;
}

void TestMyComp::openByNumber()
{
    QCOMPARE(m_comp->portName(1), m_far->slavePath());
    QVERIFY(m_comp->comp_open(1));
    QVERIFY(m_comp->isOpen());
    m_comp->comp_close();
    QVERIFY(!m_comp->isOpen());
    // A listed device that does not exist, and a number beyond the list.
    QVERIFY(!m_comp->comp_open(2));
    QVERIFY(!m_comp->accessDenied());
    QVERIFY(!m_comp->comp_open(3));
    QVERIFY(!m_comp->comp_open(0));
    // The same object opens again after failures.
    QVERIFY(m_comp->comp_open(1));
}

void TestMyComp::sendWritesBytes_data()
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

void TestMyComp::sendWritesBytes()
{
    QFETCH(QString, hex);
    QFETCH(QByteArray, bytes);
    QVERIFY(m_comp->comp_open(1));
    m_comp->comp_config();
    QSignalSpy sent(m_comp, &SerialLink::sigSent);
    // Sent inside the settle pause: held back, then written.
    m_comp->comp_send(hex);
    QCOMPARE(m_comp->tickCount(), 1);
    QCOMPARE(farEndReceives(bytes.size()), bytes);
    QTRY_COMPARE(sent.count(), 1);
    QTest::qWait(30);
    QCOMPARE(m_farReceived, bytes);
}

void TestMyComp::receiveGivesUpperHex_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ack") << QByteArray("\x06") << "06";
    QTest::newRow("AB 00") << QByteArray("\xab\x00", 2) << "AB00";
    QTest::newRow("identification") << QByteArray("P31183\xff\xff") << "503331313833FFFF";
}

void TestMyComp::receiveGivesUpperHex()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    openConfigured();
    QSignalSpy data(m_comp, &SerialLink::sigRdData);
    m_far->write(bytes);
    QTRY_COMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toString(), text);
    QCOMPARE(m_comp->tickCount(), -5); // arriving data disarms the time-out
}

void TestMyComp::zeroRunDisconnects()
{
    openConfigured();
    QSignalSpy data(m_comp, &SerialLink::sigRdData);
    for (int i = 1; i <= 5; ++i) {
        m_far->write(QByteArray("\x00\x01", 2));
        QTRY_COMPARE(data.count(), i);
        QCOMPARE(data.last().at(0).toString(), QString("0001"));
    }
    QVERIFY(m_comp->isOpen());
    // The sixth zero-led notification closes the port and says so before its own text.
    m_far->write(QByteArray("\x00\x01", 2));
    QTRY_COMPARE(data.count(), 7);
    QCOMPARE(data.at(5).at(0).toString(), QString("comp disconnect"));
    QCOMPARE(data.at(6).at(0).toString(), QString("0001"));
    QVERIFY(!m_comp->isOpen());
    // Reopening starts a new run.
    QVERIFY(m_comp->comp_open(1));
    m_comp->comp_config();
    QTest::qWait(150);
    m_far->write(QByteArray("\x00", 1));
    QTRY_COMPARE(data.count(), 8);
    QCOMPARE(data.last().at(0).toString(), QString("00"));
}

void TestMyComp::zeroRunResetByOtherByte()
{
    openConfigured();
    QSignalSpy data(m_comp, &SerialLink::sigRdData);
    const QList<QByteArray> pieces = {QByteArray(1, '\0'), QByteArray(1, '\0'), QByteArray(1, '\0'),
                                      QByteArray(1, '\0'), QByteArray(1, '\0'), QByteArray("\x06\x00", 2),
                                      QByteArray(1, '\0'), QByteArray(1, '\0'), QByteArray(1, '\0'),
                                      QByteArray(1, '\0'), QByteArray(1, '\0')};
    for (int i = 0; i < pieces.size(); ++i) {
        m_far->write(pieces.at(i));
        QTRY_COMPARE(data.count(), i + 1);
    }
    for (const QList<QVariant> &args : data)
        QVERIFY(args.at(0).toString() != QLatin1String("comp disconnect"));
    QVERIFY(m_comp->isOpen());
}

void TestMyComp::heldReplyArrivesWhole()
{
    // A reply full of zero bytes that the driver hands over one byte at a time (a slow
    // wire) must reach the engine whole, not as a run of zero-led notifications.
    openConfigured();
    QSignalSpy data(m_comp, &SerialLink::sigRdData);
    m_comp->holdReceive(true);
    QByteArray reply("\x57\x0E\x00\x10", 4);
    reply += QByteArray(17, '\0');
    for (char byte : reply) {
        m_far->write(QByteArray(1, byte));
        QTest::qWait(2);
    }
    QTest::qWait(50);
    QCOMPARE(data.count(), 0);
    QVERIFY(m_comp->holdReceive(false));
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toString(), QString::fromLatin1(reply.toHex().toUpper()));
    QVERIFY(m_comp->isOpen());
    QVERIFY(!m_comp->holdReceive(false)); // nothing waiting: nothing handed on
}

void TestMyComp::silenceTimesOutOnce()
{
    openConfigured();
    QSignalSpy timeOuts(m_comp, &SerialLink::sigComTimeOut);
    QElapsedTimer clock;
    m_comp->comp_send("02");
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(timeOuts.count(), 1, 2500);
    const qint64 after = clock.elapsed();
    // One to two seconds, with a little room for a busy event loop.
    QVERIFY2(after >= 950 && after <= 2200, qPrintable(QString::number(after)));
    // Disarmed until the next send or re-arm: no second report.
    QTest::qWait(1200);
    QCOMPARE(timeOuts.count(), 1);
    // Re-arming starts a new wait.
    m_comp->init_Cnt_T();
    QTRY_COMPARE_WITH_TIMEOUT(timeOuts.count(), 2, 2500);
}

void TestMyComp::replyDisarmsTimeOut()
{
    openConfigured();
    QSignalSpy timeOuts(m_comp, &SerialLink::sigComTimeOut);
    QSignalSpy data(m_comp, &SerialLink::sigRdData);
    m_comp->comp_send("02");
    QTest::qWait(300);
    m_far->write(QByteArray("\x06"));
    QTRY_COMPARE(data.count(), 1);
    QTest::qWait(2200);
    QCOMPARE(timeOuts.count(), 0);
}

void TestMyComp::closedPortStillTimesOut()
{
    // Port 2 does not open; configuring and sending go on, and the time-out reports it.
    QVERIFY(!m_comp->comp_open(2));
    m_comp->comp_config();
    QSignalSpy sent(m_comp, &SerialLink::sigSent);
    QSignalSpy timeOuts(m_comp, &SerialLink::sigComTimeOut);
    m_comp->comp_send("06");
    QTRY_COMPARE(sent.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(timeOuts.count(), 1, 2600);
    // Closing stops the tick: nothing more comes even when re-armed.
    m_comp->comp_close();
    m_comp->init_Cnt_T();
    QTest::qWait(2200);
    QCOMPARE(timeOuts.count(), 1);
}

QTEST_GUILESS_MAIN(TestMyComp)
#include "tst_mycomp.moc"
