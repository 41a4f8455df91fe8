// kq83-cli print as a process: the PDF and its text, the Chinese texts, and the usage and
// file errors with their exit codes.
#include "clirunner.h"
#include "pdftext.h"

#include <QTemporaryDir>
#include <QtTest>

// Each test runs kq83-cli as a separate process through runCli, passing the temporary folder and
// the LeakSanitizer environment, and checks its exit code, its standard error and the PDF text
// read back with pdftotext.
class TestPrintCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // KQ83_TEST_DATA is a string literal, so it joins the file name at compile time.
    const QString m_fixture = QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini");
    // The offscreen platform's screen objects are never freed; the sanitizer build is told so.
    const QStringList m_environment{QStringLiteral("LSAN_OPTIONS=suppressions=" KQ83_TEST_DATA
                                                   "/offscreen-leaks.supp:print_suppressions=0")};

    // Every run gets the same folder and environment, so rows of one test share the folder and its
    // files.
    CliRun cli(const QStringList &args) { return runCli(args, m_dir.path(), m_environment); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Failing here stops every test, since each PDF check reads text through pdftotext.
        QVERIFY2(havePdfToText(), "pdftotext is missing: install poppler-utils (tools/install-deps.sh)");
    }

    void printsTheChannelRows_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("pageHeader");
        // The %1 in the page header is filled by the test with today's date in ISO form, because
        // the CLI stamps the current date.
        QTest::newRow("English") << QStringList() << "2 RPT 145.60000 145.00000 -0.600 OFF 88.5 Low narrow no no"
                                 << "cli-fixture-image.ini %1 Page 1 of 2";
        QTest::newRow("Chinese") << QStringList{"--chinese"}
                                 << "2 RPT 145.60000 145.00000 -0.600 OFF 88.5 低功率 窄带 否 否"
                                 << "cli-fixture-image.ini %1 第 1 页，共 2 页";
    }

    void printsTheChannelRows()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, row);
        QFETCH(QString, pageHeader);
        const QString pdf = path(QStringLiteral("out.pdf"));
        // A PDF from the previous data row would otherwise stay in place and satisfy the checks.
        QFile::remove(pdf);
        const CliRun run = cli(QStringList{"print", m_fixture, "-o", pdf} + options);
        // On a non-zero exit the child's standard error becomes the failure message.
        QVERIFY2(run.code == 0, run.err.constData());
        QVERIFY(run.errLines().contains(QStringLiteral("2 pages written to %1").arg(pdf)));
        const QStringList lines = pdfLines(pdf);
        QVERIFY2(lines.contains(row), qPrintable(lines.join('\n')));
        // The first text line is the page header, for example "cli-fixture-image.ini <today> Page
        // 1 of 2".
        QCOMPARE(lines.first(), pageHeader.arg(QDate::currentDate().toString(Qt::ISODate)));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Usage errors exit with 2 and file errors with 3.
        QTest::newRow("no -o") << QStringList{"print", m_fixture} << 2 << "kq83-cli: print needs -o; usage";
        QTest::newRow("--chinese elsewhere") << QStringList{"show", m_fixture, "--chinese"} << 2
                                             << "kq83-cli: --chinese is only for print";
        QTest::newRow("missing image") << QStringList{"print", path("none.ini"), "-o", path("x.pdf")} << 3
                                       << "kq83-cli: cannot read";
        QTest::newRow("unwritable PDF") << QStringList{"print", m_fixture, "-o", path("no/such/folder/x.pdf")} << 3
                                        << "kq83-cli: cannot write";
    }

    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        const CliRun run = cli(args);
        QCOMPARE(run.code, code);
        // Only lines with the program prefix count, so other output on standard error is ignored.
        // The message is matched as a prefix because the rest varies.
        const QStringList lines = run.errLines().filter(QStringLiteral("kq83-cli:"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(message), qPrintable(lines.first()));
        // No error case may leave x.pdf in the temporary folder.
        QVERIFY(!QFile::exists(path(QStringLiteral("x.pdf"))));
    }
};

QTEST_GUILESS_MAIN(TestPrintCli)
#include "tst_printcli.moc"
