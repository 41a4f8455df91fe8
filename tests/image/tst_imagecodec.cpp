// Decoding image lists into the store and rebuilding images from a template.
#include "formats/imagefile.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "image/memorymap.h"
#include "image/regionvalues.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {
QString line(int address, const QString &data)
{
    // An image line is 57, the block address as four upper-case hex digits and 10: eight
    // characters before the data.
    return QStringLiteral("57") + QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper()
        + QStringLiteral("10") + data;
}

QString filled(const QString &pair)
{
    // Sixteen copies of a byte pair give 32 characters, one full block.
    return pair.repeated(16);
}

ImageList defaultImage()
{
    ImageList lines;
    // Reads the section from the file named by KQ83_DEFAULT_IMAGE; whether the read succeeded is
    // not checked here.
    readImageSection(QStringLiteral(KQ83_DEFAULT_IMAGE), lines);
    return lines;
}
} // namespace

class TestImageCodec : public QObject
{
    Q_OBJECT

private slots:
    void channelRecordDecodes()
    {
        FieldValueStore store;
        // In channel 1's block, bytes 0..3 and 4..7 are read walked down (00 25 81 43 ->
        // 43812500), and so are bytes 8..9 (85 08 -> 0885). Channel 2 has no line and stays empty.
        decodeImage({line(0x0010, QStringLiteral("0025814300258143850" "8FFFF00000000"))}, store);
        QCOMPARE(store[Slots::channel(1, ChRxFreq)], QStringLiteral("43812500"));
        QCOMPARE(store[Slots::channel(1, ChTxFreq)], QStringLiteral("43812500"));
        QCOMPARE(store[Slots::channel(1, ChRxTone)], QStringLiteral("0885"));
        QCOMPARE(store[Slots::channel(1, ChTxTone)], QStringLiteral("FFFF"));
        QCOMPARE(store[Slots::channel(1, ChPower)], QStringLiteral("00"));
        QCOMPARE(store[Slots::channel(2, ChRxFreq)], QString());
    }

    void linesOutsideTheMapChangeNothing_data()
    {
        QTest::addColumn<QString>("text");
        // Gap addresses, non-hex addresses, DTMF blocks outside the block map, and too-short or
        // binary lines must each leave the store equal to a fresh one.
        QTest::newRow("gap block 0x0810") << line(0x0810, filled("12"));
        QTest::newRow("non-hex low byte of 0x0800") << QStringLiteral("5708ZZ10") + filled("12");
        QTest::newRow("non-hex high byte") << QStringLiteral("57Z81010") + filled("12");
        QTest::newRow("DTMF block without fields") << line(0x0D30, filled("12"));
        QTest::newRow("0x0E30") << line(0x0E30, filled("12"));
        QTest::newRow("too short") << QStringLiteral("57");
        QTest::newRow("empty") << QString();
        QTest::newRow("binary") << QString::fromLatin1("\x01\xff\x00garbage\x7f", 12);
    }

    void linesOutsideTheMapChangeNothing()
    {
        QFETCH(QString, text);
        FieldValueStore store;
        decodeImage({text}, store);
        QVERIFY(store == FieldValueStore());
    }

    void laterLineWins()
    {
        FieldValueStore store;
        // 0x0800 is channel 128; the second line for it replaces what the first decoded.
        decodeImage({line(0x0800, filled("11")), line(0x0800, QStringLiteral("00258143") + QString(24, 'F'))}, store);
        QCOMPARE(store[Slots::channel(128, ChRxFreq)], QStringLiteral("43812500"));
    }

    void lastDtmfBlockFillsTwoSlots()
    {
        FieldValueStore store;
        // 0x0E20 is the DTMF map's entry 12: 7012 takes the leading 010203 and 7013 takes byte 9,
        // 0E.
        decodeImage({line(0x0E20, QStringLiteral("010203FFFFFFFFFFFF0EFFFFFFFFFFFF"))}, store);
        QCOMPARE(store[Slots::dtmf(7012)], QStringLiteral("010203"));
        QCOMPARE(store[Slots::dtmf(7013)], QStringLiteral("0E"));
        QCOMPARE(store[Slots::dtmf(7011)], QString());
    }

    void missingSettingsBlockLeavesSlotsEmpty()
    {
        ImageList lines = defaultImage();
        QVERIFY(lines.size() > 200);
        // removeAll drops every line equal to entry 128, which in read-list order is the 0x0830
        // settings block.
        lines.removeAll(lines.at(128)); // the settings block 0x0830
        FieldValueStore store;
        decodeImage(lines, store);
        for (int id = 2000; id <= 2032; ++id)
            QVERIFY(store[Slots::setting(id)].isEmpty());
        QVERIFY(!store[Slots::bootBand(3001)].isEmpty());
    }

    void shortLineGivesShortValues()
    {
        FieldValueStore store;
        // With only three bytes, reading bytes 3..0 skips the absent byte 3, and the absent power
        // byte reads as 00.
        decodeImage({line(0x0010, QStringLiteral("002581"))}, store);
        QCOMPARE(store[Slots::channel(1, ChRxFreq)], QStringLiteral("812500"));
        QCOMPARE(store[Slots::channel(1, ChPower)], QStringLiteral("00"));
    }

