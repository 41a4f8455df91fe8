// The character sets of names and the boot message, their validator patterns, and the hex
// byte text every value string is written with.
#include "image/charactersets.h"

#include <QRegularExpression>
#include <QtTest>

class TestCharacterSets : public QObject
{
    Q_OBJECT

private slots:
    // The validators of the name and boot message fields take these patterns exactly; in
    // the boot message's class ")-_" and "+-/" are ranges.
    void validatorPatterns()
    {
        QCOMPARE(channelNamePattern(), QStringLiteral("([0123456789QWERTYUIOPLKJHGFDSAZXCVBNM@>=<;: ?]{0,7})"));
        QCOMPARE(bootMessagePattern(),
                 QStringLiteral("([0123456789QWERTYUIOPLKJHGFDSAZXCVBNMqwertyuioplkjhgfdsazxcvbnm!@#$%^&*()-_*+-/.,.<>]{0,6})"));
        const QRegularExpression boot(QRegularExpression::anchoredPattern(bootMessagePattern()));
        QVERIFY(boot.match(QStringLiteral("KQ83:")).hasMatch());  // ':' lies in the range ')' to '_'
        QVERIFY(!boot.match(QStringLiteral("KQ83~")).hasMatch()); // '~' lies in no range
        QVERIFY(!boot.match(QStringLiteral("ABCDEFG")).hasMatch());
        const QRegularExpression name(QRegularExpression::anchoredPattern(channelNamePattern()));
        QVERIFY(name.match(QStringLiteral("CH 001")).hasMatch());
        QVERIFY(!name.match(QStringLiteral("ch 001")).hasMatch());
    }

    void hexByteText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00";
        QTest::newRow("upper case") << 0xAB << "AB";
        QTest::newRow("low eight bits only") << 0x1FF << "FF";
        QTest::newRow("negative") << -1 << "FF";
    }
    void hexByteText()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(::hexByteText(value), text);
        QCOMPARE(lowerHexByteText(value), text.toLower());
    }
};

QTEST_GUILESS_MAIN(TestCharacterSets)
#include "tst_charactersets.moc"
