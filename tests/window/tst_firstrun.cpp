// The first run follows the system language: under a Taiwanese system locale it is Chinese.
#include "window/mainwindow.h"
#include "editors/numberedtable.h"

#include "guitestsupport.h"
#include "languageletters.h"

#include <QAction>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

class TestFirstRun : public QObject
{
    Q_OBJECT

private slots:
    void followsChineseSystem_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("written");
        // This file holds nothing but the first-run flag, so the language comes from the system
        // locale and Chinese is what gets written back.
        QTest::newRow("first-start file") << QByteArray("[SYS]\r\nFirstRun=YES\r\n") << "c"
                                          << writtenSettings("CHINESE", "480317", 1);
        // A Language line placed before FirstRun still gives way to the system language, and the
        // written settings carry 2 as their last value, matching Comp=2.
        QTest::newRow("english before first run") << QByteArray("Language=ENGLISH\nFirstRun=YES\nComp=2\n") << "c"
                                                  << writtenSettings("CHINESE", "480317", 2);
        // When Language comes after FirstRun, the English choice holds and nothing switches to
        // Chinese.
        QTest::newRow("english after first run") << QByteArray("FirstRun=YES\nLanguage=ENGLISH\n") << "e"
                                                 << writtenSettings("ENGLISH", "480317", 1);
    }

    void followsChineseSystem()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, language);
        QFETCH(QByteArray, written);

        WorkFolder folder;
        QVERIFY(folder.isReady());
        folder.writeSettings(settings);
        ModalAnswerer answerer;
        MainWindow window;
        // The first start must finish without the answerer having met any modal box.
        QVERIFY(answerer.titles.isEmpty());
        QCOMPARE(languageLetter(window.language()), language);
        const bool chinese = language == QLatin1String("c");
        QCOMPARE(window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->tabText(1),
                 chinese ? QStringLiteral("信 道 信 息") : QStringLiteral("Channel Information"));
        QCOMPARE(tableLabelText(window.findChild<QTableWidget *>(QStringLiteral("chMsgtableWidget")), 0, 1),
                 chinese ? QStringLiteral("接收频率[MHZ]") : QStringLiteral("RecFreq[MHZ]"));

        // The next start no longer asks the system.
        window.close();
        clearPendingQuit();
        QCOMPARE(folder.settings(), written);
    }
};

// A main of its own, not QTEST_MAIN, so the environment is set before QApplication reads the
// system locale.
int main(int argc, char *argv[])
{
    qputenv("LC_ALL", "zh_TW.UTF-8");
    // LANGUAGE is removed so that no language list from it can outrank the Taiwanese locale set
    // just above.
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    TestFirstRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firstrun.moc"
