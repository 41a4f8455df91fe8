// The YAML form of an image: decode then encode gives the bytes of a save for the default
// image, the fixture and random images; apply changes only what it names; every malformed
// input is an error that names its line, key path and what is allowed, and changes nothing.
#include "randomimages.h"

#include "formats/imagefile.h"
#include "formats/yamlimage.h"
#include "image/channelrecord.h"
#include "image/englishtexts.h"
#include "image/imagesave.h"

#include <QtTest>

using SlotValues = QMap<int, QString>;
// Registers the slot-to-value map as a metatype so it can be a QTest data column and come back
// through QFETCH; the alias keeps the template's comma out of the macro's arguments.
Q_DECLARE_METATYPE(SlotValues)

namespace {
// The store starts empty, so the result holds only what decodeImage puts into it from these lines.
FieldValueStore decoded(const ImageList &lines)
{
    FieldValueStore store;
    decodeImage(lines, store);
    return store;
}

// The slots whose values differ between two stores, with the second store's value.
SlotValues changedSlots(const FieldValueStore &before, const FieldValueStore &after)
{
    SlotValues changed;
    // Walks every slot index up to Slots::Count, so a change anywhere is caught. A slot that keeps
    // its value is left out, and an empty map means the two stores agree.
    for (int slot = 0; slot < Slots::Count; ++slot) {
        if (before.value(slot) != after.value(slot))
            changed.insert(slot, after.value(slot));
    }
    return changed;
}

// Joins the problem lines with newlines for a QVERIFY2 failure message; the second argument goes
// to problemLines as written.
QString problemsText(const YamlProblems &problems)
{
    return problemLines(problems, QStringLiteral("text")).join(QLatin1Char('\n'));
}

// Each line of a random image's data: 16 bytes of the generator.
ImageList randomBytes(const ImageList &templateLines, quint32 seed)
{
    // A fixed seed gives the same bytes on every run, so a failing row can be rerun by its name.
    QRandomGenerator rng(seed);
    ImageList image;
    for (const QString &line : templateLines) {
        QString data;
        for (int b = 0; b < 16; ++b)
            data += hexByteText(int(rng.bounded(256)));
        // Keeps the first 8 characters of each template line and puts the generated data after
        // them, so the image has exactly as many lines as the template.
        image << line.left(8) + data;
    }
    return image;
}
} // namespace

// Every test measures images against m_template. The apply tests start from m_fixture, and both
// are read once in initTestCase, before any data function uses them.
class TestYamlImage : public QObject
{
    Q_OBJECT

    ImageList m_template;
    // The fixture image from the test data. Each apply and error test changes a copy of it, never
    // this member.
    ImageList m_fixture;