    void rebuildKeepsTemplateBytesAndDropsMalformedLines()
    {
        // The empty line and the unparseable one are dropped. The gap block 0x0810 and the
        // field-less 0x0D30 are copied through.
        const ImageList tmpl = {
            line(0x0010, QString(24, 'F') + QStringLiteral("AB5A42CD")),
            QString(),
            QStringLiteral("not an image line"),
            line(0x0D30, filled("77")),
            line(0x0810, filled("66")),
        };
        FieldValueStore store;
        // Channel 1 gets, for every field, the value an empty channel is written with.
        for (int k = 0; k < Slots::ChannelFields; ++k)
            store[Slots::channel(1, k)] = ChannelValues::emptyFieldValue(k);
        const ImageList out = rebuildImage(tmpl, store);
        QCOMPARE(out.size(), 3);
        // Empty channel: bytes 13 and 14 combine the written fields with the template's other bits.
        QCOMPARE(out[0], line(0x0010, QString(24, 'F') + QStringLiteral("ABDEDCCD")));
        QCOMPARE(out[1], tmpl[3]);
        QCOMPARE(out[2], tmpl[4]);
    }

    void emptySlotsWriteErasedBytesAndClearedBits()
    {
        const ImageList tmpl = {line(0x0D10, filled("5A"))};
        const ImageList out = rebuildImage(tmpl, FieldValueStore());
        // Byte 0: bit 6 and bits 1..0 cleared, bit 7 and 5..2 kept (0x5A -> 0x18).
        // Byte 6 and byte 8's low nibble are bit fields (cleared), byte 10 belongs to no field.
        QCOMPARE(out[0], line(0x0D10, QStringLiteral("18FFFFFFFFFF00FF50FF5AFFFFFFFFFF")));
    }

    void emptyTemplateGivesEmptyImage()
    {
        QVERIFY(rebuildImage({}, fieldStore()).isEmpty());
    }

    void randomImagesRoundTrip()
    {
        // Decoding an image and rebuilding it with itself as template gives every line back.
        const ImageList tmpl = defaultImage();
        QCOMPARE(tmpl.size(), 216);
        // With a fixed seed, the 20 rounds of random bytes are the same on every run.
        QRandomGenerator rng(83);
        for (int round = 0; round < 20; ++round) {
            ImageList image;
            for (const QString &t : tmpl) {
                QString data;
                for (int b = 0; b < 16; ++b)
                    data += QStringLiteral("%1").arg(rng.bounded(256), 2, 16, QLatin1Char('0')).toUpper();
                // Each line keeps the template's first eight characters, and with them its block
                // address; only the 16 data bytes are random.
                image.append(t.left(8) + data);
            }
            FieldValueStore store;
            decodeImage(image, store);
            QCOMPARE(rebuildImage(image, store), image);
        }
    }

    void defaultImageIsItsOwnSave()
    {
        const ImageList tmpl = defaultImage();
        for (int i = 0; i < tmpl.size(); ++i) {
            const BlockAddress a = readBlockList().at(i);
            // The default image lists its blocks in read-list order, with address = high * 256 +
            // low.
            QCOMPARE(tmpl[i].left(8), line(a.high * 256 + a.low, QString()));
        }
        FieldValueStore store;
        decodeImage(tmpl, store);
        // Every field holds the value the program writes for it.
        for (int n = 1; n <= 128; ++n) {
            for (int k = 0; k < Slots::ChannelFields; ++k)
                QCOMPARE(store[Slots::channel(n, k)], ChannelValues::emptyFieldValue(k));
            QCOMPARE(ChannelValues::decodeName(store[Slots::name(n)]), QString());
        }
        // Slot 3001 decodes to 136 and slot 3004 to 480.
        QCOMPARE(BootBandValues::decodeBandLimit(store[Slots::bootBand(3001)]), QStringLiteral("136"));
        QCOMPARE(BootBandValues::decodeBandLimit(store[Slots::bootBand(3004)]), QStringLiteral("480"));
        QCOMPARE(FmValues::slotToText(store[Slots::fm(25)]), QStringLiteral("87.50"));
        QCOMPARE(rebuildImage(tmpl, store), tmpl);
    }

    void largeAndBinaryInputDecodesSafely()
    {
        ImageList junk;
        QRandomGenerator rng(7);
        // 100000 lines of 0 to 59 characters from U+0001 to U+2FFF. Every line with i divisible by
        // 3 starts with 5708, so it reaches address parsing.
        for (int i = 0; i < 100000; ++i) {
            QString s;
            const int len = int(rng.bounded(60));
            for (int c = 0; c < len; ++c)
                s += QChar(ushort(rng.bounded(1, 0x3000)));
            junk.append(i % 3 ? s : QStringLiteral("5708") + s);
        }
        FieldValueStore store;
        decodeImage(junk, store);
        // Rebuilding can drop lines but never adds any.
        QVERIFY(rebuildImage(junk, store).size() <= junk.size());
    }
};

QTEST_GUILESS_MAIN(TestImageCodec)
#include "tst_imagecodec.moc"
