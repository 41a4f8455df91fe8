// kq83-cli against the simulated radio on a pseudo-terminal: write then verify, verify
// finding changed channels, read back, and a radio that does not answer.
#include "clirunner.h"

#include "files/imagefile.h"
#include "image/imageline.h"
#include "image/imagesave.h"

#include <QTemporaryDir>
#include <QtTest>

class TestCliRadio : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    const QString m_fixture = QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini");
    QList<QProcess *> m_radios;

    // Starts a simulated radio; returns the device to open, empty when it did not start.
    QString startRadio(const QStringList &args)
    {
        auto *radio = new QProcess(this);
        m_radios << radio;
        radio->start(QStringLiteral(KQ83_BIN_DIR "/kq83-simradio"), args);
        if (!radio->waitForStarted(5000))
            return QString();
        QElapsedTimer clock;
        clock.start();
        while (!radio->canReadLine() && clock.elapsed() < 5000)
            radio->waitForReadyRead(200);
        return QString::fromUtf8(radio->readLine()).trimmed();
    }

    static ImageList lines(const QString &fileName)
    {
        ImageList l;
        readImageSection(fileName, l);
        return l;
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    CliRun cli(const QStringList &args) { return runCli(args, m_dir.path()); }

private slots:
    void cleanup()
    {
        for (QProcess *radio : qAsConst(m_radios)) {
            radio->terminate();
            if (!radio->waitForFinished(3000))
                radio->kill();
            radio->waitForFinished(1000);
        }
        qDeleteAll(m_radios);
        m_radios.clear();
    }

    void writeVerifyRead()
    {
        const QString device = startRadio({QStringLiteral(KQ83_DEFAULT_IMAGE)});
        QVERIFY(device.startsWith(QLatin1String("/dev/")));

        // Write, then verify: the radio holds what the file says.
        const CliRun write = cli({"write", "--port", device, m_fixture});
        QCOMPARE(write.code, 0);
        QCOMPARE(write.errLines(), QStringList{"wrote " + m_fixture + " to the radio on " + device});
        const CliRun same = cli({"verify", "--port", device, m_fixture});
        QCOMPARE(same.code, 0);
        QVERIFY(same.out.isEmpty());
        QCOMPARE(same.errLines(), QStringList{"the radio on " + device + " matches " + m_fixture});

        // A file that differs in two channels: each difference on its own line, exit 1.
        ImageList changed = lines(m_fixture);
        for (QString &line : changed) {
            const int address = parseImageLine(line).address();
            if (address == 0x0020) // channel 2 erased
                line = line.left(8) + QString(24, QLatin1Char('F')) + line.mid(32);
            if (address == 0x0050) // channel 5 receives on 446.01250
                line = line.left(8) + QStringLiteral("50126044") + line.mid(16);
        }
        QVERIFY(writeImageFile(path("changed.ini"), changed).ok);
        const CliRun differs = cli({"verify", "--port", device, "changed.ini"});
        QCOMPARE(differs.code, 1);
        QCOMPARE(QString::fromUtf8(differs.out), QStringLiteral(
            "channel 2: radio 145.60000 \"RPT\", file empty\n"
            "channel 5 rxFrequency: radio \"446.00625\", file \"446.01250\"\n"));
        QCOMPARE(differs.errLines(),
                 QStringList{"kq83-cli: verify: the radio on " + device + " differs from changed.ini in 2 fields"});

        // Reading back saves what the main window's Read then Save As would: here the written image.
        const CliRun read = cli({"read", "--port", device, "-o", "backup.ini"});
        QCOMPARE(read.code, 0);
        QCOMPARE(read.errLines(), QStringList{"read the radio on " + device + " into backup.ini"});
        const ImageList expected = imageForSave(lines(m_fixture), lines(QStringLiteral(KQ83_DEFAULT_IMAGE)));
        QCOMPARE(lines(path("backup.ini")), expected);
    }

    void radioThatDoesNotAnswer()
    {
        const QString device = startRadio({"--silent-after", "0"});
        QVERIFY(!device.isEmpty());
        const CliRun run = cli({"write", "--port", device, m_fixture, "--trace"});
        QCOMPARE(run.code, 4);
        QCOMPARE(run.errLines(), QStringList{"kq83-cli: write: no answer from a radio on port " + device
                                             + " (is the radio on and the cable plugged in?)"});
        // The trace shows the handshake going out and the transfer giving up.
        QVERIFY(run.err.contains("trace: opening " + device.toUtf8()));
        QVERIFY(run.err.contains("trace: TX:544B51575A4C4E"));
        QVERIFY(run.err.contains("trace: transfer failed"));
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliRadio)
#include "tst_cliradio.moc"
