// Import and export of channel lists from the File menu.
#include "guitestsupport.h"

#include "window/mainwindow.h"
#include "dialogs/userquestions.h"
#include "formats/channelcsv.h"
#include "image/fieldvaluestore.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace {
// The file dialog and report box answered by the test.
class CsvAnswers : public UserQuestions
{
public:
    // Returned by every askCsvFileName call; cleared, it answers like a cancelled dialog.
    QString fileName;
    QString reportSummary;
    QStringList reportLines;
    // Counts showImportReport calls, so a test can tell one report from none; the summary and
    // lines keep only the latest report.
    int reports = 0;

    QString askCsvFileName(QWidget *, bool) override { return fileName; }
    void showImportReport(QWidget *, const QString &, const QString &summary, const QStringList &lines) override
    {
        ++reports;
        reportSummary = summary;
        reportLines = lines;
    }
};

// The window with its questions answered by the test.
class CsvWindow : public CsvAnswers, public MainWindow
{
public:
    // CsvAnswers is the first base, so it is built before MainWindow, which is handed this object
    // as its question answerer.
    CsvWindow()
        : MainWindow(nullptr, this)
    {
    }
};

// Looks the table up by object name each time; a row with no item yields an empty string, which
// the tests read as an empty channel.
QString cell(MainWindow &w, int row, int column)
{
    QTableWidgetItem *item = w.findChild<QTableWidget *>(QStringLiteral("chMsgtableWidget"))->item(row, column);
    return item ? item->text() : QString();
}

// A failed open makes QVERIFY return from this helper only, not from the calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TestCsvCommands : public QObject
{
    Q_OBJECT

private slots:
    void importFillsTheTableAndReports()
    {
        WorkFolder folder;
        folder.writeSettings("[SYS]\r\nLanguage=ENGLISH\r\nPassword=480317\r\nComp=1\r\nFirstRun=NO\r\n");
        CsvWindow w;
        w.findChild<QTableWidget *>(QStringLiteral("chMsgtableWidget"))->selectRow(3);
        writeFile(folder.filePath(QStringLiteral("in.csv")),
                  "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                  "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power\r\n"
                  "3,rpt,145.600000,-,0.600000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High\r\n"
                  "5,BAD,600.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High\r\n");
        w.fileName = folder.filePath(QStringLiteral("in.csv"));
        w.findChild<QAction *>(QStringLiteral("actionImportChannels"))->trigger();
        QCOMPARE(w.reports, 1);
        QVERIFY2(w.reportSummary.contains(QLatin1String("1 channel")), qPrintable(w.reportSummary));
        QVERIFY(w.reportLines.join('\n').contains(QLatin1String("line 3")));
        // The table shows the imported channel at once, and the shown channel follows the store.
        QCOMPARE(cell(w, 3, 1), QStringLiteral("145.60000"));
        // The name rpt is shown upper-cased, as the frequency 145.600000 is shown with five
        // decimals.
        QCOMPARE(cell(w, 3, 2), QStringLiteral("RPT"));
        QCOMPARE(cell(w, 5, 1), QString());
        // The edits show row 3, selected earlier: receive 145.60000, and transmit 145.6 - 0.6 =
        // 145.00000 from duplex - with offset 0.600000.
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("recFrqlineEdit"))->text(), QStringLiteral("145.60000"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("emiFrqlineEdit"))->text(), QStringLiteral("145.00000"));
    }

    // A file without the channel-list header gets one report naming the file, and the whole field
    // store compares equal to its state before.
    void notAChannelListChangesNothing()
    {
        WorkFolder folder;
        folder.writeSettings("[SYS]\r\nLanguage=CHINESE\r\nPassword=480317\r\nComp=1\r\nFirstRun=NO\r\n");
        CsvWindow w;
        const FieldValueStore before = fieldStore();
        writeFile(folder.filePath(QStringLiteral("junk.csv")), "hello,world\r\n1,2\r\n");
        w.fileName = folder.filePath(QStringLiteral("junk.csv"));
        w.findChild<QAction *>(QStringLiteral("actionImportChannels"))->trigger();
        QCOMPARE(w.reports, 1);
        QVERIFY(w.reportSummary.contains(QLatin1String("junk.csv")));
        QVERIFY(fieldStore() == before);

        // A cancelled dialog is silent.
        w.fileName.clear();
        w.findChild<QAction *>(QStringLiteral("actionImportChannels"))->trigger();
        QCOMPARE(w.reports, 1);
    }

    // A folder named list.csv makes both the read and the write fail, so each message gives that
    // reason in the window's language.
    void unreadableAndUnwritableFilesSayWhyInChinese()
    {
        WorkFolder folder;
        folder.writeSettings("[SYS]\r\nLanguage=CHINESE\r\nPassword=480317\r\nComp=1\r\nFirstRun=NO\r\n");
        CsvWindow w;
        const FieldValueStore before = fieldStore();
        QVERIFY(QDir(folder.filePath(QString())).mkdir(QStringLiteral("list.csv")));
        w.fileName = folder.filePath(QStringLiteral("list.csv"));

        w.findChild<QAction *>(QStringLiteral("actionImportChannels"))->trigger();
        QCOMPARE(w.reportSummary, QStringLiteral("无法读取文件“list.csv”：这是一个文件夹，不是文件"));
        QVERIFY(fieldStore() == before);

        // An export failure goes to a message box, caught by ModalAnswerer, not to
        // showImportReport.
        ModalAnswerer answerer;
        w.findChild<QAction *>(QStringLiteral("actionExportChannels"))->trigger();
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("无法写入文件“list.csv”：这是一个文件夹，不是文件")});
    }

    // Checking the box on empty row 2 makes a channel named CH 002; the export's second line, the
    // first after the header, must start with its location, name and a frequency of 136.000000.
    // Splitting on \n leaves \r at each line end, which a prefix test does not see.
    void exportWritesTheShownChannels()
    {
        WorkFolder folder;
        folder.writeSettings("[SYS]\r\nLanguage=CHINESE\r\nPassword=480317\r\nComp=1\r\nFirstRun=NO\r\n");
        CsvWindow w;
        // A new channel on row 2, made by checking the open/close box on the empty row.
        w.findChild<QTableWidget *>(QStringLiteral("chMsgtableWidget"))->selectRow(2);
        w.findChild<QCheckBox *>(QStringLiteral("OCchcheckBox"))->click();
        QCOMPARE(cell(w, 2, 2), QStringLiteral("CH 002"));
        w.fileName = folder.filePath(QStringLiteral("out.csv"));
        w.findChild<QAction *>(QStringLiteral("actionExportChannels"))->trigger();
        QFile f(w.fileName);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QVERIFY(lines.size() >= 2);
        QVERIFY2(lines[1].startsWith("2,CH 002,136.000000,"), lines[1].constData());
    }
};

QTEST_MAIN(TestCsvCommands)
#include "tst_csvcommands.moc"
