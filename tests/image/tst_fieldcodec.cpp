// Field extract/insert in both walk directions and the shared number and text encodings.
#include "image/fieldcodec.h"

#include <QtTest>

class TestFieldCodec : public QObject
{
    Q_OBJECT

private:
    // Data text with one byte set, the rest zero.
    static QString dataWith(const QString &bytesAt0)
    {
        // Pads on the right with '0' to 32 characters, 16 bytes of two hex digits each, so bytes
        // past the given ones read as zero.
        QString d = bytesAt0;
        while (d.size() < 32)
            d += QLatin1Char('0');
        return d;
    }

private slots:
    void extractAndInsert_data()
    {
        // Each row reads a field from data and writes value into it. kind 1 rows address bits
        // from..to of one byte, and kind 0 rows a run of bytes from..to.
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("afterInsert");
        QTest::addColumn<QString>("extracted");

        const QString z = QString(32, QLatin1Char('0'));
        // Byte 14 starts at character 28 (byte times two). 0x3C is 0011 1100, so bits 5..4 read 11
        // = 03, and writing 01 there gives 0001 1100 = 0x1C.
        QString b14 = z; b14.replace(28, 2, QStringLiteral("3C"));
        QString b14After = z; b14After.replace(28, 2, QStringLiteral("1C"));
        QTest::newRow("bits 5..4 of 0x3C") << b14 << 1 << 14 << 5 << 4 << "01" << b14After << "03";

        QString b2 = z; b2.replace(4, 2, QStringLiteral("F0"));
        QString b2After = z; b2After.replace(4, 2, QStringLiteral("F8"));
        // Bit 3 of 0xF0 (1111 0000) is 0, so the read gives 00; setting it gives 1111 1000 = 0xF8.
        QTest::newRow("one bit into 0xF0") << b2 << 1 << 2 << 3 << 3 << "01" << b2After << "00";

        // A value wider than its field is masked: nothing spills into neighbouring bits.
        QString wideAfter = z; wideAfter.replace(28, 2, QStringLiteral("30"));
        QTest::newRow("wide value masked") << z << 1 << 14 << 5 << 4 << "FF" << wideAfter << "00";

        const QString freq = dataWith(QStringLiteral("00258143"));
        // Walking down from 3 to 0 puts the value's first pair in byte 3: 43812500 becomes bytes
        // 0..3 = 00 25 81 43, and reading walks back the same way.
        QTest::newRow("4 bytes walked down") << z << 0 << 0 << 3 << 0 << "43812500" << freq << "00000000";
        QTest::newRow("extract walked down") << freq << 0 << 0 << 3 << 0 << "43812500" << freq << "43812500";

        QString upAfter = z; upAfter.replace(16, 4, QStringLiteral("12FF"));
        // Walking up from 8 to 9, the one-pair value fills byte 8 (character 16), and byte 9, with
        // no value left, gets FF.
        QTest::newRow("short value fills FF") << z << 0 << 0 << 8 << 9 << "12" << upAfter << "0000";

        QString sevenAfter = z; sevenAfter.replace(0, 14, QString(14, QLatin1Char('F')));
        // An empty value writes FF into all seven bytes 0..6.
        QTest::newRow("empty value into 7 bytes") << z << 0 << 0 << 0 << 6 << "" << sevenAfter << "00000000000000";
    }

