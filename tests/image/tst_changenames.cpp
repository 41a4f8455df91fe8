// The names of undo steps: channel numbers said as runs, and each kind of step in Chinese
// and in English, one or several channels.
#include "image/changenames.h"
#include "image/englishtexts.h"

#include <QtTest>

namespace {
// Turns a row's kind into the ChangeNames call it names. An unknown kind gives an empty string, so
// a misspelt row fails its comparison instead of being skipped.
QString nameOf(const QString &kind)
{
    using Field = ChannelFieldNames::Field;
    if (kind == QLatin1String("clear two"))
        return ChangeNames::clearChannels({6, 5});
    if (kind == QLatin1String("clear one"))
        return ChangeNames::clearChannels({5});
    if (kind == QLatin1String("receive frequency"))
        return ChangeNames::channelField(12, Field::ReceiveFrequency);
    if (kind == QLatin1String("fill"))
        return ChangeNames::fillChannels({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35});
    if (kind == QLatin1String("edit"))
        return ChangeNames::editChannels({1, 2, 5, 128});
    if (kind == QLatin1String("sort all by name"))
        return ChangeNames::sortChannels({3, 1, 2}, true);
    if (kind == QLatin1String("insert"))
        return ChangeNames::insertChannel(3);
    return QString();
}
} // namespace

class TestChangeNames : public QObject
{
    Q_OBJECT

private slots:
    // Channels are sorted and de-duplicated, and runs are joined with an en dash. After three
    // pieces the list ends in an ellipsis, and no channels give an empty text.
    void channelRange_data()
    {
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << QList<int>{5} << "5";
        QTest::newRow("a run, any order, repeats once") << QList<int>{6, 5, 6} << "5–6";
        QTest::newRow("runs and single channels") << QList<int>{9, 1, 3, 7, 8} << "1, 3, 7–9";
        QTest::newRow("more than three runs") << QList<int>{1, 3, 5, 7, 9} << "1, 3, 5, …";
        QTest::newRow("none") << QList<int>{} << "";
    }

    void channelRange()
    {
        QFETCH(QList<int>, channels);
        QFETCH(QString, text);
        QCOMPARE(ChangeNames::channelRange(channels), text);
    }

    // Each row gives one step's name with no translator (Chinese) and with the English texts
    // installed.
    void namesInBothLanguages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("clear two") << "clear two" << "清除信道 5–6" << "Clear Channels 5–6";
        QTest::newRow("clear one") << "clear one" << "清除信道 5" << "Clear Channel 5";
        QTest::newRow("receive frequency") << "receive frequency" << "信道 12 接收频率"
                                           << "Channel 12 Receive Frequency";
        QTest::newRow("fill") << "fill" << "填充信道 20–35" << "Fill Channels 20–35";
        QTest::newRow("edit") << "edit" << "编辑信道 1–2, 5, 128" << "Edit Channels 1–2, 5, 128";
        QTest::newRow("sort") << "sort all by name" << "按名称排序信道 1–3" << "Sort Channels 1–3 by Name";
        QTest::newRow("insert") << "insert" << "插入信道 3" << "Insert Channel 3";
    }

    // The English translator is installed only around the second call and removed before the
    // comparison. That way the next row's first call sees Chinese again, even if this row fails.
    void namesInBothLanguages()
    {
        QFETCH(QString, kind);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        QCOMPARE(nameOf(kind), chinese);
        // installTranslator returns false if the translator is empty, which would make the English
        // comparison meaningless.
        QVERIFY(QCoreApplication::installTranslator(&englishTexts()));
        const QString translated = nameOf(kind);
        QCoreApplication::removeTranslator(&englishTexts());
        QCOMPARE(translated, english);
    }
};

QTEST_GUILESS_MAIN(TestChangeNames)
#include "tst_changenames.moc"
