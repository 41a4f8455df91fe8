// Channel lists as CSV: the text layer, export then import round trips, and the import
// report of a hand-written file with every kind of problem.
#include "formats/channelcsv.h"
#include "formats/csvtext.h"
#include "image/channelrecord.h"
#include "image/imagecodec.h"

#include <QTemporaryDir>
#include <QtTest>

// The declarations let QTest::addColumn and QFETCH carry these types as data columns.
Q_DECLARE_METATYPE(QList<QStringList>)
Q_DECLARE_METATYPE(ChannelRecord)

class TestChannelCsv : public QObject
{
    Q_OBJECT

    const BandLimits m_bands{136, 174, 400, 480};
    // Decoded once in initTestCase; tests copy it and never change it, so each one starts from the
    // default image.
    FieldValueStore m_default;

    // The default image's store with the given channels written in.
    FieldValueStore storeWith(const QList<ChannelRecord> &channels) const
    {
        // Each channel is written with the test bands over a copy of the default; a later entry
        // with the same number overwrites an earlier one.
        FieldValueStore store = m_default;
        for (const ChannelRecord &c : channels)
            c.toStore(store, m_bands);
        return store;
    }

    // Sets the ten fields taken here; pttIdMode, busyLockout and dtmfSignalling keep whatever a
    // default-constructed ChannelRecord holds.
    static ChannelRecord channel(int n, const QString &name, const QString &rx, const QString &tx, int dir,
                                 const QString &rxTone, const QString &txTone, int power, bool narrow, bool scan)
    {
        ChannelRecord c;
        c.number = n;
        c.name = name;
        c.rxFrequency = rx;
        c.txFrequency = tx;
        c.offsetDirection = dir;
        c.rxTone = rxTone;
        c.txTone = txTone;
        c.power = power;
        c.narrow = narrow;
        c.scan = scan;
        return c;
    }

    // Lists all 13 fields as text, booleans as "0" or "1", so a QCOMPARE of two lists shows
    // exactly which field differs.
    static QStringList fields(const ChannelRecord &c)
    {
        return {QString::number(c.number), c.name, c.rxFrequency, c.txFrequency, QString::number(c.offsetDirection),
                c.rxTone, c.txTone, QString::number(c.pttIdMode), QString::number(c.busyLockout),
                QString::number(c.dtmfSignalling), QString::number(c.power), QString::number(c.narrow),
                QString::number(c.scan)};
    }

private slots:
    void initTestCase()
    {
        // If the default image cannot be read, every test would compare against an empty store, so
        // the run stops here.
        ImageList lines;
        QVERIFY(readImageSection(QStringLiteral(KQ83_DEFAULT_IMAGE), lines));
        decodeImage(lines, m_default);
    }

