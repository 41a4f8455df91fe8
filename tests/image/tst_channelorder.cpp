// Channel moves, sorts and the clipboard format on a store alone: every channel keeps its
// eleven fields and its name together, pastes validate like a CSV import and stop at 128.
#include "formats/channelclipboard.h"
#include "image/channelorder.h"
#include "image/channelrecord.h"

#include <QtTest>

namespace {
const BandLimits kBands{136, 174, 400, 480};

// A store whose channels 1..count are filled: channel n at 140 + n MHz named "CH<n>",
// with a power of n % 3 so every field tells the channels apart.
FieldValueStore filledStore(int count, int firstFrequency = 140)
{
    FieldValueStore store;
    // Channels past count stay cleared. With a count of 0 this gives the empty paste and sort
    // targets used below.
    for (int n = 1; n <= 128; ++n)
        clearChannel(store, n);
    for (int n = 1; n <= count; ++n) {
        ChannelRecord c = ChannelRecord::newChannel(n, kBands);
        c.rxFrequency = c.txFrequency = QStringLiteral("%1.00000").arg(firstFrequency + n);
        c.name = QStringLiteral("CH%1").arg(n);
        c.power = n % 3;
        c.toStore(store, kBands);
    }
    return store;
}

// The channel's twelve value strings.
QStringList slotsOf(const FieldValueStore &store, int n)
{
    // These are the eleven field values followed by the name. Comparing them compares everything
    // stored for a channel, including fields no CSV column carries.
    QStringList values;
    for (int k = 0; k < Slots::ChannelFields; ++k)
        values << store.value(Slots::channel(n, k));
    values << store.value(Slots::name(n));
    return values;
}

// The order of channels 1..count by the original channel each now holds (0: empty).
QList<int> orderOf(const FieldValueStore &moved, const FieldValueStore &original, int count)
{
    // Each position is matched to the first original channel whose twelve strings equal its own.
    // Every filled channel has a different frequency, so a match is unique.
    QList<int> order;
    for (int n = 1; n <= count; ++n) {
        int from = 0;
        for (int m = 1; m <= 128 && from == 0; ++m) {
            // Empty originals are excluded, so a position left empty reports 0 instead of matching
            // an empty channel.
            if (slotsOf(moved, n) == slotsOf(original, m) && !ChannelRecord::fromStore(original, m).isEmpty())
                from = m;
        }
        order << from;
    }
    return order;
}
} // namespace

