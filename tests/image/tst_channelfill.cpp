// Filling a run of channels on a store alone: frequencies stepped from the start and
// snapped to the channel grid as typed ones are, names from the pattern, the run stopping
// at channel 128 or the band edge, and every planned channel written as the editor writes one.
#include "image/channelfill.h"
#include "image/channelrecord.h"
#include "image/fieldcodec.h"

#include <QtTest>

namespace {
// Band A runs from 136 to 174 MHz and band B from 400 to 480 MHz, the same limits the record test
// reads from the default image. A start of 300 MHz therefore falls between the two bands.
const BandLimits kBands{136, 174, 400, 480};

// Every channel is cleared, so a channel counts as in use only if the test writes it, and
// channelsInUse can report nothing else.
FieldValueStore emptyStore()
{
    FieldValueStore store;
    for (int n = 1; n <= 128; ++n)
        clearChannel(store, n);
    return store;
}
} // namespace

// The Stop enum must be registered as a metatype before plan_data can use it as a QTest column
// type.
Q_DECLARE_METATYPE(ChannelFill::Stop)

class TestChannelFill : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a first channel, a count, a start in MHz and a step in kHz. The expected
    // channels are a consecutive run given by its first and last numbers, and the frequencies are
    // those of the first, second and last channel.
    void plan_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("step");
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QStringList>("frequencies"); // of the first, second and last channel
        QTest::addColumn<ChannelFill::Stop>("stop");

        // Sixteen channels from channel 20 end at channel 35. The last frequency is 446.00625 + 15
        // × 12.5 kHz = 446.19375, which is already on the 6.25 kHz grid, so nothing is snapped.
        QTest::newRow("PMR446 on the 6.25 kHz grid")
            << 20 << 16 << "446.00625" << 12.5 << QList<int>{20, 35}
            << QStringList{"446.00625", "446.01875", "446.19375"} << ChannelFill::Stop::None;
        // Ten channels are asked for, but only 125 to 128 exist, so four are planned. The last is
        // 145.5 + 3 × 25 kHz = 145.575.
        QTest::newRow("stops at channel 128")
            << 125 << 10 << "145.5" << 25.0 << QList<int>{125, 128}
            << QStringList{"145.50000", "145.52500", "145.57500"} << ChannelFill::Stop::LastChannel;
        // The third channel would be at 174.000. That counts as outside band A, just as a transmit
        // frequency of 174.00000 does in the record test, so only two channels are planned. The
        // second and last columns therefore name the same channel.
        QTest::newRow("stops at the band edge")
            << 1 << 5 << "173.95" << 25.0 << QList<int>{1, 2}
            << QStringList{"173.95000", "173.97500", "173.97500"} << ChannelFill::Stop::BandEdge;
        // Each frequency is snapped down to the higher of the 5 and 6.25 kHz grid points.
        QTest::newRow("off-grid start and step snap each channel")
            << 3 << 3 << "145.5031" << 7.0 << QList<int>{3, 5}
            << QStringList{"145.50000", "145.51000", "145.51500"} << ChannelFill::Stop::None;
        // The off-grid row above snaps each unsnapped sum: 145.5101 gives 145.510 (5 kHz grid)
        // over 145.50625 (6.25 kHz grid), and 145.5171 gives 145.515. Stepping from the snapped
        // 145.500 would give 145.50625 instead. In this row a zero step is accepted and repeats
        // the start.
        QTest::newRow("step 0 repeats the frequency")
            << 1 << 3 << "440" << 0.0 << QList<int>{1, 3}
            << QStringList{"440.00000", "440.00000", "440.00000"} << ChannelFill::Stop::None;
        // 300 MHz lies above band A and below band B, so the plan is empty and reports
        // StartOutOfBand rather than BandEdge.
        QTest::newRow("start outside the bands makes nothing")
            << 1 << 3 << "300" << 12.5 << QList<int>{} << QStringList{} << ChannelFill::Stop::StartOutOfBand;
    }

    void plan()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QString, start);
        QFETCH(double, step);
        QFETCH(QList<int>, channels);
        QFETCH(QStringList, frequencies);
        QFETCH(ChannelFill::Stop, stop);

        ChannelFill::Request request;
        request.firstChannel = first;
        request.count = count;
        request.startFrequency = start;
        request.stepKHz = step;
        // The plan is worked out from the request and the bands alone, without a store, so it can
        // be checked before anything is written.
        const ChannelFill::Plan plan = ChannelFill::plan(request, kBands);
        QCOMPARE(plan.stop, stop);
        // The frequencies column is empty in this row, so only emptiness is checked; calling
        // frequencies.at(0) would be out of range.
        if (channels.isEmpty()) {
            QVERIFY(plan.channels.isEmpty());
            return;
        }
        QList<int> expected;
        // The expected list is every number from first to last, so a plan that skipped a channel
        // in the middle fails here.
        for (int n = channels.first(); n <= channels.last(); ++n)
            expected << n;
        QCOMPARE(plan.numbers(), expected);
        QCOMPARE(plan.channels.at(0).rxFrequency, frequencies.at(0));
        // value(1, last) falls back to the last channel when the plan holds fewer than two, so a
        // one-channel plan would compare its only frequency.
        QCOMPARE(plan.channels.value(1, plan.channels.last()).rxFrequency, frequencies.at(1));
        QCOMPARE(plan.channels.last().rxFrequency, frequencies.at(2));
    }

    void namesFromThePattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("number at the end") << "PMR{n}" << 12 << "PMR12";
        QTest::newRow("number first") << "{n}A" << 3 << "3A";
        QTest::newRow("no number") << "SAME" << 4 << "SAME";
        // The number is substituted first and the cut comes after it: "LONGNAME1" keeps its first
        // seven characters, and the number is lost.
        QTest::newRow("cut to seven characters") << "LONGNAME{n}" << 1 << "LONGNAM";
        // Lower-case letters and '-' are outside the name set and are dropped, not replaced, which
        // leaves "C2".
        QTest::newRow("characters a name cannot hold dropped") << "ab-C{n}" << 2 << "C2";
        // An empty pattern yields an empty name, not the "CH nnn" default of a new channel.
        QTest::newRow("empty") << "" << 5 << "";
    }

    void namesFromThePattern()
    {
        QFETCH(QString, pattern);
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(ChannelFill::nameFromPattern(pattern, number), name);
    }

    // Every field of a filled channel is what the dialog asked for, written as the editor
    // writes a channel it creates; only the planned channels change.
    void applyWritesWholeChannels()
    {
        // Channel 11 lies inside the planned run 10 to 12, so the fill overwrites a channel that
        // is in use.
        FieldValueStore store = emptyStore();
        ChannelRecord used = ChannelRecord::newChannel(11, kBands);
        used.rxFrequency = used.txFrequency = QStringLiteral("145.00000");
        used.toStore(store, kBands);
        const FieldValueStore before = store;

        ChannelFill::Request request;
        request.firstChannel = 10;
        request.count = 3;
        request.startFrequency = QStringLiteral("446.00625");
        request.stepKHz = 12.5;
        request.namePattern = QStringLiteral("PMR{n}");
        request.rxTone = QStringLiteral("88.5");
        request.txTone = QStringLiteral("D023N");
        request.power = 0;
        request.narrow = true;
        const ChannelFill::Plan plan = ChannelFill::plan(request, kBands);
        // Only planned channels that already hold a channel are listed, which lets the caller warn
        // first. apply still overwrites channel 11.
        QCOMPARE(ChannelFill::channelsInUse(store, plan), QList<int>{11});
        ChannelFill::apply(store, plan, kBands);

        for (int i = 0; i < 3; ++i) {
            const ChannelRecord c = ChannelRecord::fromStore(store, 10 + i);
            // Names count from 1 within the run, not by channel number: channel 10 becomes PMR1,
            // and channel 11 becomes PMR2.
            QCOMPARE(c.name, QStringLiteral("PMR%1").arg(i + 1));
            QCOMPARE(c.txFrequency, c.rxFrequency);
            QCOMPARE(c.offsetDirection, 0);
            QCOMPARE(c.rxTone, QStringLiteral("88.5"));
            QCOMPARE(c.txTone, QStringLiteral("D023N"));
            QCOMPARE(c.power, 0);
            QVERIFY(c.narrow);
            QVERIFY(!c.scan);
            QCOMPARE(c.pttIdMode, 0);
        }
        // The third channel is at 446.00625 + 2 × 12.5 kHz = 446.03125.
        QCOMPARE(ChannelRecord::fromStore(store, 12).rxFrequency, QStringLiteral("446.03125"));
        // Every slot outside the three channels must keep its value. The failing slot number is
        // printed.
        for (int slot = 0; slot < Slots::Count; ++slot) {
            const bool planned = [slot] {
                for (int n = 10; n <= 12; ++n) {
                    // A channel's field slots are taken as the contiguous range from its field 0
                    // up to the next channel's field 0. Its name slot is checked on its own.
                    if (slot == Slots::name(n) || (slot >= Slots::channel(n, 0) && slot < Slots::channel(n + 1, 0)))
                        return true;
                }
                return false;
            }();
            if (!planned)
                QVERIFY2(store[slot] == before[slot], qPrintable(QString::number(slot)));
        }
    }
};

QTEST_APPLESS_MAIN(TestChannelFill)
#include "tst_channelfill.moc"
