// kq83-cli against the simulated radio on a pseudo-terminal: write then verify, verify
// finding changed channels, read back, and a radio that does not answer.
#include "clirunner.h"

#include "formats/imagefile.h"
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
            "Channel 2: radio 145.60000 \"RPT\", file empty\n"
            "Channel 5 RX Freq: radio 446.00625, file 446.01250\n"));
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

    // Another model that identifies and then falls silent (it left its programming mode on the
    // unexpected byte): the restarts all time out, but the reason given is the identification.
    void anotherModelThatFallsSilent()
    {
        const QString device = startRadio({"--wrong-id", "503939393939FFFF", "--silent-after", "2"});
        QVERIFY(!device.isEmpty());
        const CliRun run = cli({"read", "--port", device, "-o", path("radio.ini")});
        QCOMPARE(run.code, 4);
        QCOMPARE(run.errLines(), QStringList{"kq83-cli: read: the radio on port " + device
                                             + " is not a KQ83: it identified as \"P99999\" (50 39 39 39 39 39 FF FF)"});
        QVERIFY(!QFile::exists(path("radio.ini")));
    }

    // Three radios at once in the fast walk: each gets the image and reads it back alike;
    // a fourth that is another model fails alone, named in the summary with its reason.
    void severalRadiosAtOnce()
    {
        QStringList devices;
        for (int i = 0; i < 3; ++i)
            devices << startRadio({"--wire", QStringLiteral(KQ83_DEFAULT_IMAGE)});
        const QString other = startRadio({"--wire", "--wrong-id", "503331313834FFFF"});
        for (const QString &d : devices + QStringList{other})
            QVERIFY(d.startsWith(QLatin1String("/dev/")));

        QStringList args{"write", "--fast", m_fixture};
        for (const QString &d : devices)
            args << "--port" << d;
        const CliRun write = cli(args);
        QCOMPARE(write.code, 0);
        QStringList summary;
        for (const QString &d : devices)
            summary << d + ": wrote " + m_fixture;
        summary << "3 radios: 3 succeeded, 0 failed";
        QCOMPARE(write.errLines(), summary);

        // Reading needs {port} in the output name.
        args = QStringList{"read", "--fast", "-o", "radio.ini"};
        for (const QString &d : devices)
            args << "--port" << d;
        const CliRun refused = cli(args);
        QCOMPARE(refused.code, 2);
        QVERIFY(refused.errLines().first().contains("{port}"));
        args.replace(3, "radio-{port}.ini");
        const CliRun read = cli(args);
        QCOMPARE(read.code, 0);
        const ImageList expected = imageForSave(lines(m_fixture), lines(QStringLiteral(KQ83_DEFAULT_IMAGE)));
        for (const QString &d : devices) {
            const QString file = "radio-" + QString(d).remove("/dev/").replace('/', '-') + ".ini";
            QVERIFY2(read.errLines().contains(d + ": read into " + file), qPrintable(read.errLines().join('\n')));
            QCOMPARE(lines(path(file)), expected);
        }

        // verify: the other model fails, the rest match; exit 4.
        args = QStringList{"verify", m_fixture, "--port", devices.at(0), "--port", other, "--port", devices.at(2)};
        const CliRun verify = cli(args);
        QCOMPARE(verify.code, 4);
        QCOMPARE(verify.errLines(), (QStringList{
            devices.at(0) + ": matches " + m_fixture,
            other + ": FAILED: the radio on port " + other
                + " is not a KQ83: it identified as \"P31184\" (50 33 31 31 38 34 FF FF)",
            devices.at(2) + ": matches " + m_fixture,
            "3 radios: 2 succeeded, 1 failed"}));
        QVERIFY(verify.out.isEmpty());
    }

    // The fast walk falls back on the first wrong reply and says so; a restart after wrong
    // replies is not called silence; the write still ends with the radio holding the file.
    void fastFallbackAndRestartTraced()
    {
        const QString device = startRadio({"--wire", "--nak", "4", "--nak-from", "4", "--save", path("radio.ini"),
                                           "--exit-after-end", QStringLiteral(KQ83_DEFAULT_IMAGE)});
        QVERIFY(!device.isEmpty());
        const CliRun run = cli({"write", "--fast", "--trace", "--port", device, m_fixture});
        QCOMPARE(run.code, 0);
        const QString err = QString::fromUtf8(run.err);
        QCOMPARE(err.count("trace: fast transfer failed: starting over at normal speed"), 1);
        QCOMPARE(err.count("trace: wrong replies: starting over"), 1);
        QVERIFY(!err.contains("no reply"));
        QVERIFY(m_radios.last()->waitForFinished(10000));
        const ImageList expected = imageForSave(lines(m_fixture), lines(QStringLiteral(KQ83_DEFAULT_IMAGE)));
        QSet<QString> saved; // address, length and data of every block the radio holds
        for (const QString &line : lines(path("radio.ini")))
            saved.insert(line.mid(2).toUpper());
        for (const QString &line : expected)
            QVERIFY2(saved.contains(line.mid(2).toUpper()), qPrintable(line));
    }

    // A read that stops part-way says after which block.
    void stoppedPartWaySaysWhere()
    {
        const QString device = startRadio({"--silent-after", "10"});
        const CliRun run = cli({"read", "--port", device, "-o", "x.ini"});
        QCOMPARE(run.code, 4);
        QCOMPARE(run.errLines(), QStringList{"kq83-cli: read: the radio on port " + device
                                             + " stopped answering after block 7 of 216"
                                               " (is the radio on and the cable plugged in?)"});
        QVERIFY(!QFile::exists(path("x.ini")));
    }
};

QTEST_GUILESS_MAIN(TestCliRadio)
#include "tst_cliradio.moc"