    // The fixture as a save writes it, decoded. The apply results are saved bytes, so they are
    // compared with this and not with the raw fixture.
    FieldValueStore fixtureSaved() const { return decoded(imageForSave(m_fixture, m_template)); }

private slots:
    // A failing QVERIFY here stops the whole run, since every later test needs both images.
    void initTestCase()
    {
        QVERIFY(readImageSection(QStringLiteral(KQ83_DEFAULT_IMAGE), m_template));
        QVERIFY(readImageSection(QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini"), m_fixture));
        // Problems in English, as kq83-cli prints them.
        QCoreApplication::installTranslator(&englishTexts());
    }

    // Rows are the default image, the fixture, 30 random images (seeds 1–30), 10 damaged ones
    // (31–40) and 5 of random bytes (41–45). The seed ranges do not overlap, so no two random rows
    // repeat.
    void encodeOfDecodeIsTheSave_data()
    {
        QTest::addColumn<ImageList>("image");
        QTest::newRow("default image") << m_template;
        QTest::newRow("fixture") << m_fixture;
        for (quint32 seed = 1; seed <= 30; ++seed)
            QTest::addRow("random image %u", seed) << RandomImage(seed).make(m_template);
        for (quint32 seed = 31; seed <= 40; ++seed) {
            RandomImage random(seed);
            QTest::addRow("damaged random image %u", seed) << random.damaged(random.make(m_template));
        }
        for (quint32 seed = 41; seed <= 45; ++seed)
            QTest::addRow("random bytes %u", seed) << randomBytes(m_template, seed);
    }

    // The expected bytes are those of a save, not the input. imageForSave runs first, and YAML
    // written from that save and read back against the template must give exactly those lines.
    void encodeOfDecodeIsTheSave()
    {
        QFETCH(ImageList, image);
        const ImageList saved = imageForSave(image, m_template);
        const QByteArray yaml = yamlFromSavedImage(saved);
        const YamlImageResult encoded = imageFromYaml(yaml, m_template);
        // On failure, the problems found while reading the YAML are printed as the message.
        QVERIFY2(encoded.ok(), qPrintable(problemsText(encoded.problems)));
        QCOMPARE(encoded.lines, saved);
        // Applied as changes to the template (no channel, no FM memory), it gives the same bytes too.
        const YamlImageResult applied = applyYamlToImage(m_template, yaml, m_template);
        QVERIFY2(applied.ok(), qPrintable(problemsText(applied.problems)));
        QCOMPARE(applied.lines, saved);
    }

    // The random images hold what the window cannot show, so the round trip above goes
    // through every raw form and the off-grid warning.
    void randomImagesReachTheRawForms()
    {
        // The YAML of the same 30 images as the round-trip rows, joined, so each check below needs
        // only one image among them to hit its case.
        QByteArray all;
        QStringList warnings;
        for (quint32 seed = 1; seed <= 30; ++seed) {
            const QByteArray yaml = yamlFromSavedImage(imageForSave(RandomImage(seed).make(m_template), m_template));
            all += yaml;
            for (const YamlProblem &p : imageFromYaml(yaml, m_template).problems)
                warnings << p.message();
        }
        // Each of these keys must appear in its raw form in at least one image.
        for (const char *key : {"name", "rx", "tx", "rx_tone", "power", "light_switch", "a_start", "stun_code",
                                "id_code", "boot_message"})
            QVERIFY2(all.contains(QByteArray(key) + ": {raw: "), key);
        // QStringList::filter with a string matches substrings, so any message holding this text
        // counts.
        QVERIFY(warnings.filter(QStringLiteral("off the 5/6.25 kHz grid; kept as written")).size() > 0);
        // Anchored at both ends, so only a whole warning line on a channel's rx with exactly 8
        // upper-case hex digits matches.
        const QRegularExpression rawRx(
            QStringLiteral("^warning: channels\\.\\d+\\.rx: raw value [0-9A-F]{8} written as it stands$"));
        QVERIFY(warnings.filter(rawRx).size() > 0);
    }

    // Each row gives a YAML text and the slots it must change, with their new values. Slots whose
    // saved value stays the same are not listed, because changedSlots leaves them out.
    void applyChangesOnlyWhatItNames_data()
    {
        QTest::addColumn<QByteArray>("changes");
        QTest::addColumn<SlotValues>("expected");
        // The fixture's saved values, needed to know which fields of channel 2 differ from empty
        // in the emptied-channel row.
        const FieldValueStore base = fixtureSaved();
        const auto channel = [](int n, int k) { return Slots::channel(n, k); };

        QTest::newRow("a setting") << QByteArray("settings: {beep: \"Off\"}")
                                   << SlotValues{{Slots::setting(2008), "00"}};
        QTest::newRow("a DTMF code") << QByteArray("dtmf:\n  kill_code: \"99\"\n")
                                     << SlotValues{{Slots::dtmf(7011), DtmfValues::textToCounted("99")}};
        QTest::newRow("an auto-dial memory") << QByteArray("dtmf: {auto_dial: {2: \"*1#\"}}")
                                             << SlotValues{{Slots::dtmf(7003), DtmfValues::textToPacked("*1#")}};
        QTest::newRow("a channel's power") << QByteArray("channels:\n  2:\n    power: High\n")
                                           << SlotValues{{channel(2, ChPower), "02"}};
        // Channels 1, 2 and 5 are in use (2 has these values already); 3 and 4 stay empty.
        QTest::newRow("a range of channels")
            << QByteArray("channels: {\"1-5\": {power: Low, bandwidth: narrow}}")
            << SlotValues{{channel(1, ChPower), "00"}, {channel(1, ChNarrow), "01"},
                          {channel(5, ChPower), "00"}, {channel(5, ChNarrow), "01"}};
        // A channel's own key goes over its range, whatever their order.
        QTest::newRow("a range and a channel in it")
            << QByteArray("channels:\n  2: {power: High, name: R2}\n  1-5: {power: Low}\n")
            << SlotValues{{channel(1, ChPower), "00"}, {channel(2, ChPower), "02"}, {channel(5, ChPower), "00"},
                          {Slots::name(2), ChannelValues::encodeName(QStringLiteral("R2"))}};
        // Channel 2 in the fixture has rx 145.6 MHz and tx 145.0 MHz. Frequencies are stored as 8
        // digits in units of 10 Hz, so rx 145.7 gives 14570000, and tx follows to 145.1
        // (14510000), keeping the 0.6 MHz split.
        QTest::newRow("rx keeps the offset") << QByteArray("channels: {2: {rx: 145.7}}")
                                             << SlotValues{{channel(2, ChRxFreq), "14570000"},
                                                           {channel(2, ChTxFreq), "14510000"}};
        // With rx still at 145.6, an offset of 1 puts tx at 145.6 − 1 = 144.6, or 14460000. Only
        // tx changes, since the direction is already downward.
        QTest::newRow("an offset moves tx") << QByteArray("channels: {2: {offset: 1}}")
                                            << SlotValues{{channel(2, ChTxFreq), "14460000"}};
        // Channel 1 receives on 438.125 MHz: Plus with 0.6 gives tx 438.725, written 43872500, and
        // the direction slot becomes 02.
        QTest::newRow("direction and offset") << QByteArray("channels: {1: {offset_direction: Plus, offset: 0.6}}")
                                              << SlotValues{{channel(1, ChOffsetDir), "02"},
                                                            {channel(1, ChTxFreq), "43872500"}};
        // With split, tx is taken as given and not worked out from an offset.
        QTest::newRow("tx set apart") << QByteArray("channels: {1: {offset_direction: split, tx: 431.0}}")
                                      << SlotValues{{channel(1, ChOffsetDir), "03"},
                                                    {channel(1, ChTxFreq), "43100000"}};
        // A new channel as the editor makes one, with the values named.
        QTest::newRow("a new channel")
            << QByteArray("channels: {3: {rx: 145.5, name: NEW}}")
            << SlotValues{{channel(3, ChRxFreq), "14550000"}, {channel(3, ChTxFreq), "14550000"},
                          {channel(3, ChDtmfSend), "00"}, {channel(3, ChBusyLock), "00"}, {channel(3, ChPower), "02"},
                          {channel(3, ChNarrow), "00"}, {channel(3, ChScan), "00"}, {channel(3, ChDtmfSignal), "00"},
                          {Slots::name(3), ChannelValues::encodeName(QStringLiteral("NEW"))}};
        // Only channel 2's fields that differ from their empty value can change, so those make up
        // the expected map.
        SlotValues emptied;
        for (int k = 0; k < Slots::ChannelFields; ++k) {
            if (base.value(channel(2, k)) != ChannelValues::emptyFieldValue(k))
                emptied.insert(channel(2, k), ChannelValues::emptyFieldValue(k));
        }
        // The name slot is always listed, with the fixed text an emptied name takes.
        emptied.insert(Slots::name(2), QStringLiteral("000000000000FF"));
        QTest::newRow("a channel emptied") << QByteArray("channels: {2: null}") << emptied;
        // FM memories are numbered from 1 in the YAML and from 0 in the slots, so memory 2 is
        // Slots::fm(1). 99.9 MHz is stored as 0999.
        QTest::newRow("an FM memory") << QByteArray("fm:\n  channels:\n    2: 99.9\n")
                                      << SlotValues{{Slots::fm(1), "0999"}};
        QTest::newRow("an FM memory emptied") << QByteArray("fm: {channels: {1: null}}")
                                              << SlotValues{{Slots::fm(0), "0000"}};
        QTest::newRow("boot message") << QByteArray("boot_message: HI")
                                      << SlotValues{{Slots::bootBand(3000), BootBandValues::encodeBootMessage("HI")}};
        // 150 MHz is stored as 1500.
        QTest::newRow("a band limit") << QByteArray("bands: {a_end: 150}")
                                      << SlotValues{{Slots::bootBand(3002), "1500"}};
        QTest::newRow("a raw value") << QByteArray("channels: {1: {power: {raw: 3}}}")
                                     << SlotValues{{channel(1, ChPower), "03"}};
        // field_6003 is the slot PassThroughBase + 3. The value 18 is written as 12, two hex
        // digits (0x12 = 18).
        QTest::newRow("a pass-through field") << QByteArray("pass_through: {field_6003: 18}")
                                              << SlotValues{{Slots::PassThroughBase + 3, "12"}};
        // A comment alone, or sections with no body, must change nothing at all.
        QTest::newRow("nothing") << QByteArray("# no changes\n") << SlotValues{};
        QTest::newRow("an empty section") << QByteArray("settings:\nchannels:\n") << SlotValues{};
    }

    // Applies the changes to the fixture and compares the decoded result with the fixture's save,
    // so only the named slots may differ.
    void applyChangesOnlyWhatItNames()
    {
        QFETCH(QByteArray, changes);
        QFETCH(SlotValues, expected);
        const YamlImageResult result = applyYamlToImage(m_fixture, changes, m_template);
        QVERIFY2(result.ok(), qPrintable(problemsText(result.problems)));
        QCOMPARE(changedSlots(fixtureSaved(), decoded(result.lines)), expected);
    }

    // Each row gives the text, the 1-based line and column where the error is reported, and the
    // English message, which comes from the translator installed in initTestCase.
    void errorsNameTheLineAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad syntax") << QByteArray("channels:\n  1: {rx: 145.5\n  2: {}\n") << 3 << 4
                                    << "YAML syntax error: end of map flow not found";
        QTest::newRow("second document") << QByteArray("settings: {}\n---\nbands: {}\n") << 3 << 1
                                         << "a second YAML document: the file holds one only";
        QTest::newRow("no mapping")
            << QByteArray("- 1\n") << 1 << 1
            << "expected a mapping with the keys bands, channels, settings, boot_message, dtmf, fm, pass_through";
        QTest::newRow("unknown section") << QByteArray("setings:\n  beep: On\n") << 1 << 1
                                         << "setings: unknown key; allowed: bands, channels, settings, boot_message, "
                                            "dtmf, fm, pass_through";
        QTest::newRow("unknown channel key")
            << QByteArray("channels:\n  5:\n    pwr: Low\n") << 3 << 5
            << "channels.5.pwr: unknown key; allowed: name, rx, tx, offset_direction, offset, rx_tone, tx_tone, power, "
               "bandwidth, scan, busy_lockout, dtmf_signalling, ptt_id";
        QTest::newRow("word that is no option") << QByteArray("channels:\n  5:\n    power: Huge\n") << 3 << 12
                                                << "channels.5.power: 'Huge' is not one of Low, Middle, High";
        QTest::newRow("setting that is no option")
            << QByteArray("settings:\n  vhf_light: Pink\n") << 2 << 14
            << "settings.vhf_light: 'Pink' is not one of Off, Orange, Blue, Purple";
        QTest::newRow("wrong type") << QByteArray("settings:\n  beep: [On]\n") << 2 << 9
                                    << "settings.beep: expected one of Off, On";
        QTest::newRow("section of a wrong type") << QByteArray("channels: 5\n") << 1 << 11
                                                 << "channels: expected a mapping of keys";
        QTest::newRow("out of range") << QByteArray("bands:\n  a_start: 1000\n") << 2 << 12
                                      << "bands.a_start: '1000' is no whole number of MHz from 0 to 999";
        QTest::newRow("band starting above its end") << QByteArray("bands:\n  a_start: 150\n  a_end: 148\n") << 2 << 12
                                                     << "bands.a_start: 150 is above a_end 148";
        QTest::newRow("out of band") << QByteArray("channels:\n  2:\n    rx: 520.0\n") << 3 << 9
                                     << "channels.2.rx: 520.0 MHz is outside the bands (144-148 MHz, 430-440 MHz)";
        QTest::newRow("no frequency") << QByteArray("channels:\n  2:\n    tx: 145.6000001\n") << 3 << 9
                                      << "channels.2.tx: '145.6000001' is no frequency in MHz (up to 3 digits before "
                                         "the point and 5 after it)";
        QTest::newRow("bad name characters")
            << QByteArray("channels:\n  2:\n    name: rpt-1\n") << 3 << 11
            << "channels.2.name: 'rpt-1' holds characters that are not allowed: r p t - (allowed: 0-9 A-Z @ > = < ; : "
               "space ?)";
        QTest::newRow("name too long") << QByteArray("channels: {2: {name: ABCDEFGH}}") << 1 << 22
                                       << "channels.2.name: 'ABCDEFGH' is longer than 7 characters";
        // Both keys read as channel 2, so duplicates are found by channel number, not by the key's
        // text. The error points at the second key.
        QTest::newRow("duplicate channel number")
            << QByteArray("channels:\n  2:\n    power: Low\n  02:\n    power: High\n") << 4 << 3
            << "channels.02: channel 2 is named twice (first on line 2)";
        // The first channel the two ranges share is 3, and that is the one named.
        QTest::newRow("channel in two ranges") << QByteArray("channels:\n  1-5: {scan: true}\n  3-4: {scan: false}\n")
                                               << 3 << 3 << "channels.3-4: channel 3 is named twice (first on line 2)";
        QTest::newRow("no channel number") << QByteArray("channels:\n  129: {scan: true}\n") << 2 << 3
                                           << "channels.129: '129' is no channel number: write a number from 1 to 128 "
                                              "or a range such as 10-20";
        QTest::newRow("duplicate key") << QByteArray("settings:\n  beep: \"On\"\n  beep: \"Off\"\n") << 3 << 3
                                       << "settings.beep: key given twice (first on line 2)";
        QTest::newRow("empty channel without rx") << QByteArray("channels:\n  3:\n    power: Low\n") << 2 << 3
                                                  << "channels.3: channel 3 is empty: a new channel needs rx";
        // From rx 145.6 an offset of 0.6 leads to 145.0, not to the tx 145.1 given, so the two
        // conflict. The error falls on the offset line.
        QTest::newRow("offset against tx") << QByteArray("channels:\n  2:\n    tx: 145.1\n    offset: 0.6\n") << 4 << 13
                                           << "channels.2.offset: offset 0.6 MHz does not lead from rx 145.60000 to tx "
                                              "145.10000";
        QTest::newRow("offset off the window's steps")
            << QByteArray("channels:\n  2:\n    offset: 0.123\n") << 3 << 13
            << "channels.2.offset: offset 0.123 MHz is not on the window's 0.05 MHz steps (the window would make it "
               "0.100)";
        // An error inside a range names the first channel it fails for, here channel 1.
        QTest::newRow("range names the channel") << QByteArray("channels:\n  1-2:\n    offset: 0.5\n") << 3 << 13
                                                 << "channels.1-2.offset: Channel 1: an offset goes with "
                                                    "offset_direction Plus or Minus";
        QTest::newRow("tone") << QByteArray("channels:\n  2:\n    rx_tone: 88.6\n") << 3 << 14
                              << "channels.2.rx_tone: '88.6' is no tone: write off, a CTCSS tone such as 88.5 or a DCS "
                                 "code such as D023N or D023I";
        QTest::newRow("malformed raw value") << QByteArray("channels:\n  2:\n    rx: {raw: 123}\n") << 3 << 15
                                             << "channels.2.rx: raw value '123' is not 8 hex digits";
        QTest::newRow("FM out of range") << QByteArray("fm:\n  channels:\n    3: 120.0\n") << 3 << 8
                                         << "fm.channels.3: '120.0' is no frequency from 65.0 to 108.0 MHz with at "
                                            "most one decimal";
        QTest::newRow("FM memory number") << QByteArray("fm:\n  channels:\n    26: 90.0\n") << 3 << 5
                                          << "fm.channels.26: '26' is no number from 1 to 25";
        QTest::newRow("DTMF character")
            << QByteArray("dtmf:\n  id_code: 12A\n") << 2 << 12
            << "dtmf.id_code: '12A' holds characters that are not allowed: A (allowed: 0-9)";
        QTest::newRow("boot message")
            << QByteArray("boot_message: \"A B\"\n") << 1 << 15
            << "boot_message: 'A B' holds characters that are not allowed: space (allowed: 0-9 A-Z a-z ! @ # $ % ^ & * "
               "( ) - _ + / . , < >)";
    }

    // The file must fail to apply, give back no lines (so nothing is changed), and report exactly
    // one error. Warnings are left out of the comparison.
    void errorsNameTheLineAndChangeNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, message);
        const YamlImageResult result = applyYamlToImage(m_fixture, text, m_template);
        QVERIFY(!result.ok());
        QVERIFY(result.lines.isEmpty());
        QStringList errors;
        for (const YamlProblem &p : result.problems) {
            if (!p.warning)
                errors << QStringLiteral("%1:%2: %3").arg(p.line).arg(p.column).arg(p.message());
        }
        QCOMPARE(errors, QStringList{QStringLiteral("%1:%2: %3").arg(line).arg(column).arg(message)});
    }

