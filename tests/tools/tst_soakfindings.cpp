// Faults the fault soak found (tools/soak.sh), each kept as a test of its own.

#include "link/serialportlink.h"
#include "testbench/ptyendpoint.h"

#include <QSignalSpy>
#include <QtTest>

class TestSoakFindings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zeroBytesAfterReplyStart_data();
    void zeroBytesAfterReplyStart();

private:
    PtyEndpoint *m_radio = nullptr;
    SerialPortLink *m_link = nullptr;
    QByteArray m_radioReceived;
};

void TestSoakFindings::init()
{
    m_radio = new PtyEndpoint;
    QString error;
    QVERIFY2(m_radio->open(&error), qPrintable(error));
    qputenv("KQ83_PORTS", m_radio->slavePath().toLocal8Bit());
    m_radioReceived.clear();
    connect(m_radio, &PtyEndpoint::received, this, [this](const QByteArray &bytes) { m_radioReceived += bytes; });
    m_link = new SerialPortLink;
    QVERIFY(m_link->open(m_link->deviceOf(1)).opened);
    m_link->configure();
    QTRY_VERIFY(m_link->ticking()); // the settle pause after configuring is over
}

void TestSoakFindings::cleanup()
{
    delete m_link;
    m_link = nullptr;
    delete m_radio;
    m_radio = nullptr;
    qunsetenv("KQ83_PORTS");
}

void TestSoakFindings::zeroBytesAfterReplyStart_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("zeros");
    QTest::addColumn<bool>("disconnect");
    // Seed 676957171, transfer 92: a radio answering 55 ms late on a 9600 baud wire sent
    // the all-zero block 0x0E00 after the pause, a byte at a time; the link took the data
    // bytes for the zero run of an unplugged radio and the read failed.
    QTest::newRow("read reply of a zero block") << QByteArray("\x57\x0E\x00\x10", 4) << 17 << false;
    QTest::newRow("acknowledge, then zeros") << QByteArray("\x06", 1) << 8 << false;
    // A radio that is gone sends nothing but zero bytes: still a disconnect.
    QTest::newRow("only zeros") << QByteArray() << 8 << true;
}

// Zero bytes that follow the start of a real reply are data, however the driver splits
// them; only zero bytes before any real reply byte count towards the zero run.
void TestSoakFindings::zeroBytesAfterReplyStart()
{
    QFETCH(QByteArray, start);
    QFETCH(int, zeros);
    QFETCH(bool, disconnect);
    QSignalSpy data(m_link, &SerialLink::received);
    QSignalSpy lost(m_link, &SerialLink::lost);
    const QByteArray request("\x52\x0e\x00\x10", 4);
    m_link->send(request);
    QTRY_COMPARE(m_radioReceived, request); // the radio has the request: its reply follows
    int expected = 0;
    if (!start.isEmpty()) {
        m_radio->write(start);
        expected = 1;
        QTRY_COMPARE(data.count(), expected);
    }
    for (int i = 0; i < zeros && m_link->isOpen(); ++i) {
        m_radio->write(QByteArray(1, '\0'));
        QTRY_VERIFY(data.count() > expected);
        expected = data.count();
    }
    QCOMPARE(lost.count(), disconnect ? 1 : 0);
    QCOMPARE(m_link->isOpen(), !disconnect);
}

QTEST_GUILESS_MAIN(TestSoakFindings)
#include "tst_soakfindings.moc"
