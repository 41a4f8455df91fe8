// Port numbers to device names: the Windows names and the ordered port list
// that stands behind COMn elsewhere.

#include "link/portnames.h"

#include <QtTest>

// Each slot checks one pure name function or the environment-driven port list, so no device has to
// exist; the data-driven pairs feed rows to the slot of the same name.
class TestPortNames : public QObject
{
    Q_OBJECT

private slots:
    void windowsNames_data();
    void windowsNames();
    void ordering_data();
    void ordering();
    void portsVariable();
    void deviceOfNumber();
};

void TestPortNames::windowsNames_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("COM1") << 1 << "COM1";
    QTest::newRow("COM9 plain") << 9 << "COM9";
    // From 10 up the expected name carries the device-namespace prefix, while 9 and below stay
    // plain, so the boundary lies between 9 and 10.
    QTest::newRow("COM10 device namespace") << 10 << "\\\\.\\COM10";
    QTest::newRow("COM15 device namespace") << 15 << "\\\\.\\COM15";
    QTest::newRow("COM32") << 32 << "\\\\.\\COM32";
}

void TestPortNames::windowsNames()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QCOMPARE(windowsComName(number), name);
}

void TestPortNames::ordering_data()
{
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("ordered");
    QTest::newRow("USB before ACM before the rest")
        << QStringList{"/dev/ttyS0", "/dev/ttyACM0", "/dev/ttyUSB0"}
        << QStringList{"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS0"};
    // Numbers are compared as numbers: ordered as text, ttyUSB10 would come before ttyUSB2.
    QTest::newRow("by number, not by text")
        << QStringList{"/dev/ttyUSB10", "/dev/ttyUSB2", "/dev/ttyUSB1"}
        << QStringList{"/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB10"};
    // Devices outside USB and ACM are grouped by stem in stem order and then by number, giving
    // rfcomm0, ttyAMA0, ttyS0, ttyS1.
    QTest::newRow("the rest grouped by stem")
        << QStringList{"/dev/ttyS1", "/dev/rfcomm0", "/dev/ttyS0", "/dev/ttyAMA0"}
        << QStringList{"/dev/rfcomm0", "/dev/ttyAMA0", "/dev/ttyS0", "/dev/ttyS1"};
    QTest::newRow("empty") << QStringList() << QStringList();
}

void TestPortNames::ordering()
{
    QFETCH(QStringList, found);
    QFETCH(QStringList, ordered);
    QCOMPARE(orderPortPaths(found), ordered);
}

void TestPortNames::portsVariable()
{
    QCOMPARE(parsePortsVariable("/dev/pts/3:/dev/pts/7"), (QStringList{"/dev/pts/3", "/dev/pts/7"}));
    // Empty fields from leading, doubled and trailing colons are dropped, so one path is left.
    QCOMPARE(parsePortsVariable("::/dev/pts/3:"), QStringList{"/dev/pts/3"});
    QCOMPARE(parsePortsVariable(QString()), QStringList());

    // The variable wins over what the system reports, in its own order.
    const QByteArray saved = qgetenv("KQ83_PORTS");
    // The previous value is saved first and put back below, so the other slots run against the
    // environment they started with.
    qputenv("KQ83_PORTS", "/dev/pts/9:/dev/ttyUSB0");
    QCOMPARE(currentPortList(), (QStringList{"/dev/pts/9", "/dev/ttyUSB0"}));
    qputenv("KQ83_PORTS", saved);
}

void TestPortNames::deviceOfNumber()
{
    // Port numbers count from 1 into this list.
    const QStringList list{"/dev/ttyUSB0", "/dev/ttyACM0"};
#ifdef Q_OS_WIN
    // On Windows the number maps straight to its COM name, and the list is not consulted.
    QCOMPARE(portDevice(3, list), QString("COM3"));
#else
    QCOMPARE(portDevice(1, list), QString("/dev/ttyUSB0"));
    QCOMPARE(portDevice(2, list), QString("/dev/ttyACM0"));
    // A number past the end of the list, zero or a negative number gives an empty name rather than
    // a device.
    QCOMPARE(portDevice(3, list), QString());
    QCOMPARE(portDevice(0, list), QString());
    QCOMPARE(portDevice(-1, list), QString());
#endif
}

QTEST_GUILESS_MAIN(TestPortNames)
#include "tst_portnames.moc"
