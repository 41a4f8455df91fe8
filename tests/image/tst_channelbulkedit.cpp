// Setting fields on many channels on a store alone: only the fields asked for change, only
// on channels in use, each value stored as the channel editor stores it; an offset moves
// each channel's transmit frequency from its own receive frequency, and a channel whose
// result would leave the bands keeps its offset and is reported.
#include "image/channelbulkedit.h"
#include "image/channelrecord.h"

#include <QtTest>

namespace {
const BandLimits kBands{136, 174, 400, 480};

// Channels 1 to 3 in use (VHF, UHF, and VHF near the band's upper edge), channel 4 empty.
FieldValueStore fixture()
{
    FieldValueStore store;
    for (int n = 1; n <= 128; ++n)
        clearChannel(store, n);
    const QStringList frequencies{"145.60000", "438.50000", "172.00000"};
    const QStringList names{"RPT", "UHF", "ABCDEFG"};
    for (int i = 0; i < frequencies.size(); ++i) {
        ChannelRecord c = ChannelRecord::newChannel(i + 1, kBands);
        c.rxFrequency = c.txFrequency = frequencies.at(i);
        c.name = names.at(i);
        c.toStore(store, kBands);
    }
    // A flag byte no tick box shows; a change of another field keeps it.
    store.setValue(Slots::channel(2, ChNarrow), QStringLiteral("02"));
    return store;
}

// The slots that differ between two stores, as "channel:field" (field 11 is the name).
QStringList changedSlots(const FieldValueStore &before, const FieldValueStore &after)
{
    QStringList changed;
    for (int n = 1; n <= 128; ++n) {
        for (int k = 0; k <= Slots::ChannelFields; ++k) {
            const int slot = k < Slots::ChannelFields ? Slots::channel(n, k) : Slots::name(n);
            if (before[slot] != after[slot])
                changed << QStringLiteral("%1:%2").arg(n).arg(k);
        }
    }
    return changed;
}

ChannelBulkEdit::Changes offset(int direction, const char *mhz)
{
    ChannelBulkEdit::Changes changes;
    changes.offset = ChannelBulkEdit::Offset{direction, QString::fromLatin1(mhz)};
    return changes;
}
} // namespace

Q_DECLARE_METATYPE(ChannelBulkEdit::Changes)