class TestChannelOrder : public QObject
{
    Q_OBJECT

private slots:
    // With "by", the argument is the step passed to moveBy. With "to", it is the position passed
    // to moveTo. The order column names the original channel now at positions 1 to 6, and the
    // result column lists the moved channels' new numbers.
    void moves_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("result");
        // Channel 3 trades places with channel 2 and ends up at 2.
        QTest::newRow("up one") << "by" << QList<int>{3} << -1 << QList<int>{1, 3, 2, 4, 5, 6} << QList<int>{2};
        // The block 2 and 3 moves above channel 1, and channel 5 moves above channel 4. This gives
        // the order 2, 3, 1, 5, 4, 6, with the moved channels now at 1, 2 and 4.
        QTest::newRow("up a block and a single") << "by" << QList<int>{2, 3, 5} << -1
                                                 << QList<int>{2, 3, 1, 5, 4, 6} << QList<int>{1, 2, 4};
        // Channel 4 could move up but stays as well. When channel 1 is selected and already at the
        // top, the whole selection keeps its place and reports its old numbers.
        QTest::newRow("up at the top stays") << "by" << QList<int>{1, 4} << -1
                                             << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 4};
        // The block 4 and 5 moves below channel 6, which moves up to position 4.
        QTest::newRow("down a block") << "by" << QList<int>{4, 5} << 1 << QList<int>{1, 2, 3, 6, 4, 5}
                                      << QList<int>{5, 6};
        // Channel 128 cannot move down. Channels 1 to 6 are untouched, and 128 is reported as is.
        QTest::newRow("down at the bottom stays") << "by" << QList<int>{128} << 1
                                                  << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{128};
        // Channels 4 and 6 are dropped in front of channel 1, keeping their relative order. The
        // channels that were in front of them shift down.
        QTest::newRow("drop before the first") << "to" << QList<int>{4, 6} << 1
                                               << QList<int>{4, 6, 1, 2, 3, 5} << QList<int>{1, 2};
        // Channels 1 and 2 are dropped in front of what was channel 5. Once they are taken out,
        // channels 3 and 4 move up, so the moved pair lands at 3 and 4.
        QTest::newRow("drop in the middle") << "to" << QList<int>{1, 2} << 5 << QList<int>{3, 4, 1, 2, 5, 6}
                                            << QList<int>{3, 4};
        // Position 129 means after the last channel. Channel 1 goes to 128, channels 2 to 6 shift
        // up by one, and position 6 is left empty.
        QTest::newRow("drop after the last") << "to" << QList<int>{1} << 129 << QList<int>{2, 3, 4, 5, 6, 0}
                                             << QList<int>{128};
    }

    void moves()
    {
        QFETCH(QString, how);
        QFETCH(QList<int>, channels);
        QFETCH(int, argument);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, result);
        const FieldValueStore original = filledStore(6);
        FieldValueStore store = original;
        const QList<int> moved = how == QLatin1String("by") ? ChannelOrder::moveBy(store, channels, argument)
                                                            : ChannelOrder::moveTo(store, channels, argument);
        QCOMPARE(moved, result);
        QCOMPARE(orderOf(store, original, 6), order);
        // orderOf looks only at positions 1 to 6, so channel 1's arrival at 128 is checked slot by
        // slot here.
        if (how == QLatin1String("to") && argument == 129)
            QCOMPARE(slotsOf(store, 128), slotsOf(original, 1));
    }

    void sorts()
    {
        // Frequencies out of order, one empty channel among them, two equal frequencies.
        FieldValueStore store = filledStore(0);
        // Channel 2 stays empty, and two channels share 145.5 MHz so their order after sorting is
        // checked as well.
        const QList<QPair<QString, QString>> channels = {
            {"446.00625", "ZULU"}, {"", ""}, {"145.50000", "ALPHA"}, {"145.50000", "BRAVO"}, {"433.50000", "ECHO"}};
        for (int i = 0; i < channels.size(); ++i) {
            if (channels[i].first.isEmpty())
                continue;
            ChannelRecord c = ChannelRecord::newChannel(i + 1, kBands);
            c.rxFrequency = c.txFrequency = channels[i].first;
            c.name = channels[i].second;
            c.toStore(store, kBands);
        }
        const auto names = [&](const FieldValueStore &s) {
            QStringList out;
            for (int n = 1; n <= 5; ++n)
                out << ChannelRecord::fromStore(s, n).name;
            return out;
        };
        FieldValueStore byFrequency = store;
        // The empty channel sorts last. The two 145.5 channels come out ALPHA then BRAVO, which
        // here is both their earlier order and their name order.
        QVERIFY(ChannelOrder::sort(byFrequency, {1, 2, 3, 4, 5}, ChannelOrder::SortKey::ReceiveFrequency));
        QCOMPARE(names(byFrequency), (QStringList{"ALPHA", "BRAVO", "ECHO", "ZULU", ""}));
        FieldValueStore byName = store;
        // Only channels 1, 3 and 5 take part, and their names are sorted into those same
        // positions. Channel 2 (empty) and channel 4 (BRAVO) keep their places.
        QVERIFY(ChannelOrder::sort(byName, {1, 3, 5}, ChannelOrder::SortKey::Name));
        QCOMPARE(names(byName), (QStringList{"ALPHA", "", "ECHO", "BRAVO", "ZULU"}));
        // Sorting what is sorted changes nothing.
        QVERIFY(!ChannelOrder::sort(byFrequency, {1, 2, 3, 4, 5}, ChannelOrder::SortKey::ReceiveFrequency));
    }

    void copyAndPasteOwnDataExactly()
    {
        FieldValueStore source = filledStore(4);
        // A field the CSV columns do not carry (busy lockout) must survive the round trip.
        source.setValue(Slots::channel(2, ChBusyLock), QStringLiteral("01"));
        // Channels 2 to 4 are copied in the application's own format. Pasted at 10, they fill 10
        // to 12 in the same order.
        const QByteArray data = ChannelClipboard::data(source, {2, 3, 4});
        FieldValueStore target = filledStore(0);
        const ChannelClipboard::PasteResult result = ChannelClipboard::pasteData(data, target, 10, kBands);
        QVERIFY(result.report.ok);
        QCOMPARE(result.report.imported, (QList<int>{10, 11, 12}));
        // cutOff counts copied channels that would land past 128.
        QCOMPARE(result.cutOff, 0);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(slotsOf(target, 10 + i), slotsOf(source, 2 + i));
    }

    void pasteStopsAtTheLastChannel()
    {
        const FieldValueStore source = filledStore(5);
        FieldValueStore target = filledStore(0);
        const ChannelClipboard::PasteResult own = ChannelClipboard::pasteData(ChannelClipboard::data(source, {1, 2, 3, 4, 5}), target, 126, kBands);
        QCOMPARE(own.report.imported, (QList<int>{126, 127, 128}));
        // Five channels pasted from 126 fill 126 to 128, and two are cut off.
        QCOMPARE(own.cutOff, 2);
        FieldValueStore viaText = filledStore(0);
        // The CSV text path also stops at 128. Pasting from 127 takes only the first two rows, so
        // channel 128 receives the second copied channel, CH2.
        const ChannelClipboard::PasteResult text = ChannelClipboard::pasteText(ChannelClipboard::csvText(source, {1, 2, 3, 4, 5}), viaText, 127, kBands);
        QCOMPARE(text.report.imported, (QList<int>{127, 128}));
        QCOMPARE(text.cutOff, 3);
        QCOMPARE(ChannelRecord::fromStore(viaText, 128).name, QStringLiteral("CH2"));
    }

    void pastedText_data()
    {
        QTest::addColumn<QString>("text");
        // Channels 21 and 22 hold OLD21 and OLD22 before each paste starts at channel 20, so a row
        // that lands or is skipped there shows in the names.
        QTest::addColumn<QStringList>("names");    // names of channels 20, 21, 22 afterwards (22 held OLD22)
        QTest::addColumn<QList<int>>("skippedLines");
        // The Location values 7 and 3 do not choose the channels: the rows fill 20 and 21 in text
        // order, and 22 keeps OLD22.
        QTest::newRow("CSV with Location, pasted in order")
            << "Location,Name,Frequency,Duplex,Offset\r\n7,A1,145.5,,0\r\n3,B2,146.0,,0\r\n"
            << QStringList{"A1", "B2", "OLD22"} << QList<int>{};
        // The tab inside the quoted field does not split it, and the name reads back as "B 2".
        QTest::newRow("spreadsheet tabs without Location")
            << "Name\tFrequency\tDuplex\tOffset\nA1\t145.500000\t+\t0.6\n\"B\t2\"\t446.00625\t\t\n"
            << QStringList{"A1", "B 2", "OLD22"} << QList<int>{};
        // The first line starts with a number rather than a column title, so it is read as data in
        // the column order of the export.
        QTest::newRow("tabs without a header take the export's columns")
            << "1\tX1\t145.500000\t\t0.000000\n2\tX2\t145.600000\t\t0.000000\n"
            << QStringList{"X1", "X2", "OLD22"} << QList<int>{};
        QTest::newRow("a row out of band is skipped and keeps its place")
            << "Name,Frequency\nA1,145.5\nBAD,300.0\nC3,146.0\n" << QStringList{"A1", "OLD21", "C3"} << QList<int>{3};
        QTest::newRow("an open quote ends the text as a skipped row")
            << "Name,Frequency\nA1,145.5\n\"B2,146\n" << QStringList{"A1", "OLD21", "OLD22"} << QList<int>{3};
    }

    void pastedText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, skippedLines);
        FieldValueStore store = filledStore(0);
        ChannelRecord old = ChannelRecord::newChannel(21, kBands);
        old.name = QStringLiteral("OLD21");
        old.toStore(store, kBands);
        // One record is renumbered, renamed and stored again to fill channel 22 as well.
        old.number = 22;
        old.name = QStringLiteral("OLD22");
        old.toStore(store, kBands);
        const ChannelClipboard::PasteResult result = ChannelClipboard::pasteText(text, store, 20, kBands);
        QVERIFY2(result.report.ok, qPrintable(result.report.error));
        QStringList shown;
        for (int n = 20; n <= 22; ++n)
            shown << ChannelRecord::fromStore(store, n).name;
        QCOMPARE(shown, names);
        QList<int> skipped;
        // Only issues marked as skipped are compared, so warnings that keep a row are ignored
        // here.
        for (const CsvIssue &issue : result.report.issues) {
            if (issue.skipped)
                skipped << issue.line;
        }
        QCOMPARE(skipped, skippedLines);
    }

    void malformedOwnDataChangesNothing()
    {
        const FieldValueStore original = filledStore(3);
        FieldValueStore store = original;
        QVERIFY(!ChannelClipboard::pasteData("something else\n", store, 1, kBands).report.ok);
        // A header line of 16 characters and a malformed row come first, followed by the copied
        // data of channel 3 with its first 16 bytes cut off.
        const QByteArray bad = "KQ83 channels 1\nFFFFFFFF,ZZ\n" + ChannelClipboard::data(original, {3}).mid(16);
        const ChannelClipboard::PasteResult result = ChannelClipboard::pasteData(bad, store, 1, kBands);
        QVERIFY(result.report.ok);
        // The malformed row is skipped but keeps its place. Channel 1 stays as it was, and channel
        // 3's data arrives on channel 2.
        QCOMPARE(result.report.skippedCount(), 1);
        QCOMPARE(slotsOf(store, 1), slotsOf(original, 1));
        QCOMPARE(slotsOf(store, 2), slotsOf(original, 3));
    }
};

QTEST_GUILESS_MAIN(TestChannelOrder)
#include "tst_channelorder.moc"
