// kq83-cli as a process: the file commands, the template search, usage, file and port errors
// with their exit codes and one line each.
#include "clirunner.h"

#include "formats/channelcsv.h"
#include "formats/imagefile.h"
#include "formats/imagejson.h"
#include "image/channelrecord.h"
#include "image/imagecodec.h"
#include "image/imagesave.h"

#include <QTemporaryDir>
#include <QtTest>

// Runs kq83-cli as a child process with the temporary folder as its working folder, and checks its
// exit code, standard output and standard error for the file commands (show, export-csv,
// import-csv), the template search order, and a table of usage, file and port failures. Each test
// builds its inputs with the image and CSV cores (lines, withBlock, writeImageFile). Where it can,
// it compares the tool's output with what those cores produce directly: decoded, imageToJson,
// exportChannels, imageForSave. m_dir is shared by every slot, so files one slot writes are still
// there for the next, and each slot uses its own file names.
class TestCliFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Image used by most slots; showTable shows that four of its channels are in use.
    const QString m_fixture = QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini");
    // A channel list whose rows partly fail to import; exitCodes also passes it where an image is
    // expected, because it holds no image lines.
    const QString m_problems = QStringLiteral(KQ83_TEST_DATA "/cli-problem-channels.csv");

    // Each run gets the temporary folder as its working folder, so relative names such as "x.ini"
    // and "RWFdefault.ini" resolve there; environment holds extra variables for that run only,
    // such as KQ83_PORTS.
    CliRun cli(const QStringList &args, const QStringList &environment = {})
    {
        return runCli(args, m_dir.path(), environment);
    }

    // Full path of a file inside the temporary folder.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Writes the bytes under the temporary folder and returns the path that writeTestFile gives
    // back.
    QString writeFile(const QString &name, const QByteArray &bytes) { return writeTestFile(path(name), bytes); }

    // The result of readImageSection is ignored, so a file that cannot be read shows up only as a
    // mismatch in the comparison that uses these lines.
    static ImageList lines(const QString &fileName)
    {
        ImageList l;
        readImageSection(fileName, l);
        return l;
    }

    // The core's own decoding of the file's image, which serves as the expected side when checking
    // what the tool prints.
    static FieldValueStore decoded(const QString &fileName)
    {
        FieldValueStore store;
        decodeImage(lines(fileName), store);
        return store;
    }

    // A template that differs from the default in a byte no field covers (channel 1, byte 12).
    QString markedTemplate(const QString &name, const QString &byte)
    {
        ImageList l = lines(QStringLiteral(KQ83_DEFAULT_IMAGE));
        // Each line has 8 characters before its data and two characters per byte, so data byte 12
        // starts at character 8 + 24 = 32; with "AA", mid(32, 2) of the first line then reads
        // "AA", which templateSearch checks.
        l[0] = l[0].left(8 + 24) + byte + l[0].mid(8 + 26);
        // The name may include a subfolder such as "t/other.ini", and that folder must exist
        // before the file is written.
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        writeImageFile(path(name), l);
        return path(name);
    }

    // The data characters of a block, or a list with a block's data replaced.
    static QString blockData(const ImageList &l, int address)
    {
        // Takes the first line whose parsed address matches and returns everything after its
        // 8-character prefix; an address that no line has gives an empty string.
        for (const QString &line : l) {
            if (parseImageLine(line).address() == address)
                return line.mid(8);
        }
        return QString();
    }
    static ImageList withBlock(ImageList l, int address, const QString &data)
    {
        // The list is taken by value, so the caller's copy is untouched; every line at that
        // address gets the new data behind its old prefix, and an address that is absent changes
        // nothing.
        for (QString &line : l) {
            if (parseImageLine(line).address() == address)
                line = line.left(8) + data;
        }
        return l;
    }

    // The default image with damage a review found: channel 1 receives and transmits on digits
    // that overflow a number (bytes 99 E9 34 12), channel 2 transmits on them.
    static ImageList damagedLines()
    {
        ImageList l = lines(QStringLiteral(KQ83_DEFAULT_IMAGE));
        // The block of channel 1.
        l = withBlock(l, 0x0010, QStringLiteral("99E9341299E93412FFFFFFFFFFFFDCFF"));
        // The block of channel 2.
        l = withBlock(l, 0x0020, QStringLiteral("0000561499E93412FFFFFFFFFFFFDFFF"));
        // The block that damagedDigitsStayChannels expects to show as channel 1's name and to keep
        // through a save.
        l = withBlock(l, 0x08D0, QStringLiteral("44414D41474544FF000000000000FFFF"));
        return l;
    }

