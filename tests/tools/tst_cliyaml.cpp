// kq83-cli decode, encode, apply, diff and schema as processes: the bytes of a save, the
// problems of a malformed file (exit 3, the line named, nothing written), usage errors, the
// shipped schema and what it accepts; write --apply against the simulated radio.
#include "clirunner.h"
#include "randomimages.h"

#include "formats/imagefile.h"
#include "image/imagesave.h"

#include <QTemporaryDir>
#include <QtTest>

// Each slot runs kq83-cli as a process with m_dir as its folder, so relative file names in the
// arguments land there and path() turns them into absolute names for reading back; exit codes 0,
// 1, 2, 3 and 4 are checked alongside the exact lines on standard error.
class TestCliYaml : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    const QString m_fixture = QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini");
    const QString m_default = QStringLiteral(KQ83_DEFAULT_IMAGE);
    // The schema as shipped in docs, reached through the test data folder;
    // shippedSchemaIsTheCommandsOutput compares it byte for byte with what the schema command
    // prints.
    const QString m_schema = QStringLiteral(KQ83_TEST_DATA "/../../docs/kq83.schema.json");

    CliRun cli(const QStringList &args) { return runCli(args, m_dir.path()); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString writeFile(const QString &name, const QByteArray &bytes) { return writeTestFile(path(name), bytes); }

    static QByteArray bytesOf(const QString &fileName)
    {
        QFile f(fileName);
        // A file that cannot be opened gives an empty array, so a missing output shows up as a
        // failed comparison rather than an error here.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static ImageList lines(const QString &fileName)
    {
        ImageList l;
        readImageSection(fileName, l);
        return l;
    }

    // The file a Save As of the image writes.
    QByteArray savedBytes(const ImageList &image, const QString &name)
    {
        // imageForSave combines the image with the default image as Save As does; writing and
        // reading back the bytes makes the comparison cover the file's layout as well as its
        // lines.
        writeImageFile(path(name), imageForSave(image, lines(m_default)));
        return bytesOf(path(name));
    }

    // Runs the schema check of tests/tools/validateyaml.py; skips without python3's modules.
    CliRun validate(const QStringList &files)
    {
        QProcess python;
        python.start(QStringLiteral("python3"),
                     QStringList{QStringLiteral(KQ83_TEST_DATA "/../tools/validateyaml.py"), m_schema} + files);
        CliRun run;
        if (!python.waitForFinished(60000))
            return run;
        // A crash gives -1, which schemaChecksDecodedImages treats like exit 2 and skips.
        run.code = python.exitStatus() == QProcess::NormalExit ? python.exitCode() : -1;
        run.out = python.readAllStandardOutput();
        run.err = python.readAllStandardError();
        return run;
    }

private slots:
    // decode and encode give the bytes Save As writes; decode writes to standard output or -o.
    void decodeThenEncodeIsTheSave()
    {
        const CliRun decode = cli({"decode", m_fixture, "-o", "fixture.yaml"});
        QCOMPARE(decode.code, 0);
        // Without -o the same YAML goes to standard output, so both forms must be identical.
        QCOMPARE(cli({"decode", m_fixture}).out, bytesOf(path("fixture.yaml")));

        const CliRun encode = cli({"encode", "fixture.yaml", "-o", "encoded.ini"});
        QCOMPARE(encode.code, 0);
        // Encoding the decoded fixture must give exactly what Save As writes for it, so decode
        // then encode loses nothing.
        QCOMPARE(bytesOf(path("encoded.ini")), savedBytes(lines(m_fixture), "saved.ini"));
        // The raw values are written as they stand and said so, one line each.
        QVERIFY2(encode.errLines().contains(
                     "fixture.yaml:45:17: warning: channels.5.name: raw value 412D4200000000 written as it stands"),
                 encode.err.constData());
        // The count pins the number of standard error lines, so an extra or a missing warning
        // fails even though only one is checked word for word.
        QCOMPARE(encode.errLines().size(), 6);
    }

    void applyAndDiff()
    {
        // The leading YAML comment shows comments are accepted; the file changes one channel field
        // and one setting.
        writeFile("changes.yaml", "# channel 2 at high power, the beep off\n"
                                  "channels: {2: {power: High}}\nsettings: {beep: \"Off\"}\n");
        // Working on a copy in m_dir makes diff name the files as given, "fixture.ini" and
        // "applied.ini", in its lines.
        QFile::copy(m_fixture, path("fixture.ini"));
        QCOMPARE(cli({"apply", "fixture.ini", "changes.yaml", "-o", "applied.ini"}).code, 0);
        const CliRun differs = cli({"diff", "fixture.ini", "applied.ini"});
        // diff exits 1 when the files differ and prints one line per differing field.
        QCOMPARE(differs.code, 1);
        QCOMPARE(QString::fromUtf8(differs.out),
                 QStringLiteral("Channel 2 TX Power: fixture.ini Low, applied.ini High\n"
                                "Beep: fixture.ini On, applied.ini Off\n"));
        // Any two of image and YAML: the fixture and its YAML form hold the same.
        QCOMPARE(cli({"decode", "fixture.ini", "-o", "fixture.yaml"}).code, 0);
        // diff takes a YAML file and an image in either order and compares what they hold.
        const CliRun same = cli({"diff", "fixture.yaml", "fixture.ini"});
        QCOMPARE(same.code, 0);
        QVERIFY(same.out.isEmpty());
    }

    // Every malformed file: exit 3, its problem named by file, line and column, nothing written
    // (an existing output stays as it was).
    void malformedFilesWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("bad syntax") << QByteArray("settings:\n  beep: [On\n")
                                    << "bad.yaml:3:1: YAML syntax error: end of sequence flow not found";
        QTest::newRow("unknown key") << QByteArray("channels:\n  2: {rx: 145.6, pwr: Low}\n")
                                     << "bad.yaml:2:18: channels.2.pwr: unknown key; allowed: name, rx, tx, "
                                        "offset_direction, offset, rx_tone, tx_tone, power, bandwidth, scan, "
                                        "busy_lockout, dtmf_signalling, ptt_id";
        QTest::newRow("wrong type") << QByteArray("channels:\n  2: {rx: 145.6, scan: [yes]}\n")
                                    << "bad.yaml:2:24: channels.2.scan: expected true or false";
        QTest::newRow("out of range") << QByteArray("fm:\n  free_tuning: 120\n")
                                      << "bad.yaml:2:16: fm.free_tuning: '120' is no frequency from 65.0 to 108.0 MHz "
                                         "with at most one decimal";
        QTest::newRow("out of band") << QByteArray("channels:\n  2: {rx: 520.0}\n")
                                     << "bad.yaml:2:11: channels.2.rx: 520.0 MHz is outside the bands (136-174 MHz, "
                                        "400-480 MHz)";
        QTest::newRow("bad name characters") << QByteArray("channels:\n  2: {rx: 145.6, name: \"a_b\"}\n")
                                             << "bad.yaml:2:24: channels.2.name: 'a_b' holds characters that are not "
                                                "allowed: a _ b (allowed: 0-9 A-Z @ > = < ; : space ?)";
        QTest::newRow("duplicate channel number")
            << QByteArray("channels:\n  2: {rx: 145.6}\n  2: {rx: 145.7}\n")
            << "bad.yaml:3:3: channels.2: channel 2 is named twice (first on line 2)";
    }

    void malformedFilesWriteNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        writeFile("bad.yaml", text);
        // Removing the previous row's output means the existence check below tests this row alone.
        QFile::remove(path("out.ini"));
        const CliRun encode = cli({"encode", "bad.yaml", "-o", "out.ini"});
        QCOMPARE(encode.code, 3);
        QCOMPARE(encode.errLines(), (QStringList{problem, "kq83-cli: encode: bad.yaml has 1 error; nothing written"}));
        QVERIFY(!QFile::exists(path("out.ini")));

        // A known existing output: a failed apply must leave its bytes untouched.
        writeFile("out.ini", "kept");
        const CliRun apply = cli({"apply", m_fixture, "bad.yaml", "-o", "out.ini"});
        QCOMPARE(apply.code, 3);
        // Only the closing summary is compared; the problem line is the one encode already
        // checked.
        QCOMPARE(apply.errLines().constLast(),
                 QStringLiteral("kq83-cli: apply: bad.yaml has 1 error; nothing written"));
        QCOMPARE(bytesOf(path("out.ini")), QByteArray("kept"));
    }

    void usageAndFileErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        // Rows use exit 2 for usage errors and 3 for files that cannot be read.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::newRow("encode without -o") << QStringList{"encode", "a.yaml"} << 2
                                           << "kq83-cli: encode needs -o; usage: kq83-cli encode FILE.yaml -o IMAGE "
                                              "(kq83-cli --help lists the commands)";
        QTest::newRow("apply with one file") << QStringList{"apply", "a.ini", "-o", "b.ini"} << 2
                                             << "kq83-cli: apply takes 2 file arguments, not 1; usage: kq83-cli apply "
                                                "IMAGE CHANGES.yaml -o OUT (kq83-cli --help lists the commands)";
        QTest::newRow("--apply for show")
            << QStringList{"show", "a.ini", "--apply", "c.yaml"} << 2
            << "kq83-cli: --apply is only for write and verify; usage: kq83-cli show FILE [--json] (kq83-cli --help "
               "lists the commands)";
        // A missing YAML file reports the system's error text, a missing image "no such file", so
        // the two rows expect different wording.
        QTest::newRow("missing YAML file") << QStringList{"encode", "missing.yaml", "-o", "x.ini"} << 3
                                           << "kq83-cli: cannot read missing.yaml: No such file or directory";
        QTest::newRow("no image to decode") << QStringList{"decode", "missing.ini"} << 3
                                            << "kq83-cli: cannot read missing.ini: no such file";
    }

    void usageAndFileErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, error);
        const CliRun run = cli(args);
        QCOMPARE(run.code, code);
        QCOMPARE(run.errLines(), QStringList{error});
    }

    // docs/kq83.schema.json is what kq83-cli schema prints (regenerate it with
    // kq83-cli schema -o docs/kq83.schema.json).
    void shippedSchemaIsTheCommandsOutput()
    {
        const CliRun schema = cli({"schema"});
        QCOMPARE(schema.code, 0);
        QCOMPARE(schema.out, bytesOf(m_schema));
    }

    // The schema accepts decoded images, raw forms included, and refuses what the reader refuses.
    void schemaChecksDecodedImages()
    {
        QStringList files;
        QCOMPARE(cli({"decode", m_default, "-o", "default.yaml"}).code, 0);
        QCOMPARE(cli({"decode", m_fixture, "-o", "fixture.yaml"}).code, 0);
        files << path("default.yaml") << path("fixture.yaml");
        // Seeds 1 to 5 give five repeatable random images built on the default image, each decoded
        // to YAML for the schema check.
        for (quint32 seed = 1; seed <= 5; ++seed) {
            const QString name = QStringLiteral("random-%1").arg(seed);
            writeImageFile(path(name + ".ini"), RandomImage(seed).make(lines(m_default)));
            QCOMPARE(cli({"decode", name + ".ini", "-o", name + ".yaml"}).code, 0);
            files << path(name + ".yaml");
        }
        const CliRun valid = validate(files);
        // Exit 2 from validateyaml.py, or a crash, is taken as python3 or its modules missing, so
        // the test skips instead of failing.
        if (valid.code == 2 || valid.code == -1)
            QSKIP("python3 with its jsonschema and yaml modules is needed to check the schema");
        // On failure the validator's output is shown as the message.
        QVERIFY2(valid.code == 0, valid.out.constData());

        // Four faults the reader refuses: an unknown power, a lowercase name, channel 200 and a
        // beep value that is neither On nor Off.
        writeFile("wrong.yaml", "channels:\n  5: {power: Huge, name: lower}\n  200: {}\nsettings: {beep: Maybe}\n");
        const CliRun wrong = validate({path("wrong.yaml")});
        QCOMPARE(wrong.code, 1);
        QStringList places;
        for (const QByteArray &line : wrong.out.split('\n')) {
            if (!line.isEmpty())
                places << QString::fromUtf8(line.split(':').value(1)).trimmed();
        }
        // Sorting makes the check independent of the order the validator reports in; channel 200
        // is reported at the level of "channels".
        places.sort();
        QCOMPARE(places, (QStringList{"channels", "channels.5.name", "channels.5.power", "settings.beep"}));
    }

    // write --apply sends the image with the changes; verify --apply checks it.
    void writeAppliesTheChangesFirst()
    {
        QProcess radio;
        radio.start(QStringLiteral(KQ83_BIN_DIR "/kq83-simradio"), {m_default});
        QVERIFY(radio.waitForStarted(5000));
        QElapsedTimer clock;
        clock.start();
        // The simulated radio prints the device path of its pseudo-terminal as its first line;
        // this waits up to five seconds for it.
        while (!radio.canReadLine() && clock.elapsed() < 5000)
            radio.waitForReadyRead(200);
        const QString device = QString::fromUtf8(radio.readLine()).trimmed();
        QVERIFY(device.startsWith(QLatin1String("/dev/")));

        writeFile("radio7.yaml", "channels: {2: {name: RADIO7}}\n");
        // The changes are applied to the fixture before sending, so the radio receives the fixture
        // with channel 2 named RADIO7.
        const CliRun write = cli({"write", "--fast", "--port", device, "--apply", "radio7.yaml", m_fixture});
        QCOMPARE(write.code, 0);
        // verify with the same --apply compares against the changed image and must match.
        QCOMPARE(cli({"verify", "--fast", "--port", device, "--apply", "radio7.yaml", m_fixture}).code, 0);
        const CliRun plain = cli({"verify", "--fast", "--port", device, m_fixture});
        // Without --apply the only difference is channel 2's name, so exit 1 with a single line.
        QCOMPARE(plain.code, 1);
        QCOMPARE(QString::fromUtf8(plain.out),
                 QStringLiteral("Channel 2 Channel Name: radio \"RADIO7\", file \"RPT\"\n"));

        // Terminate first and kill only if the radio has not exited within three seconds.
        radio.terminate();
        if (!radio.waitForFinished(3000))
            radio.kill();
    }
};

// The tests need no windows, so the event loop runs without a GUI.
QTEST_GUILESS_MAIN(TestCliYaml)
#include "tst_cliyaml.moc"