    // ---- CSV text ----

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("cells");
        QTest::addColumn<QList<int>>("lines");
        // lines holds the 1-based physical line on which each record starts.
        QTest::newRow("LF") << "a,b\nc,d\n" << QList<QStringList>{{"a", "b"}, {"c", "d"}} << QList<int>{1, 2};
        QTest::newRow("CR LF, no last end") << "a,b\r\nc,d" << QList<QStringList>{{"a", "b"}, {"c", "d"}}
                                            << QList<int>{1, 2};
        QTest::newRow("CR alone") << "a\rb\r" << QList<QStringList>{{"a"}, {"b"}} << QList<int>{1, 2};
        QTest::newRow("blank lines skipped, counted") << "a\n\n  \r\nb\n" << QList<QStringList>{{"a"}, {"b"}}
                                                      << QList<int>{1, 4};
        // Inside quotes, a doubled quote stands for one quote, and the leading and trailing spaces
        // of " c " are kept.
        QTest::newRow("quotes") << "\"a,b\",\"say \"\"hi\"\"\",\" c \"\n"
                                << QList<QStringList>{{"a,b", "say \"hi\"", " c "}} << QList<int>{1};
        QTest::newRow("line end inside quotes") << "\"x\r\ny\",1\nz\n" << QList<QStringList>{{"x\r\ny", "1"}, {"z"}}
                                                << QList<int>{1, 3};
        QTest::newRow("unquoted cells trimmed") << " a , b \n" << QList<QStringList>{{"a", "b"}} << QList<int>{1};
        QTest::newRow("empty cells") << ",,\n" << QList<QStringList>{{"", "", ""}} << QList<int>{1};
        // The leading byte-order mark is dropped and does not become part of the first cell.
        QTest::newRow("byte-order mark") << QStringLiteral("\xFEFF" "a\n") << QList<QStringList>{{"a"}}
                                         << QList<int>{1};
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, cells);
        QFETCH(QList<int>, lines);
        const QList<CsvRecord> records = parseCsv(text);
        QCOMPARE(records.size(), cells.size());
        for (int i = 0; i < records.size(); ++i) {
            QCOMPARE(records.at(i).cells, cells.at(i));
            QCOMPARE(records.at(i).line, lines.at(i));
            QVERIFY(!records.at(i).unterminated);
        }
    }

    void unterminatedQuote()
    {
        const QList<CsvRecord> records = parseCsv(QStringLiteral("a\n\"b,\nc\n"));
        QCOMPARE(records.size(), 2);
        QVERIFY(records.at(1).unterminated);
        QCOMPARE(records.at(1).line, 2);
    }

    void fieldQuoting()
    {
        // Cells with a comma, a quote or a leading space are quoted and their quotes doubled; an
        // inner space as in "CH 1" and an empty cell are written bare.
        QCOMPARE(csvLine({"CH 1", "a,b", "say \"x\"", " lead", "", "plain"}),
                 QStringLiteral("CH 1,\"a,b\",\"say \"\"x\"\"\",\" lead\",,plain"));
        // What is written reads back the same.
        const QStringList tricky{"a,b", "q\"q", " x ", "line\nend", ""};
        // csvLine adds no line end, so CR LF is appended before parsing; the embedded newline and
        // the spaces must come back unchanged.
        QCOMPARE(parseCsv(csvLine(tricky) + QStringLiteral("\r\n")).first().cells, tricky);
    }

    // ---- Export ----

    void exportText()
    {
        const FieldValueStore store = storeWith({
            channel(1, "CH 001", "438.12500", "438.12500", 0, "88.5", "OFF", 2, false, true),
            channel(3, "RPT", "145.60000", "145.00000", 1, "D023N", "D023N", 0, true, false),
            channel(128, "A,B", "446.00625", "440.00000", 3, "OFF", "OFF", 1, false, true),
        });
        const CsvExportResult csv = exportChannels(store);
        QCOMPARE(csv.channelCount, 3);
        // 21 columns per row. Frequencies have six decimals; Duplex "-" with a 0.6 MHz Offset for
        // channel 3; "split" with the transmit frequency as Offset for 128; Skip "S" when not
        // scanned; power 0, 1, 2 as Low, Mid, High; narrow as NFM. Unused tone cells hold 88.5 and
        // 023.
        const QString expected = QStringLiteral(
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
            "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
            "1,CH 001,438.125000,,0.000000,Cross,88.5,88.5,023,NN,023,->Tone,FM,5.00,,High,,,,,\r\n"
            "3,RPT,145.600000,-,0.600000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,Low,,,,,\r\n"
            "128,\"A,B\",446.006250,split,440.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,Mid,,,,,\r\n");
        QCOMPARE(csv.text, expected);

        // The default image has no channels: count 0, and the text is the header line alone, still
        // ending in CR LF.
        QCOMPARE(exportChannels(m_default).channelCount, 0);
        QCOMPARE(exportChannels(m_default).text, expected.section(QStringLiteral("\r\n"), 0, 0) + QStringLiteral("\r\n"));
    }

    void exportToFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("channels.csv"));
        const FieldValueStore store = storeWith({channel(2, "X", "146.52000", "146.52000", 0, "OFF", "OFF", 2, false, true)});
        // Starts at -1, so the comparison shows that the count was written.
        int count = -1;
        QVERIFY(exportChannelsToFile(path, store, &count).ok);
        QCOMPARE(count, 1);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file must hold the same text exportChannels returns, read back as UTF-8.
        QCOMPARE(QString::fromUtf8(f.readAll()), exportChannels(store).text);
        // The directory "missing" does not exist in the fresh temporary folder, so writing fails;
        // the count pointer is left out here.
        QVERIFY(!exportChannelsToFile(dir.filePath(QStringLiteral("missing/x.csv")), store).ok);
    }

    // ---- Export then import ----

    void roundTrip_data()
    {
        QTest::addColumn<ChannelRecord>("c");
        QTest::addColumn<QString>("duplexOffset"); // the Duplex and Offset cells written
        QTest::addColumn<QString>("toneCells");    // Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode

        // A null tones argument makes toneCells a null QString, and roundTrip then skips the tone
        // cell check for that row.
        auto add = [](const char *name, const ChannelRecord &c, const char *duplex, const char *tones) {
            QTest::newRow(name) << c << QString::fromLatin1(duplex) << QString::fromLatin1(tones);
        };
        // A simplex frequency shared by most rows; ",0.000000" is an empty Duplex with a zero
        // Offset.
        const QString f = QStringLiteral("438.12500");
        // Tone modes.
        add("no tones", channel(1, "A", f, f, 0, "OFF", "OFF", 2, false, true), ",0.000000",
            ",88.5,88.5,023,NN,023,Tone->Tone");
        // A transmit tone alone is written as Tone, with that tone in rToneFreq.
        add("Tone", channel(2, "B", f, f, 0, "OFF", "100.0", 2, false, true), ",0.000000",
            "Tone,100.0,88.5,023,NN,023,Tone->Tone");
        // The same CTCSS tone both ways is TSQL, carried in cToneFreq, while rToneFreq keeps 88.5.
        add("TSQL", channel(3, "C", f, f, 0, "67.0", "67.0", 2, false, true), ",0.000000",
            "TSQL,88.5,67.0,023,NN,023,Tone->Tone");
        add("DTCS", channel(4, "D", f, f, 0, "D023N", "D023N", 2, false, true), ",0.000000",
            "DTCS,88.5,88.5,023,NN,023,Tone->Tone");
        add("DTCS inverted", channel(5, "E", f, f, 0, "D754I", "D754I", 2, false, true), ",0.000000",
            "DTCS,88.5,88.5,754,RR,023,Tone->Tone");
        add("DTCS mixed polarity", channel(6, "F", f, f, 0, "D065I", "D065N", 2, false, true), ",0.000000",
            "DTCS,88.5,88.5,065,NR,023,Tone->Tone");
        // Different CTCSS tones each way give Cross with "Tone->Tone": rToneFreq holds the
        // transmit tone, cToneFreq the receive tone.
        add("Tone->Tone", channel(7, "G", f, f, 0, "123.0", "88.5", 2, false, true), ",0.000000",
            "Cross,88.5,123.0,023,NN,023,Tone->Tone");
        // In CrossMode the transmit side comes before the arrow. DtcsCode carries the transmit
        // code and RxDtcsCode the receive code, here 754.
        add("Tone->DTCS", channel(8, "H", f, f, 0, "D754I", "254.1", 2, false, true), ",0.000000",
            "Cross,254.1,88.5,023,NR,754,Tone->DTCS");
        add("DTCS->Tone", channel(9, "I", f, f, 0, "67.0", "D023I", 2, false, true), ",0.000000",
            "Cross,88.5,67.0,023,RN,023,DTCS->Tone");
        add("->Tone", channel(10, "J", f, f, 0, "71.9", "OFF", 2, false, true), ",0.000000",
            "Cross,88.5,71.9,023,NN,023,->Tone");
        add("->DTCS", channel(11, "K", f, f, 0, "D131N", "OFF", 2, false, true), ",0.000000",
            "Cross,88.5,88.5,023,NN,131,->DTCS");
        add("DTCS->", channel(12, "L", f, f, 0, "OFF", "D131I", 2, false, true), ",0.000000",
            "Cross,88.5,88.5,131,RN,023,DTCS->");
        add("DTCS->DTCS", channel(13, "M", f, f, 0, "D754N", "D023I", 2, false, true), ",0.000000",
            "Cross,88.5,88.5,023,RN,754,DTCS->DTCS");
        // Duplex modes.
        add("plus", channel(20, "P", "145.60000", "146.20000", 2, "OFF", "OFF", 2, false, true), "+,0.600000", nullptr);
        add("minus", channel(21, "M", "439.97500", "434.97500", 1, "OFF", "OFF", 2, false, true), "-,5.000000", nullptr);
        // Split writes the transmit frequency itself in the Offset cell, with six decimals.
        add("split", channel(22, "S", "145.50000", "435.00625", 3, "OFF", "OFF", 2, false, true),
            "split,435.006250", nullptr);
        // A frequency on the 6.25 kHz grid must survive export and import without being snapped.
        add("6.25 kHz grid", channel(23, "T", "145.00625", "145.00625", 0, "OFF", "OFF", 2, false, true),
            ",0.000000", nullptr);
        // Power, bandwidth, scan, names.
        add("low narrow not scanned", channel(30, "LOW", f, f, 0, "OFF", "OFF", 0, true, false), ",0.000000", nullptr);
        add("medium", channel(31, "MID", f, f, 0, "OFF", "OFF", 1, false, true), ",0.000000", nullptr);
        add("high narrow", channel(32, "HIGH", f, f, 0, "OFF", "OFF", 2, true, true), ",0.000000", nullptr);
        // A seven-character name made only of punctuation must come back unchanged.
        add("full name set", channel(128, "@>=<;:?", f, f, 0, "OFF", "OFF", 2, false, true), ",0.000000", nullptr);
        add("empty name", channel(127, "", f, f, 0, "OFF", "OFF", 2, false, true), ",0.000000", nullptr);
        // Leading and trailing spaces survive only because export quotes such cells; unquoted
        // cells are trimmed on parse.
        add("spaces kept", channel(126, " A  B ", f, f, 0, "OFF", "OFF", 2, false, true), ",0.000000", nullptr);
    }

    void roundTrip()
    {
        QFETCH(ChannelRecord, c);
        QFETCH(QString, duplexOffset);
        QFETCH(QString, toneCells);
        const FieldValueStore source = storeWith({c});
        const CsvExportResult csv = exportChannels(source);
        QCOMPARE(csv.channelCount, 1);

        // The cells written.
        const QStringList row = parseCsv(csv.text).at(1).cells;
        // Columns 3 and 4 are Duplex and Offset; columns 5 to 11 are Tone through CrossMode.
        QCOMPARE(row.mid(3, 2).join(QLatin1Char(',')), duplexOffset);
        if (!toneCells.isNull())
            QCOMPARE(row.mid(5, 7).join(QLatin1Char(',')), toneCells);

        // Imported into the default image, the channel is the same, without any report.
        FieldValueStore target = m_default;
        const CsvImportReport report = importChannels(csv.text, target, m_bands);
        // On failure, the report lines are printed in the message.
        QVERIFY2(report.issues.isEmpty(), qPrintable(report.lines().join(QLatin1Char('\n'))));
        QCOMPARE(report.imported, QList<int>{c.number});
        QCOMPARE(fields(ChannelRecord::fromStore(target, c.number)), fields(c));
        // Exporting the imported store again must give exactly the same text, which covers the
        // fields fields() does not list too.
        QCOMPARE(exportChannels(target).text, csv.text);
    }

    // ---- Import ----

    void columnsInAnyOrder()
    {
        // Header names are matched regardless of case and order, and the unknown Extra column is
        // ignored. Without Duplex the channel is simplex, TSQL with cToneFreq 77.0 sets both
        // tones, Mid gives power 1, NFM gives narrow, and the missing Skip leaves it scanned. None
        // of these is reported.
        const QString csv = QStringLiteral(
            "Power,Extra,frequency,LOCATION,Name,Tone,cToneFreq,Mode\n"
            "Mid,whatever,145.525000,7,ABC,TSQL,77.0,NFM\n");
        FieldValueStore store = m_default;
        const CsvImportReport report = importChannels(csv, store, m_bands);
        QVERIFY(report.issues.isEmpty());
        QCOMPARE(fields(ChannelRecord::fromStore(store, 7)),
                 fields(channel(7, "ABC", "145.52500", "145.52500", 0, "77.0", "77.0", 1, true, true)));
    }

    void missingColumns()
    {
        FieldValueStore store = m_default;
        // 146.52 is stored as 146.52000, and the missing Name gives an empty name.
        const CsvImportReport report = importChannels(QStringLiteral("Location,Frequency\n1,146.52\n"), store, m_bands);
        // Notes about missing columns carry the header's line number; the summary line counts them
        // as changes.
        QCOMPARE(report.lines(), (QStringList{
            "line 1: no Mode column: channels are imported as FM (wide)",
            "line 1: no Power column: channels are imported at High power",
            "1 channel imported, 0 rows skipped, 2 changes reported"}));
        QCOMPARE(fields(ChannelRecord::fromStore(store, 1)),
                 fields(channel(1, "", "146.52000", "146.52000", 0, "OFF", "OFF", 2, false, true)));
    }

    void notAChannelList_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << "" << "not a channel list: the file holds no lines";
        QTest::newRow("blank lines") << "\r\n\n" << "not a channel list: the file holds no lines";
        QTest::newRow("no Location") << "\nName,Frequency\nA,146.52\n"
                                     << "line 2: not a channel list: the header has no Location column";
        QTest::newRow("no Frequency") << "Location,Name\n1,A\n"
                                      << "line 1: not a channel list: the header has no Frequency column";
    }

    void notAChannelList()
    {
        QFETCH(QString, csv);
        QFETCH(QString, error);
        // A channel already present must survive every failed import.
        FieldValueStore store = storeWith({channel(1, "KEEP", "145.50000", "145.50000", 0, "OFF", "OFF", 2, false, true)});
        const FieldValueStore before = store;
        const CsvImportReport report = importChannels(csv, store, m_bands);
        QVERIFY(!report.ok);
        QCOMPARE(report.error, error);
        QCOMPARE(report.lines(), (QStringList{error, "no channels imported"}));
        // A file that is no channel list must leave the store exactly as it was.
        QVERIFY(store == before);
    }

    void powerCells_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("power");
        QTest::addColumn<QString>("note"); // empty: nothing reported
        QTest::newRow("Low") << "Low" << 0 << "";
        QTest::newRow("mid") << "mid" << 1 << "";
        QTest::newRow("HIGH") << "HIGH" << 2 << "";
        // Watts go to the nearest level: below 1.5 W Low, below 3.5 W Mid, else High.
        QTest::newRow("0.5W") << "0.5W" << 0 << "Power \"0.5W\" imported as Low";
        QTest::newRow("1.0W") << "1.0W" << 0 << "Power \"1.0W\" imported as Low";
        QTest::newRow("1.5W") << "1.5W" << 1 << "Power \"1.5W\" imported as Mid";
        QTest::newRow("2 w") << "2 w" << 1 << "Power \"2 w\" imported as Mid";
        QTest::newRow("3.49W") << "3.49W" << 1 << "Power \"3.49W\" imported as Mid";
        QTest::newRow("3.5W") << "3.5W" << 2 << "Power \"3.5W\" imported as High";
        QTest::newRow("5.0W") << "5.0W" << 2 << "Power \"5.0W\" imported as High";
        QTest::newRow("0W") << "0W" << 0 << "Power \"0W\" imported as Low";
        // Anything else is High, as before.
        QTest::newRow("no unit") << "5" << 2 << "Power \"5\" imported as High";
        QTest::newRow("negative") << "-1W" << 2 << "Power \"-1W\" imported as High";
        QTest::newRow("empty") << "" << 2 << "Power \"\" imported as High";
    }

    void powerCells()
    {
        QFETCH(QString, cell);
        QFETCH(int, power);
        QFETCH(QString, note);
        FieldValueStore store = m_default;
        const CsvImportReport report =
            importChannels(QStringLiteral("Location,Frequency,Mode,Power\n4,145.5,FM,%1\n").arg(cell), store, m_bands);
        QCOMPARE(report.imported, QList<int>{4});
        QCOMPARE(ChannelRecord::fromStore(store, 4).power, power);
        QStringList notes;
        for (const CsvIssue &issue : report.issues)
            notes << issue.toString();
        QCOMPARE(notes, note.isEmpty() ? QStringList() : QStringList{"line 2: channel 4: " + note});
    }

    void nothingImportableChangesNothing()
    {
        FieldValueStore store = storeWith({channel(1, "KEEP", "145.50000", "145.50000", 0, "OFF", "OFF", 2, false, true)});
        const FieldValueStore before = store;
        // 600.0 MHz lies outside both bands and DV is neither FM nor NFM, so both rows are
        // skipped.
        const CsvImportReport report = importChannels(
            QStringLiteral("Location,Frequency,Mode,Power\n1,600.0,FM,High\n2,145.5,DV,High\n"), store, m_bands);
        // ok stays true because the file is a channel list; complete() is false because rows were
        // skipped.
        QVERIFY(report.ok);
        QVERIFY(report.imported.isEmpty());
        QCOMPARE(report.skippedCount(), 2);
        QVERIFY(!report.complete());
        QVERIFY(store == before);
    }

    void fileThatCannotBeRead()
    {
        FieldValueStore store = m_default;
        const CsvImportReport report = importChannelsFromFile(QStringLiteral("/nonexistent/x.csv"), store, m_bands);
        QVERIFY(!report.ok);
        // The error starts with "cannot read " and the path; only that prefix is checked.
        QVERIFY(report.error.startsWith(QLatin1String("cannot read /nonexistent/x.csv")));
        QVERIFY(store == m_default);
    }

    // A hand-written file with every kind of problem gives exactly this report.
    void problemFileReport()
    {
        QFile file(QStringLiteral(KQ83_TEST_DATA "/cli-problem-channels.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(file.readAll());
        // The file mixes CR LF and LF line ends.
        QVERIFY(csv.contains(QLatin1String("\r\n")) && csv.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));

        // Channels 8 and 17 exist before and are named by rows that are skipped.
        const ChannelRecord eight = channel(8, "EIGHT", "440.00000", "440.00000", 0, "OFF", "OFF", 0, false, false);
        const ChannelRecord seventeen = channel(17, "SEVENTE", "145.00000", "145.00000", 0, "OFF", "OFF", 1, false, true);
        FieldValueStore store = storeWith({eight, seventeen});
        const FieldValueStore before = store;
        const CsvImportReport report = importChannels(csv, store, m_bands);

        QCOMPARE(report.lines(), (QStringList{
            "line 3: channel 2: Name \"lower\" imported as \"LOWER\" (lower-case letters made upper case)",
            "line 3: channel 2: Frequency 438.123000 snapped to 438.120000 (5/6.25 kHz grid)",
            "line 4: channel 3: Name \"Too,Long-Name\" imported as \"TOO LON\" (lower-case letters made upper "
            "case, characters outside the name set replaced by spaces, cut to 7 characters)",
            "line 4: channel 3: Power \"50W\" imported as High",
            "line 5: row skipped: Location \"0\" is not a channel number 1-128",
            "line 6: row skipped: Location \"129\" is not a channel number 1-128",
            "line 7: row skipped: Location \"x\" is not a channel number 1-128",
            "line 8: row skipped: Frequency \"abc\" is not a frequency in MHz",
            "line 9: row skipped: Frequency 520.000000 MHz is outside the bands (136-174 MHz, 400-480 MHz)",
            "line 10: row skipped: rToneFreq \"88.4\" is not a CTCSS tone of the tone list",
            "line 11: row skipped: DtcsCode \"024\" is not a DCS code of the code list",
            "line 12: row skipped: DtcsPolarity \"NX\" is not two letters N or R",
            "line 13: row skipped: Tone \"TSQL-R\" is not one of \"\", \"Tone\", \"TSQL\", \"DTCS\", \"Cross\"",
            "line 14: row skipped: CrossMode \"Tone->\" is not a known cross mode",
            "line 15: row skipped: Duplex \"off\" is not one of \"\", \"+\", \"-\", \"split\"",
            "line 16: row skipped: Offset \"five\" is not a number of MHz",
            "line 17: row skipped: transmit frequency 178.000000 MHz is outside the bands (136-174 MHz, 400-480 MHz)",
            "line 18: row skipped: Mode \"AM\" is not FM or NFM",
            "line 19: channel 19: Mode \"\" imported as FM (wide)",
            "line 19: channel 19: Skip \"X\" imported as scanned",
            "line 24: channel 1: replaces the channel of line 2",
            "line 25: channel 21: Name \"Quote\"d\" imported as \"QUOTE D\" (lower-case letters made upper case, "
            "characters outside the name set replaced by spaces)",
            "line 26: channel 22: Frequency 446.0037 snapped to 446.000000 (5/6.25 kHz grid)",
            "line 27: row skipped: a quoted field has no closing quote",
            "7 channels imported, 15 rows skipped, 9 changes reported",
        }));
        QCOMPARE(report.imported, (QList<int>{1, 2, 3, 19, 20, 21, 22}));
        QCOMPARE(report.rowCount, 23);

        // The imported channels: PTT-ID, busy lock and DTMF signalling of a new channel.
        const QList<ChannelRecord> expected{
            channel(1, "AGAIN", "438.12500", "438.12500", 0, "OFF", "OFF", 2, false, true),
            channel(2, "LOWER", "438.12000", "438.12000", 0, "OFF", "OFF", 0, true, false),
            channel(3, "TOO LON", "145.60000", "145.00000", 1, "OFF", "88.5", 2, false, true),
            channel(19, "", "446.00000", "446.00000", 0, "OFF", "OFF", 2, false, true),
            channel(20, "MULTI", "446.00625", "440.00000", 3, "D754I", "OFF", 1, true, true),
            channel(21, "QUOTE D", "146.50000", "146.50000", 0, "OFF", "OFF", 2, false, true),
            channel(22, "SNAP", "446.00000", "446.00000", 0, "OFF", "OFF", 2, false, true),
        };
        QList<int> written;
        for (const ChannelRecord &c : expected) {
            QCOMPARE(fields(ChannelRecord::fromStore(store, c.number)), fields(c));
            written << c.number;
        }
        // Every other slot, channels 8 and 17 among them, is as it was.
        FieldValueStore rest = store;
        FieldValueStore restBefore = before;
        for (int n : written) {
            clearChannel(rest, n);
            clearChannel(restBefore, n);
        }
        QVERIFY(rest == restBefore);
        // Channels 8 and 17 were named by skipped rows and must keep every field.
        QCOMPARE(fields(ChannelRecord::fromStore(store, 8)), fields(eight));
        QCOMPARE(fields(ChannelRecord::fromStore(store, 17)), fields(seventeen));
    }
};

// No widgets are needed, so the tests run with a non-GUI application.
QTEST_GUILESS_MAIN(TestChannelCsv)
#include "tst_channelcsv.moc"