class TestChannelBulkEdit : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheFieldsAskedFor_data()
    {
        QTest::addColumn<ChannelBulkEdit::Changes>("changes");
        QTest::addColumn<QStringList>("changed");   // slots that change, on channels 1..4 selected
        QTest::addColumn<QList<int>>("outOfBand");
        QTest::addColumn<QStringList>("transmit");  // channels 1..3 afterwards
        QTest::addColumn<QStringList>("names");

        const QStringList unmoved{"145.60000", "438.50000", "172.00000"};
        const QStringList names{"RPT", "UHF", "ABCDEFG"};
        ChannelBulkEdit::Changes power;
        power.power = 0;
        QTest::newRow("power") << power << QStringList{"1:6", "2:6", "3:6"} << QList<int>{} << unmoved << names;

        ChannelBulkEdit::Changes tones;
        tones.rxTone = QStringLiteral("D023N");
        tones.txTone = QStringLiteral("88.5");
        QTest::newRow("tones") << tones << QStringList{"1:2", "1:3", "2:2", "2:3", "3:2", "3:3"} << QList<int>{}
                               << unmoved << names;

        // Channel 2's narrow byte 02 reads as wide: asking for wide writes 00 there only.
        ChannelBulkEdit::Changes flags;
        flags.narrow = false;
        flags.scan = true;
        flags.pttIdMode = 3;
        QTest::newRow("flags and PTT-ID") << flags << QStringList{"1:4", "1:8", "2:4", "2:7", "2:8", "3:4", "3:8"}
                                          << QList<int>{} << unmoved << names;

        QTest::newRow("plus offset from each receive frequency")
            << offset(2, "0.6") << QStringList{"1:1", "1:9", "2:1", "2:9", "3:1", "3:9"} << QList<int>{}
            << QStringList{"146.20000", "439.10000", "172.60000"} << names;
        QTest::newRow("minus offset below the band")
            << offset(1, "10") << QStringList{"2:1", "2:9", "3:1", "3:9"} << QList<int>{1}
            << QStringList{"145.60000", "428.50000", "162.00000"} << names;
        QTest::newRow("plus offset past the band")
            << offset(2, "5") << QStringList{"1:1", "1:9", "2:1", "2:9"} << QList<int>{3}
            << QStringList{"150.60000", "443.50000", "172.00000"} << names;
        // Transmit already equals receive: only the direction byte would differ, and it is 0.
        QTest::newRow("no offset") << offset(0, "") << QStringList{} << QList<int>{} << unmoved << names;

        ChannelBulkEdit::Changes prefix;
        prefix.namePrefix = QStringLiteral("W");
        QTest::newRow("name prefix keeps seven characters")
            << prefix << QStringList{"1:11", "2:11", "3:11"} << QList<int>{} << unmoved
            << QStringList{"WRPT", "WUHF", "WABCDEF"};

        QTest::newRow("nothing asked") << ChannelBulkEdit::Changes() << QStringList{} << QList<int>{} << unmoved
                                       << names;
    }

    void onlyTheFieldsAskedFor()
    {
        QFETCH(ChannelBulkEdit::Changes, changes);
        QFETCH(QStringList, changed);
        QFETCH(QList<int>, outOfBand);
        QFETCH(QStringList, transmit);
        QFETCH(QStringList, names);

        const FieldValueStore before = fixture();
        FieldValueStore store = before;
        const ChannelBulkEdit::Result result = ChannelBulkEdit::apply(store, {4, 1, 2, 3}, changes, kBands);
        QCOMPARE(result.edited, (QList<int>{1, 2, 3}));
        QCOMPARE(result.outOfBand, outOfBand);
        QCOMPARE(changedSlots(before, store), changed);
        for (int n = 1; n <= 3; ++n) {
            const ChannelRecord c = ChannelRecord::fromStore(store, n);
            QCOMPARE(c.txFrequency, transmit.at(n - 1));
            QCOMPARE(c.name, names.at(n - 1));
        }
    }

    // A file may hold a receive frequency outside the bands: no offset is worked out from it
    // (the editor would start from band A's lower edge), other fields change as asked.
    void receiveFrequencyOutsideTheBands()
    {
        FieldValueStore store = fixture();
        store.setValue(Slots::channel(1, ChRxFreq), QStringLiteral("30000000"));
        const FieldValueStore before = store;
        for (int direction : {0, 1, 2}) {
            const ChannelBulkEdit::Result result = ChannelBulkEdit::apply(store, {1, 2}, offset(direction, "0.6"), kBands);
            QCOMPARE(result.outOfBand, QList<int>{1});
            QVERIFY(!changedSlots(before, store).contains(QStringLiteral("1:1")));
        }
        ChannelBulkEdit::Changes power;
        power.power = 1;
        QCOMPARE(ChannelBulkEdit::apply(store, {1}, power, kBands).outOfBand, QList<int>{});
        QCOMPARE(store.value(Slots::channel(1, ChPower)), QStringLiteral("01"));
        QCOMPARE(store.value(Slots::channel(1, ChRxFreq)), QStringLiteral("30000000"));
    }

    void offsetDirectionAsStored()
    {
        FieldValueStore store = fixture();
        ChannelBulkEdit::apply(store, {1}, offset(1, "0.6"), kBands);
        const ChannelRecord minus = ChannelRecord::fromStore(store, 1);
        QCOMPARE(minus.offsetDirection, 1);
        QCOMPARE(minus.txFrequency, QStringLiteral("145.00000"));
        // Separate keeps the transmit frequency and only says so.
        ChannelBulkEdit::apply(store, {1}, offset(3, ""), kBands);
        QCOMPARE(ChannelRecord::fromStore(store, 1).offsetDirection, 3);
        QCOMPARE(ChannelRecord::fromStore(store, 1).txFrequency, QStringLiteral("145.00000"));
        // None puts the transmit frequency back on the receive frequency.
        ChannelBulkEdit::apply(store, {1}, offset(0, ""), kBands);
        QCOMPARE(ChannelRecord::fromStore(store, 1).txFrequency, QStringLiteral("145.60000"));
    }
};

QTEST_APPLESS_MAIN(TestChannelBulkEdit)
#include "tst_channelbulkedit.moc"