    // A value the window would snap is kept with a warning; a raw value is written as it stands.
    void warningsKeepTheValue()
    {
        // The channel 2 rx of 145.603 is off the grid, and the channel 1 power is raw 3. Both are
        // kept, each with its own warning, and the apply still succeeds.
        const YamlImageResult result =
            applyYamlToImage(m_fixture, "channels:\n  2:\n    rx: 145.603\n  1:\n    power: {raw: 3}\n", m_template);
        QVERIFY(result.ok());
        QStringList messages;
        for (const YamlProblem &p : result.problems)
            messages << QStringLiteral("%1:%2: %3").arg(p.line).arg(p.column).arg(p.message());
        // message() already starts with warning: here, so each line reads line:column, then the
        // warning text.
        QCOMPARE(messages, (QStringList{
            "3:9: warning: channels.2.rx: 145.603 MHz is off the 5/6.25 kHz grid; kept as written",
            "5:18: warning: channels.1.power: raw value 3 written as it stands",
        }));
        const FieldValueStore store = decoded(result.lines);
        QCOMPARE(store.value(Slots::channel(2, ChRxFreq)), QStringLiteral("14560300"));
        // tx moves with rx and keeps channel 2's 0.6 MHz split: 145.603 − 0.6 = 145.003.
        QCOMPARE(store.value(Slots::channel(2, ChTxFreq)), QStringLiteral("14500300"));
        QCOMPARE(store.value(Slots::channel(1, ChPower)), QStringLiteral("03"));
    }

