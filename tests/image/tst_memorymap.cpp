// Region lookup, block maps, slot layout and the read list.
#include "image/fieldvaluestore.h"
#include "image/imageline.h"
#include "image/memorymap.h"

#include <QtTest>

class TestMemoryMap : public QObject
{
    Q_OBJECT

private slots:
    void findRegion_data()
    {
        // Regions 0..6 are in address order, and -1 marks gaps, address 0 and 0x0E80 on. Region 2
        // starts mid-block at 0x0848, eight bytes after the gap at 0x0840.
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("region");
        QTest::newRow("channel 1") << 0x0010 << 0;
        QTest::newRow("channel 128") << 0x0800 << 0;
        QTest::newRow("gap 0x0810") << 0x0810 << -1;
        QTest::newRow("settings") << 0x0830 << 1;
        QTest::newRow("gap 0x0840") << 0x0840 << -1;
        QTest::newRow("boot and band") << 0x0848 << 2;
        QTest::newRow("gap 0x0858") << 0x0858 << -1;
        QTest::newRow("FM first") << 0x0860 << 3;
        QTest::newRow("FM last") << 0x08C0 << 3;
        QTest::newRow("names first") << 0x08D0 << 4;
        QTest::newRow("names last") << 0x0CC0 << 4;
        QTest::newRow("pass-through") << 0x0D10 << 5;
        QTest::newRow("DTMF unmapped start") << 0x0D30 << 6;
        QTest::newRow("DTMF end") << 0x0E70 << 6;
        QTest::newRow("past the map") << 0x0E80 << -1;
        QTest::newRow("address 0") << 0x0000 << -1;
    }

    void findRegion()
    {
        QFETCH(int, address);
        QFETCH(int, region);
        QCOMPARE(::findRegion(address >> 8, address & 0xFF), region);
    }

    void blockMapEntries()
    {
        // Only regions with a map have entries. Inside region 6, 0x0D30, 0x0D60 and 0x0E30 have
        // none, while 0x0D40 is entry 0 and 0x0E20 entry 12.
        QCOMPARE(findBlockMapEntry(0, 0x00, 0x10), -1); // channels have no map
        QCOMPARE(findBlockMapEntry(1, 0x08, 0x30), 0);
        QCOMPARE(findBlockMapEntry(6, 0x0D, 0x40), 0);
        QCOMPARE(findBlockMapEntry(6, 0x0D, 0x30), -1);
        QCOMPARE(findBlockMapEntry(6, 0x0D, 0x60), -1);
        QCOMPARE(findBlockMapEntry(6, 0x0E, 0x20), 12);
        QCOMPARE(findBlockMapEntry(6, 0x0E, 0x30), -1);
    }

    void regionsFollowEachOtherInTheStore()
    {
        const MemRegion *r = memoryRegions();
        int expectedBase = 0;
        for (int k = 0; k < MemRegionCount; ++k) {
            QCOMPARE(r[k].storeBase, expectedBase);
            // The end block counts too: channels from 0x0010 to 0x0800 give 0x7F0 / 16 + 1 = 128
            // blocks. A mapped region takes its fieldCount slots only once.
            const int blocks = r[k].hasMap() ? 1 : (r[k].end() - r[k].start()) / 16 + 1;
            expectedBase += r[k].hasMap() ? r[k].fieldCount : blocks * r[k].fieldCount;
            // Every id of a block map has a descriptor (or is the empty place 0).
            for (int j = 0; j < r[k].map.count; ++j)
                for (int w = 2; w < r[k].map.width; ++w) {
                    const uint32_t id = r[k].map.words[j * r[k].map.width + w];
                    QVERIFY(id == 0 || findFieldDesc(k, id));
                }
        }
        // The regions together must fill the store exactly.
        QCOMPARE(expectedBase, Slots::Count);
    }

    void slotFormulas()
    {
        QCOMPARE(Slots::channel(1, 0), 0);
        // Each channel has eleven slots: (128 - 1) * 11 + 10 = 1407. Settings follow at 1408 +
        // (2032 - 2000) = 1440, and names take one slot each from 1474 to 1601.
        QCOMPARE(Slots::channel(128, 10), 1407);
        QCOMPARE(Slots::name(1), 1474);
        QCOMPARE(Slots::name(128), 1601);
        QCOMPARE(Slots::fm(25), 1471);
        QCOMPARE(Slots::dtmf(7013), 1634);
        QCOMPARE(Slots::setting(2032), 1440);
    }

    void readList()
    {
        const QVector<BlockAddress> &list = readBlockList();
        QCOMPARE(list.size(), 216);
        auto request = [&](int i) { return makeReadRequest(QLatin1Char('r'), list[i].high, list[i].low); };
        // Requests carry the address in lower-case hex and end in 10. Index 0 is 0x0010, 127 is
        // 0x0800, 128 is the settings block 0x0830, 129 is 0x0848 and 215 is 0x0E30.
        QCOMPARE(request(0), QStringLiteral("52001010"));
        QCOMPARE(request(127), QStringLiteral("52080010"));
        QCOMPARE(request(128), QStringLiteral("52083010"));
        QCOMPARE(request(129), QStringLiteral("52084810"));
        QCOMPARE(request(215), QStringLiteral("520e3010"));
        QCOMPARE(makeReadRequest(QLatin1Char('W'), 0x0D, 0xA0), QStringLiteral("570da010"));
        // Never read: the blocks of region 7000 that hold no field, except 0x0E30.
        for (const BlockAddress &a : list) {
            const int address = a.high * 256 + a.low;
            QVERIFY(address != 0x0D30 && address != 0x0D60 && address != 0x0D70 && address < 0x0E40);
        }
    }

    void parseLine()
    {
        // Characters 2..5 are the address and data starts at character 8. Bad address hex clears
        // addressOk but keeps the data, and 57 alone is too short.
        ParsedLine p = parseImageLine(QStringLiteral("570d4010") + QString(32, QLatin1Char('A')));
        QVERIFY(p.addressOk);
        QCOMPARE(p.address(), 0x0D40);
        QCOMPARE(p.data.size(), 32);
        p = parseImageLine(QStringLiteral("5708ZZ10AABB"));
        QVERIFY(!p.addressOk);
        QCOMPARE(p.data, QStringLiteral("AABB"));
        QVERIFY(!parseImageLine(QStringLiteral("57")).addressOk);
    }
};

QTEST_GUILESS_MAIN(TestMemoryMap)
#include "tst_memorymap.moc"
