// Saving as the main window does (normalise, rebuild from the template) and the field
// comparison that verify reports.
#include "image/imagesave.h"

#include "formats/imagefile.h"
#include "image/channelrecord.h"
#include "image/englishtexts.h"
#include "image/imagecodec.h"
#include "image/imagediff.h"

#include <QtTest>

class TestImageSave : public QObject
{
    Q_OBJECT

    ImageList m_template;
    ImageList m_fixture;

    // The data characters of the line for a block address in a list.
    static QString dataOf(const ImageList &lines, int address)
    {
        for (const QString &line : lines) {
            if (parseImageLine(line).address() == address)
                return line.mid(8);
        }
        return QString();
    }

    static ImageList withData(ImageList lines, int address, const QString &data)
    {
        for (QString &line : lines) {
            if (parseImageLine(line).address() == address)
                line = line.left(8) + data;
        }
        return lines;
    }

    FieldValueStore decoded(const ImageList &lines) const
    {
        FieldValueStore store;
        decodeImage(lines, store);
        return store;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(readImageSection(QStringLiteral(KQ83_DEFAULT_IMAGE), m_template));
        QVERIFY(readImageSection(QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini"), m_fixture));
        QCOMPARE(m_template.size(), 216);
    }

    void savedImagesAreFixedPoints()
    {
        // The default image and an image saved once come back unchanged.
        QCOMPARE(imageForSave(m_template, m_template), m_template);
        const ImageList once = imageForSave(m_fixture, m_template);
        QCOMPARE(imageForSave(once, m_template), once);
        QCOMPARE(once.size(), m_template.size());
    }

    void normalisesLikeTheEncoders()
    {
        // FM slots 26 and 27 hold something, a DTMF code has 20 digits, the settings block is missing.
        ImageList lines = withData(m_fixture, 0x08C0, QStringLiteral("0000FFFF1710FFFF99991111FFFF2222"));
        lines = withData(lines, 0x0D50, QStringLiteral("12345678901234567890FFFFFFFFFF14"));
        for (int i = lines.size() - 1; i >= 0; --i) {
            if (parseImageLine(lines.at(i)).address() == 0x0830)
                lines.removeAt(i);
        }
        const ImageList saved = imageForSave(lines, m_template);

        // Slots 26 and 27 become 0000; bytes outside the slots come from the template.
        QCOMPARE(dataOf(saved, 0x08C0), QStringLiteral("0000FFFF1710FFFF0000FFFF0000FFFF"));
        // The PTT-ID end code keeps the 16 characters its line edit holds.
        QCOMPARE(dataOf(saved, 0x0D50), QStringLiteral("1234567890123456FFFFFFFFFFFFFF10"));
        // Settings that never arrived are saved as index 0 (the receiver-disabled box checked: 0).
        const FieldValueStore store = decoded(saved);
        for (int id = 2000; id <= 2032; ++id)
            QCOMPARE(store.value(Slots::setting(id)), QStringLiteral("00"));
        // The template's bits outside the fields stay (byte 4-6 FF, byte 12-14 FF).
        QCOMPARE(dataOf(saved, 0x0830).mid(8, 6), QStringLiteral("FFFFFF"));
    }

    void emptyChannelsAndKeptValues()
    {
        const FieldValueStore store = decoded(imageForSave(m_fixture, m_template));
        // Channel 10 had receive bytes 00: it is saved as an empty channel.
        QCOMPARE(dataOf(imageForSave(m_fixture, m_template), 0x00A0).left(24), QString(24, QLatin1Char('F')));
        QCOMPARE(store.value(Slots::name(10)), QStringLiteral("000000000000FF"));
        // A setting no option shows (backlight switch 3) is kept, not changed.
        QCOMPARE(store.value(Slots::setting(2011)), QStringLiteral("03"));
        // Channels with a frequency are saved as they were.
        const FieldValueStore original = decoded(m_fixture);
        for (int n : {1, 2, 5, 128}) {
            for (int k = 0; k < Slots::ChannelFields; ++k)
                QCOMPARE(store.value(Slots::channel(n, k)), original.value(Slots::channel(n, k)));
            QCOMPARE(store.value(Slots::name(n)), original.value(Slots::name(n)));
        }
    }

    void overflowingDigitsKeepTheirChannel()
    {
        // Channel 1 receives and transmits on digits that overflow a number (bytes 99 E9 34 12),
        // channel 2 transmits on them. Both stay channels and a save writes them back unchanged.
        ImageList lines = withData(m_template, 0x0010, QStringLiteral("99E9341299E93412FFFFFFFFFFFFDCFF"));
        lines = withData(lines, 0x0020, QStringLiteral("0000561499E93412FFFFFFFFFFFFDFFF"));
        lines = withData(lines, 0x08D0, QStringLiteral("44414D41474544FF000000000000FFFF"));
        QCOMPARE(imageForSave(lines, m_template), lines);

        const FieldValueStore store = decoded(lines);
        const ChannelRecord first = ChannelRecord::fromStore(store, 1);
        QVERIFY(!first.isEmpty());
        QCOMPARE(first.rxFrequency, QStringLiteral("123.4E999"));
        QCOMPARE(first.name, QStringLiteral("DAMAGED"));
        QCOMPARE(ChannelRecord::fromStore(store, 2).txFrequency, QStringLiteral("123.4E999"));
    }

    // Every kind of field named by the window's label, every value in the window's words, in
    // English as kq83-cli verify says them.
    void compareNamesEveryKindOfField()
    {
        QCoreApplication::installTranslator(&englishTexts());
        const FieldValueStore file = decoded(imageForSave(m_fixture, m_template));
        QVERIFY(compareStores(file, file).isEmpty());

        FieldValueStore radio = file;
        radio.setValue(Slots::channel(5, ChRxFreq), QStringLiteral("44601250"));
        clearChannel(radio, 2);
        radio.setValue(Slots::name(5), QStringLiteral("41204200000000")); // shows "A B" as 412D42 does
        radio.setValue(Slots::name(1), QStringLiteral("43482030303120")); // "CH 001 "
        radio.setValue(Slots::setting(2000), QStringLiteral("02"));
        radio.setValue(Slots::bootBand(3000), QStringLiteral("4B5138332020"));
        radio.setValue(Slots::fm(3), QStringLiteral("0905"));
        radio.setValue(Slots::dtmf(7012), QStringLiteral("0102FF"));
        radio.setValue(Slots::PassThroughBase + 3, QStringLiteral("12"));
        // Channel 9 is empty on both sides; other filler bytes make no difference.
        radio.setValue(Slots::channel(9, ChPower), QStringLiteral("02"));
        radio.setValue(Slots::name(9), QStringLiteral("FFFFFFFFFFFFFF"));

        QStringList lines;
        for (const FieldDifference &d : compareStores(radio, file))
            lines << d.toString();
        QCoreApplication::removeTranslator(&englishTexts());
        QCOMPARE(lines, (QStringList{
            "Channel 1 Channel Name: radio \"CH 001 \", file \"CH 001\"",
            "Channel 2: radio empty, file 145.60000 \"RPT\"",
            "Channel 5 RX Freq: radio 446.01250, file 446.00625",
            "Channel 5 Channel Name (stored): radio \"41204200000000\", file \"412D4200000000\"",
            "VHF Light: radio Blue, file Purple",
            "Boot Message: radio \"KQ83  \", file \"HELLO \"",
            "FM channel 4: radio 90.50, file empty",
            "Field 6003: radio \"12\", file \"FF\"",
            "ID Code: radio \"12\", file \"123\"",
        }));
    }

    // Without a translation the comparison speaks the Chinese interface's words; values no
    // list holds and values that show alike are told apart.
    void compareInChinese_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("line");
        QTest::newRow("setting") << Slots::setting(2000) << "02" << "V段背光灯：电台 蓝色，文件 紫色";
        QTest::newRow("no such option") << Slots::setting(2011) << "02" << "背光灯开关：电台 关，文件 存储值 03（无此选项）";
        QTest::newRow("check box") << Slots::setting(2012) << "01" << "收音时禁用接收器：电台 否，文件 是";
        QTest::newRow("neither an option") << Slots::setting(2011) << "04"
                                           << "背光灯开关：电台 存储值 04（无此选项），文件 存储值 03（无此选项）";
        QTest::newRow("shown alike") << Slots::setting(2000) << "3" << "V段背光灯（存储值）：电台 \"3\"，文件 \"03\"";
        QTest::newRow("power") << Slots::channel(5, ChPower) << "02" << "信道 5 发射功率：电台 高功率，文件 中功率";
        QTest::newRow("offset direction") << Slots::channel(5, ChOffsetDir) << "01" << "信道 5 差频方向：电台 负，文件 分开";
        QTest::newRow("group call") << Slots::dtmf(7013) << "0A" << "组呼码：电台 A，文件 *";
        QTest::newRow("band edge") << Slots::bootBand(3002) << "1500" << "Band A 结束：电台 150，文件 148";
    }

    void compareInChinese()
    {
        QFETCH(int, slot);
        QFETCH(QString, radio);
        QFETCH(QString, line);
        const FieldValueStore file = decoded(imageForSave(m_fixture, m_template));
        FieldValueStore changed = file;
        changed.setValue(slot, radio);
        const QList<FieldDifference> differences = compareStores(changed, file);
        QCOMPARE(differences.size(), 1);
        QCOMPARE(differences.first().toString(), line);
    }
};

QTEST_GUILESS_MAIN(TestImageSave)
#include "tst_imagesave.moc"