    // A short file is a whole image: its channels as the editor makes them, the rest empty or
    // as a save of the template has it.
    void encodeTakesTheRestFromTheTemplate()
    {
        // imageFromYaml builds a whole image, unlike applyYamlToImage, which changes a given one;
        // this file names only channel 7.
        const YamlImageResult result = imageFromYaml("channels:\n  7:\n    rx: 145.5\n", m_template);
        QVERIFY(result.ok());
        const FieldValueStore store = decoded(result.lines);
        const FieldValueStore templ = decoded(m_template);
        const ChannelRecord seven = ChannelRecord::fromStore(store, 7);
        QCOMPARE(seven.rxFrequency, QStringLiteral("145.50000"));
        QCOMPARE(seven.txFrequency, QStringLiteral("145.50000"));
        // A name that is not given becomes CH followed by the three-digit channel number, and
        // power 2 as for any new channel.
        QCOMPARE(seven.name, QStringLiteral("CH 007"));
        QCOMPARE(seven.power, 2);
        // Checks all 128 channels: only channel 7 is in use.
        for (int n = 1; n <= 128; ++n)
            QCOMPARE(ChannelRecord::fromStore(store, n).isEmpty(), n != 7);
        // Settings 2000 to 2032 must match the decoded template itself.
        for (int id = 2000; id <= 2032; ++id)
            QCOMPARE(store.value(Slots::setting(id)), templ.value(Slots::setting(id)));
    }
};

QTEST_GUILESS_MAIN(TestYamlImage)
#include "tst_yamlimage.moc"