private slots:
    void help()
    {
        // Help goes to standard output with exit code 0, unlike every row of exitCodes.
        const CliRun run = cli({"--help"});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.startsWith("Usage: kq83-cli COMMAND"));
        QVERIFY(run.out.contains("import-csv FILE CSV -o OUT"));
        QVERIFY(run.err.isEmpty());
    }

    // Each row gives the arguments, the extra environment, the exit code and a prefix of the
    // single error line. A prefix suffices because some messages end in text from the system, as
    // the "csv missing" row does after its colon.
    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString fixture = m_fixture;
        const QStringList none;

        // Usage errors: 2.
        QTest::newRow("no command") << QStringList{} << none << 2 << "kq83-cli: no command given";
        QTest::newRow("unknown command") << QStringList{"frob"} << none << 2 << "kq83-cli: unknown command 'frob'";
        // An unknown option is refused even though the command and the file are valid.
        QTest::newRow("unknown option") << QStringList{"show", "--bogus", fixture} << none << 2
                                        << "kq83-cli: unknown option --bogus";
        QTest::newRow("missing file") << QStringList{"show"} << none << 2
                                      << "kq83-cli: show takes 1 file argument, not 0";
        QTest::newRow("extra file") << QStringList{"write", "--port", "1", fixture, fixture} << none << 2
                                    << "kq83-cli: write takes 1 file argument, not 2";
        // A radio command without any --port is a usage error, found before any file is touched.
        QTest::newRow("no port") << QStringList{"read", "-o", "x.ini"} << none << 2 << "kq83-cli: read needs --port";
        QTest::newRow("port without value") << QStringList{"verify", fixture, "--port"} << none << 2
                                            << "kq83-cli: --port needs a value";
        QTest::newRow("no output") << QStringList{"import-csv", fixture, "x.csv"} << none << 2
                                   << "kq83-cli: import-csv needs -o";
        QTest::newRow("json elsewhere") << QStringList{"export-csv", fixture, "--json"} << none << 2
                                        << "kq83-cli: --json is only for show";
        // With two ports and a plain -o name, both reads would go to the same file, so the tool
        // asks for {port} in the name instead.
        QTest::newRow("several ports, one output") << QStringList{"read", "--port", "1", "--port", "2", "-o", "x.ini"}
                                                   << none << 2 << "kq83-cli: read with several ports needs {port}";
        // The same port twice is caught as a usage error before any port is opened.
        QTest::newRow("port given twice") << QStringList{"write", "--port", "/dev/a", "--port", "/dev/a", fixture}
                                          << none << 2 << "kq83-cli: port /dev/a is given twice";
        // Radio options on a file command are refused with the same message, whichever option it
        // is.
        QTest::newRow("fast for a file command") << QStringList{"show", fixture, "--fast"} << none << 2
                                                 << "kq83-cli: show does not talk to a radio";
        QTest::newRow("port for a file command") << QStringList{"show", fixture, "--port", "1"} << none << 2
                                                 << "kq83-cli: show does not talk to a radio";

        // File errors: 3.
        QTest::newRow("image missing") << QStringList{"show", "nothing.ini"} << none << 3
                                       << "kq83-cli: cannot read nothing.ini: no such file";
        // The CSV has no image lines, so it is refused as an image with code 3.
        QTest::newRow("not an image") << QStringList{"export-csv", m_problems} << none << 3
                                      << "kq83-cli: " + m_problems + " is not an image file: it holds no image lines";
        QTest::newRow("csv missing") << QStringList{"import-csv", fixture, "none.csv", "-o", "out.ini"} << none << 3
                                     << "kq83-cli: cannot read none.csv: ";
        // The fixture image passed as the CSV fails at its first line because there is no Location
        // column.
        QTest::newRow("csv not a channel list") << QStringList{"import-csv", fixture, fixture, "-o", "out.ini"} << none
                                                << 3 << "kq83-cli: " + fixture
                                                           + ": line 1: not a channel list: the header has no Location column";
        // The port does not exist, yet the code is 3 and not 4, so the template is checked before
        // the port is opened.
        QTest::newRow("template missing") << QStringList{"write", "--port", "/dev/kq83-none", fixture, "--template",
                                                         "/nonexistent/t.ini"}
                                          << none << 3 << "kq83-cli: template: cannot read /nonexistent/t.ini: no such file";
        // Likewise the output folder is checked before the missing port, so this gives code 3
        // while the "no such device" row gives 4.
        QTest::newRow("output folder missing") << QStringList{"read", "--port", "/dev/kq83-none", "-o", "/nonexistent/x.ini"}
                                               << none << 3 << "kq83-cli: cannot write /nonexistent/x.ini: the folder";
        QTest::newRow("csv output folder missing") << QStringList{"export-csv", fixture, "-o", "/nonexistent/x.csv"}
                                                   << none << 3 << "kq83-cli: cannot write /nonexistent/x.csv";

        // Port errors: 4.
        QTest::newRow("no such device") << QStringList{"read", "--port", "/dev/kq83-none", "-o", "x.ini"} << none << 4
                                        << "kq83-cli: read: port /dev/kq83-none does not exist";
        // A bare number picks a device from the colon-separated KQ83_PORTS list, counting from 1.
        // Number 3 lies beyond a list of two, and the message names it COM3.
        QTest::newRow("number beyond the list") << QStringList{"write", "--port", "3", fixture}
                                                << QStringList{"KQ83_PORTS=/dev/kq83-a:/dev/kq83-b"} << 4
                                                << "kq83-cli: no port COM3: the port list has 2 ports (/dev/kq83-a, /dev/kq83-b)";
        // Number 1 maps to /dev/kq83-a, which is absent, so the failure reported is the device's
        // and not the list's.
        QTest::newRow("number of a missing device") << QStringList{"verify", "--port", "1", fixture}
                                                    << QStringList{"KQ83_PORTS=/dev/kq83-a"} << 4
                                                    << "kq83-cli: verify: port /dev/kq83-a does not exist";
        // /dev/null exists but does not open as a serial port, so the message is the open failure
        // rather than "does not exist".
        QTest::newRow("not a serial port") << QStringList{"write", "--port", "/dev/null", fixture} << none << 4
                                           << "kq83-cli: write: cannot open port /dev/null";
    }

    void exitCodes()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, environment);
        QFETCH(int, code);
        QFETCH(QString, message);
        const CliRun run = cli(args, environment);
        QCOMPARE(run.code, code);
        // One line on standard error says what failed and where.
        QCOMPARE(run.errLines().size(), 1);
        QVERIFY2(run.errLines().first().startsWith(message), qPrintable(run.errLines().first()));
        // A failure prints nothing on standard output.
        QVERIFY(run.out.isEmpty());
        // No failing row may leave an output image in the working folder, not even a partial one.
        QVERIFY(!QFile::exists(path("out.ini")) && !QFile::exists(path("x.ini")));
    }

    void showTable()
    {
        const CliRun run = cli({"show", m_fixture});
        QCOMPARE(run.code, 0);
        const QStringList out = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        // The count line, the header, then the four channels in use; names are quoted and padded
        // into their column.
        QCOMPARE(out.mid(0, 6), (QStringList{
            "Channels: 4 of 128 in use",
            "  No   Name       RX MHz     TX MHz     Offset  RX tone  TX tone  Power   Band    Scan  Busy lock  PTT-ID  DTMF",
            "  001  \"CH 001\"   438.12500  438.12500  None    88.5     OFF      High    wide    yes   yes        BOT     no",
            "  002  \"RPT\"      145.60000  145.00000  Minus   OFF      88.5     Low     narrow  no    no         Off     yes",
            "  005  \"A B\"      446.00625  440.00000  split   D754N    D023I    Middle  wide    yes   no         Both    no",
            "  128  \"ABCDEFG\"  173.99375  174.59375  Plus    254.1    67.0     High    narrow  yes   yes        Off     no"}));
        // The settings by the window's labels and words.
        QVERIFY(out.contains("  VHF Light: Purple"));
        // A stored option byte outside the option list is printed raw with a note, not hidden or
        // replaced.
        QVERIFY(out.contains("  Light Switch: stored value 03 (no such option)"));
        QVERIFY(out.contains("  Receiver Off in FM Mode: yes"));
        QVERIFY(out.contains("Boot message: \"HELLO \""));
        QVERIFY(out.contains("Bands: A 144-148 MHz, B 430-440 MHz"));
        QVERIFY(out.contains("FM radio: current 101.7; channels: 1: 88.10, 25: 108.0"));
        QVERIFY(out.contains("DTMF: PTT-ID start \"12*#\", PTT-ID end \"\", ID code \"123\", stun code \"1A0\", "
                             "kill code \"\", group call *"));
        QVERIFY(out.contains("Auto-dial: 3: 555"));
    }

    void damagedDigitsStayChannels()
    {
        const ImageList damaged = damagedLines();
        QVERIFY(writeImageFile(path("damaged.ini"), damaged).ok);

        const CliRun show = cli({"show", path("damaged.ini")});
        QCOMPARE(show.code, 0);
        const QStringList out = QString::fromUtf8(show.out).split(QLatin1Char('\n'));
        // Both damaged channels still count as in use.
        QCOMPARE(out.value(0), QStringLiteral("Channels: 2 of 128 in use"));
        // A frequency whose digits overflow is printed as it reads, in both frequency columns, so
        // the channel stays visible instead of being dropped.
        QVERIFY2(out.value(2).startsWith(QStringLiteral("  001  \"DAMAGED\"  123.4E999  123.4E999  None")),
                 qPrintable(out.value(2)));
        QVERIFY2(out.value(3).startsWith(QStringLiteral("  002  \"\"         145.60000  123.4E999  split")),
                 qPrintable(out.value(3)));

        const CliRun json = cli({"show", "--json", path("damaged.ini")});
        QCOMPARE(json.code, 0);
        // The JSON output carries the same unreadable frequency as a string.
        QVERIFY(json.out.contains("\"123.4E999\""));

        // CSV lists both; a frequency that is no number is written as it shows, never as 0 MHz.
        const CliRun csv = cli({"export-csv", path("damaged.ini")});
        QCOMPARE(csv.code, 0);
        // CSV rows end in CR LF; the three rows are the header and the two damaged channels.
        const QStringList rows = QString::fromUtf8(csv.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3);
        QVERIFY2(rows.at(1).startsWith(QStringLiteral("1,DAMAGED,123.4E999,,0.000000,")), qPrintable(rows.at(1)));
        QVERIFY2(rows.at(2).startsWith(QStringLiteral("2,,145.600000,split,123.4E999,")), qPrintable(rows.at(2)));

        // A load-and-save (an import touching channel 7 only) keeps both records and the name.
        const QString one = writeFile("seven.csv", "Location,Frequency\n7,146.52\n");
        // Channel 7 is outside the damaged blocks, so those blocks must come through the load and
        // the save unchanged.
        QCOMPARE(cli({"import-csv", path("damaged.ini"), one, "-o", "saved.ini"}).code, 0);
        const ImageList saved = lines(path("saved.ini"));
        for (int address : {0x0010, 0x0020, 0x08D0})
            QCOMPARE(blockData(saved, address), blockData(damaged, address));
    }

    void showPrintsWhatASaveWrites()
    {
        // Codes longer than the editors hold (PTT-ID and auto-dial 18-20 digits, stun 15, ID
        // code 6), and a name and boot message with control characters.
        ImageList l = lines(QStringLiteral(KQ83_DEFAULT_IMAGE));
        l = withBlock(l, 0x0010, QStringLiteral("0025814300258143FFFFFFFFFFFFDCFF"));
        l = withBlock(l, 0x08D0, QStringLiteral("410A4209430D5CFF000000000000FFFF"));
        l = withBlock(l, 0x0848, QStringLiteral("4B0A38332020FFFF1360174040004800"));
        l = withBlock(l, 0x0D40, QStringLiteral("12345678901234567890FFFFFFFFFF14"));
        l = withBlock(l, 0x0D80, QStringLiteral("123456789012345678FFFFFFFFFFFF12"));
        l = withBlock(l, 0x0E00, QStringLiteral("0102030405060708090001020304050F"));
        l = withBlock(l, 0x0E20, QStringLiteral("1A2B3CFFFFFFFFFFFFFFFFFFFFFFFFFF"));
        QVERIFY(writeImageFile(path("long-codes.ini"), l).ok);

        // show reads the edited image directly, before any save.
        const CliRun run = cli({"show", path("long-codes.ini")});
        QCOMPARE(run.code, 0);
        const QStringList out = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        // The channel stays on one line, its name escaped.
        QCOMPARE(out.value(0), QStringLiteral("Channels: 1 of 128 in use"));
        QVERIFY2(out.value(2).startsWith(QStringLiteral("  001  \"A\\nB\\tC\\r\\\\\"  438.12500  438.12500")),
                 qPrintable(out.value(2)));
        QCOMPARE(out.value(3), QString());
        QVERIFY(out.contains(QStringLiteral("Boot message: \"K\\n83  \"")));
        // Codes as the DTMF editor holds them.
        QVERIFY(out.contains(QStringLiteral("DTMF: PTT-ID start \"1234567890123456\", PTT-ID end \"\", ID code \"1A2\", "
                                            "stun code \"1234567890\", kill code \"\", group call Off")));
        // Auto-dial entry 1 is cut to 16 digits, the same length as the PTT-ID start code above.
        QVERIFY(out.contains(QStringLiteral("Auto-dial: 1: 1234567890123456")));

        const CliRun json = cli({"show", "--json", path("long-codes.ini")});
        QVERIFY(json.out.contains("\"pttIdStart\": \"1234567890123456\""));
        QVERIFY(json.out.contains("\"idCode\": \"1A2\""));
        QVERIFY(json.out.contains("\"stunCode\": \"1234567890\""));
        QVERIFY(json.out.contains("\"autoDial\": [\"1234567890123456\""));

        // A saved copy shows exactly the same.
        QVERIFY(writeImageFile(path("long-codes-saved.ini"), imageForSave(l, lines(QStringLiteral(KQ83_DEFAULT_IMAGE)))).ok);
        QCOMPARE(cli({"show", path("long-codes-saved.ini")}).out, run.out);
        QCOMPARE(cli({"show", "--json", path("long-codes-saved.ini")}).out, json.out);
    }

    void longLinesLoadAsImageLines()
    {
        // Lines followed by their checksum or by a blank show as the 40-character lines do.
        QByteArray bytes;
        for (const QString &line : lines(m_fixture))
            bytes += line.toLatin1() + (line.size() == 40 ? "C3 \n" : "\n");
        const CliRun run = cli({"show", writeFile("long-lines.ini", bytes)});
        QCOMPARE(run.code, 0);
        // The output must match that of the unmodified fixture exactly.
        QCOMPARE(run.out, cli({"show", m_fixture}).out);
    }

    void showJson_data()
    {
        QTest::addColumn<QString>("image");
        // The shipped default image and the fixture both go through the same JSON check.
        QTest::newRow("default image") << QStringLiteral(KQ83_DEFAULT_IMAGE);
        QTest::newRow("fixture") << m_fixture;
    }

    void showJson()
    {
        QFETCH(QString, image);
        const CliRun run = cli({"show", "--json", image});
        QCOMPARE(run.code, 0);
        // The tool's JSON must equal imageToJson of the core's decoding, byte for byte.
        QCOMPARE(run.out, imageToJson(decoded(image)));
    }

    void exportCsv()
    {
        const CliRun toStdout = cli({"export-csv", m_fixture});
        QCOMPARE(toStdout.code, 0);
        // Standard output carries the CSV exactly as exportChannels renders it.
        QCOMPARE(QString::fromUtf8(toStdout.out), exportChannels(decoded(m_fixture)).text);

        const CliRun toFile = cli({"export-csv", m_fixture, "-o", "channels.csv"});
        QCOMPARE(toFile.code, 0);
        // Writing to a file moves the report to standard error, as a count of channels.
        QCOMPARE(toFile.errLines(), QStringList{"4 channels written to channels.csv"});
        QFile f(path("channels.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file holds the same bytes that went to standard output.
        QCOMPARE(f.readAll(), toStdout.out);
    }

    void importCsv()
    {
        // A single row with CR LF endings that sets a name, mode and power on location 7.
        const QString csv = writeFile("in.csv", "Location,Name,Frequency,Mode,Power\r\n7,SEVEN,145.525,NFM,Low\r\n");
        const CliRun run = cli({"import-csv", m_fixture, csv, "-o", "imported.ini"});
        QCOMPARE(run.code, 0);
        // The summary goes to standard error, one line naming the CSV.
        QCOMPARE(run.errLines(), QStringList{csv + ": 1 channel imported, 0 rows skipped, 0 changes reported"});

        // The same as importing with the core and saving as the main window does.
        FieldValueStore store = decoded(m_fixture);
        // Repeats the import in process within the fixture's own band limits, then builds the
        // saved lines against the default template; the tool's file must match them line for line.
        importChannelsFromFile(csv, store, bandLimitsOf(store));
        QCOMPARE(lines(path("imported.ini")), imageForSave(store, lines(QStringLiteral(KQ83_DEFAULT_IMAGE))));
        QCOMPARE(ChannelRecord::fromStore(decoded(path("imported.ini")), 7).name, QStringLiteral("SEVEN"));
    }

    void importWithSkippedRows()
    {
        // The fixture's bands are 144-148 and 430-440 MHz.
        const CliRun run = cli({"import-csv", m_fixture, m_problems, "-o", "partial.ini"});
        // Skipped rows give code 3 even though an image is still written.
        QCOMPARE(run.code, 3);
        const QStringList err = run.errLines();
        QVERIFY(err.contains(m_problems + ": line 9: row skipped: Frequency 520.000000 MHz is outside the bands "
                                          "(144-148 MHz, 430-440 MHz)"));
        QVERIFY(err.contains(m_problems + ": line 26: row skipped: Frequency 446.0037 MHz is outside the bands "
                                          "(144-148 MHz, 430-440 MHz)"));
        // The last error line is the summary, with the program name in front and the name of the
        // partial file at the end.
        QCOMPARE(err.last(), "kq83-cli: " + m_problems + ": 18 of 23 rows could not be imported; partial.ini holds the others");
        // The rows that could be imported are in the saved image.
        QVERIFY(QFile::exists(path("partial.ini")));
        // Location 3 is among the rows that imported, and its stored name shows that the partial
        // file holds real data.
        QCOMPARE(ChannelRecord::fromStore(decoded(path("partial.ini")), 3).name, QStringLiteral("TOO LON"));
    }

    void templateSearch()
    {
        // One row that touches only channel 1, so a template byte outside every field passes
        // through to the output.
        const QString csv = writeFile("one.csv", "Location,Frequency,Mode,Power\n1,146.52,FM,High\n");
        // Beside the program (the working folder has none): the default image, byte 12 FF.
        QCOMPARE(cli({"import-csv", m_fixture, csv, "-o", "a.ini"}).code, 0);
        // Characters 32-33 of the first line are data byte 12, the byte markedTemplate sets.
        QCOMPARE(lines(path("a.ini")).first().mid(32, 2), QStringLiteral("FF"));
        // ./RWFdefault.ini in the working folder comes first.
        markedTemplate("RWFdefault.ini", "AA");
        QCOMPARE(cli({"import-csv", m_fixture, csv, "-o", "b.ini"}).code, 0);
        QCOMPARE(lines(path("b.ini")).first().mid(32, 2), QStringLiteral("AA"));
        // --template wins over both.
        const QString other = markedTemplate("t/other.ini", "BB");
        QCOMPARE(cli({"import-csv", m_fixture, csv, "-o", "c.ini", "--template", other}).code, 0);
        QCOMPARE(lines(path("c.ini")).first().mid(32, 2), QStringLiteral("BB"));
        // Removes the working-folder template so that later runs in the same folder search as
        // before.
        QFile::remove(path("RWFdefault.ini"));
    }
};

// Only processes and files are involved, so no GUI application is created.
QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_clifiles.moc"
