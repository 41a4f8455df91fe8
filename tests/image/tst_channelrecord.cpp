// A channel as a plain record: read from and written to the store as the channel editor does.
#include "image/channelrecord.h"

#include "formats/imagefile.h"
#include "image/imagecodec.h"

#include <QtTest>

class TestChannelRecord : public QObject
{
    Q_OBJECT

    const BandLimits m_bands{136, 174, 400, 480};

    // The values are the eleven field strings in slot order and then the name slot, so one
    // comparison covers a whole channel.
    static QStringList channelSlots(const FieldValueStore &store, int n)
    {
        QStringList values;
        for (int k = 0; k < Slots::ChannelFields; ++k)
            values << store.value(Slots::channel(n, k));
        values << store.value(Slots::name(n));
        return values;
    }

private slots:
    // Each row sets both frequencies and both tones, and the remaining fields are fixed in the
    // test below. The expected values follow the field order given under the first row.
    void storesAsTheEditorDoes_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("rxTone");
        QTest::addColumn<QString>("txTone");
        QTest::addColumn<QStringList>("values");
        // Field order 1000..1010, then the name.
        QTest::newRow("plain") << "438.12500" << "438.12500" << "88.5" << "OFF"
                               << QStringList{"43812500", "43812500", "0885", "FFFF", "01", "01", "02", "00",
                                              "01", "02", "00", "43482030303100"};
        // The 145.6 MHz receive frequency is stored as 14560000. The 600 MHz transmit frequency
        // lies outside both bands and is stored as band A's lower edge, 13600000.
        QTest::newRow("dcs and out of band tx") << "145.60000" << "600.00000" << "D023N" << "D754I"
                                                << QStringList{"14560000", "13600000", "8023", "C754", "01", "01",
                                                               "02", "00", "01", "02", "00", "43482030303100"};
        // A receive frequency of 173.99375 lies inside band A and is kept. A transmit frequency of
        // exactly 174.00000 counts as outside and becomes 136 MHz. Neither 88.4 nor D024N is a
        // listed tone, so both are stored as FFFF, the same as OFF in the first row.
        QTest::newRow("tone not in the list is off") << "173.99375" << "174.00000" << "88.4" << "D024N"
                                                     << QStringList{"17399375", "13600000", "FFFF", "FFFF", "01",
                                                                    "01", "02", "00", "01", "02", "00",
                                                                    "43482030303100"};
    }

    void storesAsTheEditorDoes()
    {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, rxTone);
        QFETCH(QString, txTone);
        QFETCH(QStringList, values);
        // The record is built field by field rather than with newChannel, and only channel 7's
        // slots are written.
        ChannelRecord c;
        c.number = 7;
        c.name = QStringLiteral("CH 001");
        c.rxFrequency = rx;
        c.txFrequency = tx;
        c.rxTone = rxTone;
        c.txTone = txTone;
        c.pttIdMode = 1;
        c.busyLockout = true;
        c.power = 2;
        c.scan = true;
        c.offsetDirection = 2;
        FieldValueStore store;
        // toStore needs the band limits to replace an out-of-band transmit frequency.
        c.toStore(store, m_bands);
        QCOMPARE(channelSlots(store, 7), values);
        // Nothing of the neighbours is touched.
        QVERIFY(store.value(Slots::channel(6, ChRxFreq)).isEmpty());
        QVERIFY(store.value(Slots::channel(8, ChRxFreq)).isEmpty());
    }

    void readsAsTheEditorShows()
    {
        FieldValueStore store;
        // Raw stored strings are written straight into the slots of channel 3, so fromStore is
        // tested on its own, without toStore.
        const QStringList values{"43812500", "14500000", "8754", "FFFF", "03", "01", "01", "01", "00", "03", "01"};
        for (int k = 0; k < values.size(); ++k)
            store.setValue(Slots::channel(3, k), values.at(k));
        store.setValue(Slots::name(3), QStringLiteral("412D42FFFFFFFF"));
        const ChannelRecord c = ChannelRecord::fromStore(store, 3);
        QCOMPARE(c.number, 3);
        QCOMPARE(c.rxFrequency, QStringLiteral("438.12500"));
        QCOMPARE(c.txFrequency, QStringLiteral("145.00000"));
        QCOMPARE(c.rxTone, QStringLiteral("D754N"));
        QCOMPARE(c.txTone, QStringLiteral("OFF"));
        QCOMPARE(c.pttIdMode, 3);
        QVERIFY(c.busyLockout);
        QCOMPARE(c.power, 1);
        QVERIFY(c.narrow);
        QVERIFY(!c.scan);
        QCOMPARE(c.offsetDirection, 3);
        QVERIFY(c.dtmfSignalling);
        QCOMPARE(c.name, QStringLiteral("A B"));
        QVERIFY(!c.isEmpty());

        // A channel without receive frequency is empty and shows no name.
        store.setValue(Slots::channel(3, ChRxFreq), QStringLiteral("FFFFFFFF"));
        const ChannelRecord empty = ChannelRecord::fromStore(store, 3);
        QVERIFY(empty.isEmpty());
        QVERIFY(empty.name.isEmpty());
    }

    void newChannelDefaults()
    {
        // A new channel starts at band A's lower edge from the given limits, and its name is the
        // number padded to three digits.
        const ChannelRecord c = ChannelRecord::newChannel(5, m_bands);
        QCOMPARE(c.name, QStringLiteral("CH 005"));
        QCOMPARE(c.rxFrequency, QStringLiteral("136.00000"));
        QCOMPARE(c.txFrequency, QStringLiteral("136.00000"));
        QCOMPARE(c.rxTone, QStringLiteral("OFF"));
        QCOMPARE(c.txTone, QStringLiteral("OFF"));
        QCOMPARE(c.offsetDirection, 0);
        QCOMPARE(c.pttIdMode, 0);
        QCOMPARE(c.power, 2);
        QVERIFY(!c.busyLockout && !c.dtmfSignalling && !c.narrow && !c.scan);
    }

    void clearAndBands()
    {
        ImageList lines;
        // The built-in default image is read and decoded, so bandLimitsOf takes the bands from the
        // same place a loaded file would.
        QVERIFY(readImageSection(QStringLiteral(KQ83_DEFAULT_IMAGE), lines));
        FieldValueStore store;
        decodeImage(lines, store);
        const BandLimits bands = bandLimitsOf(store);
        QCOMPARE(bands.aStart, 136);
        QCOMPARE(bands.aEnd, 174);
        QCOMPARE(bands.bStart, 400);
        QCOMPARE(bands.bEnd, 480);

        // clearChannel overwrites all twelve slots of the channel just written, so nothing of it
        // is left. The receive frequency becomes the FFFFFFFF that fromStore reads as empty.
        ChannelRecord::newChannel(9, bands).toStore(store, bands);
        clearChannel(store, 9);
        QCOMPARE(channelSlots(store, 9), (QStringList{"FFFFFFFF", "FFFFFFFF", "FFFF", "FFFF", "03", "01", "01",
                                                      "01", "01", "00", "01", "000000000000"}));
    }

    void nameSet()
    {
        // Seven characters is the limit, and the space and the symbols @, < and > are in the set.
        QVERIFY(isValidChannelName(QStringLiteral("CH 1@<>")));
        QVERIFY(!isValidChannelName(QStringLiteral("ch")));
        // Eight characters is one too many, while lower case and '-' are outside the set.
        QVERIFY(!isValidChannelName(QStringLiteral("ABCDEFGH")));
        QVERIFY(!isValidChannelName(QStringLiteral("A-B")));
    }
};

QTEST_GUILESS_MAIN(TestChannelRecord)
#include "tst_channelrecord.moc"
