// Band test, step grid, offsets and transmit frequencies; the tone list.
#include "image/frequencyrules.h"
#include "image/tonelists.h"

#include <QtTest>

namespace {
// Two bands, 136 to 174 and 400 to 480. The rows show rejected input falling back to the first
// band's lower edge, 136.
const BandLimits kBands{136, 174, 400, 480};
}

class TestFrequencyRules : public QObject
{
    Q_OBJECT

private slots:
    void frequencyValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        // Values are eight digits without the point. A band's upper edge lies outside it
        // (174.00000 falls back, 173.99375 stays). Text between or beyond the bands, or not a
        // number, gives 13600000, and exponent text is read as a number (1.45e2 = 145).
        QTest::newRow("in band A") << "145.12500" << "14512500";
        QTest::newRow("short text") << "438.125" << "43812500";
        QTest::newRow("upper limit excluded") << "174.00000" << "13600000";
        QTest::newRow("just below upper limit") << "173.99375" << "17399375";
        QTest::newRow("between bands") << "300" << "13600000";
        QTest::newRow("far out") << "600.00000" << "13600000";
        QTest::newRow("overflow") << "999999999" << "13600000";
        QTest::newRow("exponent") << "1e9" << "13600000";
        QTest::newRow("point") << "." << "13600000";
        QTest::newRow("empty") << "" << "13600000";
        QTest::newRow("exponent in band") << "1.45e2" << "14500000";
    }

    void frequencyValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QCOMPARE(::frequencyValue(text, kBands), value);
    }

    void snap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("snapped");
        // The rows agree with rounding down onto both the 5 kHz and 6.25 kHz grids and keeping the
        // higher. 145.12345 gives 145.12000 and 145.11875, so 145.12000; 145.0070 gives 145.00500
        // and 145.00625, so 145.00625.
        QTest::newRow("5 kHz wins") << "145.12345" << "145.12000";
        QTest::newRow("on 6.25 grid") << "145.00625" << "145.00625";
        QTest::newRow("down to 6.25") << "145.0070" << "145.00625";
        QTest::newRow("out of band") << "174.00000" << "136.00000";
        QTest::newRow("stays") << "173.99375" << "173.99375";
        QTest::newRow("garbage") << "999999999" << "136.00000";
    }

    void snap()
    {
        QFETCH(QString, text);
        QFETCH(QString, snapped);
        QCOMPARE(snapFrequency(text, kBands), snapped);
    }

    void lowBandsKeepTheirDigits()
    {
        // With a band starting at 50 the integer part keeps a leading zero (052.50000). 60 falls
        // back to this set's first lower edge, 50.
        const BandLimits low{50, 54, 144, 148};
        QCOMPARE(::frequencyValue(QStringLiteral("52.5"), low), QStringLiteral("05250000"));
        QCOMPARE(snapFrequency(QStringLiteral("52.5"), low), QStringLiteral("052.50000"));
        QCOMPARE(::frequencyValue(QStringLiteral("60"), low), QStringLiteral("05000000"));
    }

    void offsets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("offset");
        // Offsets come out five characters wide on 50 kHz steps: 0.54 goes up to 0.550, while 0.53
        // and 1.23 go down. Text that is no number gives 0.000, and a huge value gives 99999.
        QTest::newRow("5.0") << "5.0" << "5.000";
        QTest::newRow("0.6") << "0.6" << "0.600";
        QTest::newRow("1.23") << "1.23" << "1.200";
        QTest::newRow("0.54") << "0.54" << "0.550";
        QTest::newRow("0.53") << "0.53" << "0.500";
        QTest::newRow("0.03") << "0.03" << "0.000";
        QTest::newRow("12.5") << "12.5" << "12.50";
        QTest::newRow("garbage") << "." << "0.000";
        QTest::newRow("huge") << "999999999" << "99999";
    }

    void offsets()
    {
        QFETCH(QString, text);
        QFETCH(QString, offset);
        QCOMPARE(formatOffset(text), offset);
    }

    void transmit_data()
    {
        QTest::addColumn<QString>("receive");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("sign");
        QTest::addColumn<QString>("transmit");
        // Transmit is receive plus or minus the offset, by sign. An out-of-band receive is first
        // replaced by 136, so 600 + 0.6 gives 136.60000. A result below zero gives empty text, and
        // a huge one stops at 999.99999.
        QTest::newRow("plus") << "145.12500" << "5.000" << 1 << "150.12500";
        QTest::newRow("minus") << "145.12500" << "5.00" << -1 << "140.12500";
        QTest::newRow("out of band receive") << "600" << "0.600" << 1 << "136.60000";
        QTest::newRow("below zero") << "145.12500" << "999" << -1 << "";
        QTest::newRow("huge offset") << "145.12500" << "1e300" << 1 << "999.99999";
    }

    void transmit()
    {
        QFETCH(QString, receive);
        QFETCH(QString, offset);
        QFETCH(int, sign);
        QFETCH(QString, transmit);
        QCOMPARE(computeTransmit(receive, offset, sign, kBands), transmit);
    }

    void shownOffsets_data()
    {
        QTest::addColumn<QString>("receive");
        QTest::addColumn<QString>("transmit");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("offset");
        // Direction 2 is plus, 1 minus and 0 none. The offset is the exact difference to six
        // decimals, not snapped (0.612500). It is empty when the sign disagrees with the
        // direction, when transmit is no frequency or when receive is empty.
        QTest::newRow("plus") << "145.12500" << "150.12500" << 2 << "5.000000";
        QTest::newRow("minus") << "145.12500" << "140.12500" << 1 << "5.000000";
        QTest::newRow("off the 50 kHz grid, exact") << "145.00000" << "145.61250" << 2 << "0.612500";
        QTest::newRow("none, equal") << "438.12500" << "438.12500" << 0 << "0.000000";
        QTest::newRow("plus, transmit replaced below") << "173.00000" << "136.00000" << 2 << "";
        QTest::newRow("minus, transmit above") << "145.00000" << "150.00000" << 1 << "";
        QTest::newRow("none, unequal") << "145.00000" << "150.00000" << 0 << "";
        QTest::newRow("plus, equal") << "145.00000" << "145.00000" << 2 << "0.000000";
        QTest::newRow("transmit no frequency") << "145.00000" << "123.4E9990" << 2 << "";
        QTest::newRow("receive empty") << "" << "145.00000" << 1 << "";
    }

    void shownOffsets()
    {
        QFETCH(QString, receive);
        QFETCH(QString, transmit);
        QFETCH(int, direction);
        QFETCH(QString, offset);
        QCOMPARE(shownOffset(receive, transmit, direction), offset);
    }

    void toneList()
    {
        const QStringList &l = ::toneList();
        // 1 + 50 + 105 + 105 = 261: OFF, then tones up to 254.1 at index 50, normal DCS codes at
        // 51..155 and inverted ones at 156..260.
        QCOMPARE(l.size(), 261);
        QCOMPARE(l[0], QStringLiteral("OFF"));
        QCOMPARE(l[50], QStringLiteral("254.1"));
        QCOMPARE(l[51], QStringLiteral("D023N"));
        QCOMPARE(l[155], QStringLiteral("D754N"));
        QCOMPARE(l[156], QStringLiteral("D023I"));
        QCOMPARE(l[260], QStringLiteral("D754I"));
    }
};

QTEST_GUILESS_MAIN(TestFrequencyRules)
#include "tst_frequencyrules.moc"