    void extractAndInsert()
    {
        QFETCH(QString, data);
        QFETCH(int, kind);
        QFETCH(int, byte);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, value);
        QFETCH(QString, afterInsert);
        QFETCH(QString, extracted);
        // The read is checked on the row's input data, not on afterInsert.
        const FieldDesc f{1, uint8_t(kind), uint8_t(byte), uint8_t(from), uint8_t(to)};
        QCOMPARE(extractField(data, f), extracted);
        QCOMPARE(insertField(data, f, value), afterInsert);
    }

    void shortDataExtractsShortValues()
    {
        const FieldDesc range{1, ByteRangeField, 0, 7, 4};
        // Bytes 7..4 walked down over the five bytes 00 11 22 33 44: bytes 7, 6 and 5 are absent
        // and add nothing, leaving 44.
        QCOMPARE(extractField(QStringLiteral("0011223344"), range), QStringLiteral("44"));
        QCOMPARE(extractField(QString(), range), QString());
        const FieldDesc bits{1, BitField, 5, 7, 0};
        // A bit field in a byte past the end, or in characters that are not hex, reads as 00.
        QCOMPARE(extractField(QStringLiteral("0011"), bits), QStringLiteral("00"));
        QCOMPARE(extractField(QStringLiteral("ZZ"), FieldDesc{1, BitField, 0, 7, 0}), QStringLiteral("00"));
    }

    void frequencyText_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("text");
        // Eight digits show as three before the point and five after. All zeros and all FF show as
        // no frequency.
        QTest::newRow("438.125") << "43812500" << "438.12500";
        QTest::newRow("zero") << "00000000" << "";
        QTest::newRow("erased") << "FFFFFFFF" << "";
        // Digits that overflow a number (bytes 99 E9 34 12) are a frequency, shown as they stand.
        QTest::newRow("overflowing digits") << "1234E999" << "123.4E999";
        QTest::newRow("zero in exponent form") << "0000E999" << "";
        // Four digits are filled out with zeros after the point, while two give empty text.
        QTest::newRow("band limit") << "1360" << "136.00000";
        QTest::newRow("short") << "13" << "";
        QTest::newRow("empty") << "" << "";
    }

    void frequencyText()
    {
        QFETCH(QString, digits);
        QFETCH(QString, text);
        QCOMPARE(freqDigitsToText(digits), text);
    }

    void textToFrequency_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        // The part before the point becomes three digits (52 -> 052, 0145 -> 145). Decimals are
        // padded with zeros or cut to five, and empty text gives all zeros.
        QTest::newRow("three digits") << "438.125" << "43812500";
        QTest::newRow("full") << "145.12345" << "14512345";
        QTest::newRow("no point") << "438" << "43800000";
        QTest::newRow("leading zero") << "0145.1234" << "14512340";
        QTest::newRow("two digits") << "52.5" << "05250000";
        QTest::newRow("long decimals cut") << "438.1234567" << "43812345";
        QTest::newRow("empty") << "" << "00000000";
    }

    void textToFrequency()
    {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QCOMPARE(textToFreqDigits(text), digits);
    }

    void tones_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        // The last digit goes after a point and a leading zero is dropped (0885 -> 88.5). A
        // leading 8 gives D plus three digits and N, a leading C gives I, and FFFF passes both
        // ways.
        QTest::newRow("CTCSS below 100") << "0885" << "88.5";
        QTest::newRow("CTCSS above 100") << "1318" << "131.8";
        QTest::newRow("CTCSS 254.1") << "2541" << "254.1";
        QTest::newRow("DCS normal") << "8023" << "D023N";
        QTest::newRow("DCS inverted") << "C023" << "D023I";
        QTest::newRow("DCS 754 inverted") << "C754" << "D754I";
        QTest::newRow("no tone") << "FFFF" << "FFFF";
    }

    void tones()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(toneToText(value), text);
        QCOMPARE(textToTone(text), value);
    }

    void toneOffAndOddValues()
    {
        QCOMPARE(textToTone(QStringLiteral("OFF")), QStringLiteral("FFFF"));
        QCOMPARE(toneToText(QString()), QString());
        QCOMPARE(toneToText(QStringLiteral("c023")), QStringLiteral("D023I"));
    }

    void bytesAndText()
    {
        // Zero bytes give no character, even the one between 41 and 42. The trailing space is kept
        // as 20.
        QCOMPARE(bytesToText(QStringLiteral("4100420000")), QStringLiteral("AB"));
        QCOMPARE(textToBytes(QStringLiteral("AB ")), QStringLiteral("414220"));
        // Byte 1 starts at character 2 and takes only the first two characters of the replacement.
        QCOMPARE(replaceByte(QStringLiteral("0000"), 1, QStringLiteral("ABCD")), QStringLiteral("00AB"));
    }

    void hexValueIsStrict()
    {
        // Only plain hex digits count: a leading space, a 0x prefix or empty text return the
        // second argument.
        QCOMPARE(hexValue(QStringLiteral("0A")), 10);
        QCOMPARE(hexValue(QStringLiteral(" 1"), -1), -1);
        QCOMPARE(hexValue(QStringLiteral("0x"), -1), -1);
        QCOMPARE(hexValue(QString(), -1), -1);
    }
};

QTEST_GUILESS_MAIN(TestFieldCodec)
#include "tst_fieldcodec.moc"
