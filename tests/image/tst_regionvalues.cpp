// Conversions between region value strings and editor texts.
#include "image/regionvalues.h"

#include <QtTest>

class TestRegionValues : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a fourteen-digit stored name, seven bytes, with the text the editor shows:
    // trailing FF bytes and zero bytes decode to nothing, a 2D byte shows as a space, and an FF
    // with other bytes after it stays in the text as the Latin-1 character.
    void channelNames_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("dash shows as space") << "41422D43FFFFFF" << "AB C";
        QTest::newRow("written empty name") << "000000000000FF" << "";
        QTest::newRow("erased") << "FFFFFFFFFFFFFF" << "";
        QTest::newRow("seven characters") << "43482030303120" << "CH 001 ";
        QTest::newRow("FF inside kept") << "41FF42FFFFFFFF" << QString::fromLatin1("A\xff" "B");
    }

    void channelNames()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(ChannelValues::decodeName(value), text);
    }

    // Encoding pads with 00 bytes to seven, so "AB" gives 41 42 and five zero bytes; an empty name
    // gives fourteen zeros, and an eight-character name is cut so the result stays fourteen
    // digits.
    void encodeName()
    {
        QCOMPARE(ChannelValues::encodeName(QStringLiteral("AB")), QStringLiteral("41420000000000"));
        QCOMPARE(ChannelValues::encodeName(QString()), QString(14, QLatin1Char('0')));
        QCOMPARE(ChannelValues::encodeName(QStringLiteral("ABCDEFGH")).size(), 14);
    }

    // Boot messages are six bytes, padded with 20 on the way out and cut at six characters
    // ("ABCDEFGH" keeps "ABCDEF"); on the way in, the 00 bytes are dropped, so "410042000000"
    // reads "AB".
    void bootMessage()
    {
        QCOMPARE(BootBandValues::encodeBootMessage(QStringLiteral("AB")), QStringLiteral("414220202020"));
        QCOMPARE(BootBandValues::decodeBootMessage(QStringLiteral("410042000000")), QStringLiteral("AB"));
        QCOMPARE(BootBandValues::encodeBootMessage(QStringLiteral("ABCDEFGH")), QStringLiteral("414243444546"));
    }

    // A band limit is stored as four digits holding ten times the MHz value: "1360" shows 136, and
    // "0090" shows 9.
    void bandLimits_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("136") << "1360" << "136";
        QTest::newRow("174") << "1740" << "174";
        QTest::newRow("480") << "4800" << "480";
        QTest::newRow("below 100 survives") << "0500" << "50";
        QTest::newRow("9 MHz") << "0090" << "9";
    }

    void bandLimits()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(BootBandValues::decodeBandLimit(value), text);
        // The check also runs in reverse, so encoding must restore the leading zero, turning "50"
        // back into "0500".
        QCOMPARE(BootBandValues::encodeBandLimit(text), value);
    }

    // All-zero, erased and absent values show nothing, and an empty text is written as "0000".
    void bandLimitEdges()
    {
        QCOMPARE(BootBandValues::decodeBandLimit(QStringLiteral("0000")), QString());
        QCOMPARE(BootBandValues::decodeBandLimit(QStringLiteral("FFFF")), QString());
        QCOMPARE(BootBandValues::decodeBandLimit(QString()), QString());
        QCOMPARE(BootBandValues::encodeBandLimit(QString()), QStringLiteral("0000"));
    }

    // Slots hold tenths of MHz and show four significant digits ("0875" shows 87.50, "1080" shows
    // 108.0); values under 10 MHz show empty.
    void fmSlotToText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("87.5") << "0875" << "87.50";
        QTest::newRow("108") << "1080" << "108.0";
        QTest::newRow("empty") << "0000" << "";
        QTest::newRow("erased") << "FFFF" << "";
        QTest::newRow("never arrived") << "" << "";
        QTest::newRow("below 10") << "0099" << "";
    }

    void fmSlotToText()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(FmValues::slotToText(value), text);
    }

    // Text is truncated, not rounded, to tenths and clamped into 65.0 to 108.0; zero and anything
    // that is not a plain decimal give "0000", not the lower clamp.
    void fmTextToSlot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("87.5") << "87.5" << "0875";
        QTest::newRow("101.7") << "101.7" << "1017";
        QTest::newRow("second decimal dropped") << "87.55" << "0875";
        QTest::newRow("clamped up") << "50" << "0650";
        QTest::newRow("clamped down") << "120" << "1080";
        QTest::newRow("whole MHz") << "76" << "0760";
        QTest::newRow("100") << "100" << "1000";
        QTest::newRow("empty") << "" << "0000";
        QTest::newRow("zero") << "0" << "0000";
        QTest::newRow("point only") << "." << "0000";
        QTest::newRow("not a number") << "1e2" << "0000";
    }

    void fmTextToSlot()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QCOMPARE(FmValues::textToSlot(text), value);
    }

    void dtmfCodes()
    {
        // The packed form keeps one hex digit per key in thirty slots, with * as E and # as F,
        // padded with F and ended by a one-byte count, 04 here.
        const QString packed = QStringLiteral("12EFFFFFFFFFFFFFFFFFFFFFFFFFFF04");
        QCOMPARE(DtmfValues::textToPacked(QStringLiteral("12*#")), packed);
        QCOMPARE(DtmfValues::packedToText(packed), QStringLiteral("12*#"));
        QCOMPARE(DtmfValues::textToPacked(QString()), QString(30, 'F') + QStringLiteral("00"));

        // The counted form keeps one byte per key in fifteen slots, zero-padded, ended by the
        // count 03.
        const QString counted = QStringLiteral("010A0000000000000000000000000003");
        QCOMPARE(DtmfValues::textToCounted(QStringLiteral("1A0")), counted);
        QCOMPARE(DtmfValues::countedToText(counted), QStringLiteral("1A0"));

        // ID codes are three bytes; a short code is padded with FF, and an all-FF code reads
        // empty.
        QCOMPARE(DtmfValues::textToIdCode(QStringLiteral("123")), QStringLiteral("010203"));
        QCOMPARE(DtmfValues::textToIdCode(QStringLiteral("12")), QStringLiteral("0102FF"));
        QCOMPARE(DtmfValues::idCodeToText(QStringLiteral("0102FF")), QStringLiteral("12"));
        QCOMPARE(DtmfValues::idCodeToText(QStringLiteral("FFFFFF")), QString());
    }

    // Counts larger than their slots (31 over 30 packed, 16 over 15 counted), a counted byte above
    // 0F, or a value shorter than the slot must all decode to empty, not to partial text.
    void dtmfCountsOutOfRangeAreEmpty_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("packed");
        QTest::newRow("erased packed") << QString(32, 'F') << true;
        QTest::newRow("packed count 31") << QString(30, '1') + QStringLiteral("1F") << true;
        QTest::newRow("erased counted") << QString(32, 'F') << false;
        QTest::newRow("counted count 16") << QString(30, '0') + QStringLiteral("10") << false;
        QTest::newRow("counted digit above 0F") << QStringLiteral("1000000000000000000000000000001") + QStringLiteral("1") << false;
        QTest::newRow("short slot") << QStringLiteral("12") << true;
    }

    void dtmfCountsOutOfRangeAreEmpty()
    {
        QFETCH(QString, value);
        QFETCH(bool, packed);
        QCOMPARE(packed ? DtmfValues::packedToText(value) : DtmfValues::countedToText(value), QString());
    }

    // Indexes 1, 5 and 6 stand for 0A, 0E and 0F; a digit byte, an erased byte or no value maps to
    // 0, and index 0 is written as FF.
    void groupCall_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("written");
        QTest::newRow("A") << "0A" << 1 << "0A";
        QTest::newRow("star") << "0E" << 5 << "0E";
        QTest::newRow("hash") << "0F" << 6 << "0F";
        QTest::newRow("digit is off") << "09" << 0 << "FF";
        QTest::newRow("erased") << "FF" << 0 << "FF";
        QTest::newRow("empty") << "" << 0 << "FF";
    }

    void groupCall()
    {
        QFETCH(QString, value);
        QFETCH(int, index);
        QFETCH(QString, written);
        QCOMPARE(DtmfValues::groupCallToIndex(value), index);
        QCOMPARE(DtmfValues::indexToGroupCall(index), written);
    }
};

// Runs the slots with a core application only, since none of these conversions need a GUI.
QTEST_GUILESS_MAIN(TestRegionValues)
#include "tst_regionvalues.moc"
