// The simulated radio used by the link tests and by hand: its answers to the
// protocol, its memory, and the tool's endings (signal, end of session) with --save.

#include "formats/imagefile.h"
#include "testbench/simulatedradio.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

class TestSimRadio : public QObject
{
    Q_OBJECT

private slots:
    void answersTheProtocol();
    void toolSavesOnSignal();
    void toolEndsAfterSession();

private:
    // Feeds bytes and returns what the radio answered once every reply it scheduled went out.
    static QByteArray exchange(SimulatedRadio &radio, const QByteArray &bytes);
};

QByteArray TestSimRadio::exchange(SimulatedRadio &radio, const QByteArray &bytes)
{
    QByteArray answer;
    const auto connection = connect(&radio, &SimulatedRadio::output, [&answer](const QByteArray &b) { answer += b; });
    radio.feed(bytes);
    if (!QTest::qWaitFor([&radio] { return !radio.hasPendingOutput(); }, 2000))
        qWarning("the radio's replies did not go out");
    disconnect(connection);
    return answer;
}

void TestSimRadio::answersTheProtocol()
{
    SimulatedRadio radio;
    QCOMPARE(radio.loadImage({"57001010" + QString(32, '1'), "not a line"}), 1);
    QSignalSpy ended(&radio, &SimulatedRadio::sessionEnded);

    // Nothing is answered before the handshake.
    QCOMPARE(exchange(radio, QByteArray("R\x00\x10\x10", 4)), QByteArray());
    // The handshake may come in pieces.
    QCOMPARE(exchange(radio, "TKQ"), QByteArray());
    QCOMPARE(exchange(radio, "WZLN"), QByteArray("\x06"));
    QCOMPARE(exchange(radio, "\x02"), QByteArray("P31183\xff\xff"));
    QCOMPARE(exchange(radio, "\x06"), QByteArray("\x06"));

    // A loaded block, and erased memory that was never loaded.
    QCOMPARE(exchange(radio, QByteArray("R\x00\x10\x10", 4)).toHex().toUpper(),
             QByteArray("57001010" + QByteArray(32, '1') + "10"));
    QCOMPARE(exchange(radio, QByteArray("R\x0e\x30\x10", 4)).toHex().toUpper(),
             QByteArray("570E3010" + QByteArray(32, 'F') + "F0"));

    // A write frame with a wrong checksum is refused and changes nothing.
    QByteArray frame = QByteArray::fromHex("57002010" + QByteArray(32, '2') + "00");
    QCOMPARE(exchange(radio, frame), QByteArray("\x15"));
    QCOMPARE(radio.block(0x20), QByteArray(16, char(0xFF)));
    frame[20] = char(0x20); // 16 x 0x22 = 0x220
    QCOMPARE(exchange(radio, frame), QByteArray("\x06"));
    QCOMPARE(radio.block(0x20), QByteArray(16, char(0x22)));
    QCOMPARE(radio.writeCount(), 1);
    QCOMPARE(radio.badWriteCount(), 1);

    QCOMPARE(exchange(radio, "E"), QByteArray("\x06"));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(radio.imageLines(),
             (ImageList{"57001010" + QString(32, '1'), "57002010" + QString(32, '2')}));
}

// Opens the device raw, sends the bytes, waits for the answer.
static QByteArray talk(const QString &device, const QByteArray &bytes, int expected)
{
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return "open failed";
    termios settings {};
    ::tcgetattr(fd, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(fd, TCSANOW, &settings);
    QByteArray answer;
    if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        qWarning("could not write to %s", qPrintable(device));
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    const bool answered = QTest::qWaitFor([&] {
        char buffer[64];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            answer.append(buffer, int(n));
        return answer.size() >= expected;
    }, 3000);
    if (!answered)
        qWarning("answer incomplete: %s", answer.toHex().constData());
    ::close(fd);
    return answer;
}

void TestSimRadio::toolSavesOnSignal()
{
    QTemporaryDir dir;
    const QString saved = dir.filePath("saved.ini");
    QProcess sim;
    sim.start(KQ83_BIN_DIR "/kq83-simradio", {"--save", saved});
    QVERIFY(sim.waitForReadyRead(5000));
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QByteArray session("TKQWZLN\x02\x06", 9);
    session += QByteArray::fromHex("57083010" + QByteArray(32, 'A') + "A0"); // 16 x 0xAA = 0xAA0
    QCOMPARE(talk(device, session, 11), QByteArray("\x06P31183\xff\xff\x06\x06"));

    ::kill(pid_t(sim.processId()), SIGTERM);
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitCode(), 0);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("57083010" + QByteArray(32, 'A') + "\r\n"));
}

void TestSimRadio::toolEndsAfterSession()
{
    QProcess sim;
    sim.start(KQ83_BIN_DIR "/kq83-simradio", {"--exit-after-end", KQ83_DEFAULT_IMAGE});
    QVERIFY(sim.waitForReadyRead(5000));
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QCOMPARE(talk(device, QByteArray("TKQWZLN\x02\x06" "E", 10), 12), QByteArray("\x06P31183\xff\xff\x06\x06"));
    // It may have ended already while the answer was being read.
    QVERIFY(sim.state() == QProcess::NotRunning || sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSimRadio)
#include "tst_simradio.moc"
