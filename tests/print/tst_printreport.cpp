// The printed report: the offset column, and PDFs whose text (pdftotext) holds every
// channel row, the settings, DTMF and FM sections and the page header, in English and
// in Chinese, across page breaks that fall where they always did; a PDF that cannot be
// written leaves nothing behind.
#include "offscreenleaks.h"
#include "pdftext.h"

#include "formats/imagefile.h"
#include "image/channelrecord.h"
#include "image/imagecodec.h"
#include "print/reportcontent.h"
#include "print/reportpdf.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {
// Runs the same two steps as a loaded file: it reads the image section lines, then decodes them
// into field values.
FieldValueStore decodedFile(const QString &fileName)
{
    ImageList lines;
    readImageSection(fileName, lines);
    FieldValueStore store;
    decodeImage(lines, store);
    return store;
}

bool containsLine(const QStringList &lines, const QString &pattern)
{
    // The anchors make the pattern match a whole line. Without them "2 RPT ..." would also match
    // inside "12 RPT ...". Callers escape dots and plus signs because the pattern is a regular
    // expression.
    const QRegularExpression re(QLatin1Char('^') + pattern + QLatin1Char('$'));
    for (const QString &line : lines) {
        if (re.match(line).hasMatch())
            return true;
    }
    return false;
}
} // namespace

// Calls writeReportPdf directly and checks the offset helper, the text of the written PDFs, where
// pages break, the colours and the handling of failed writes.
class TestPrintReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Loaded once, installed only by the tests that want English and removed in cleanup. Tests
    // that do not install it get the untranslated strings, which are the Chinese ones.
    QTranslator m_english;
    // A fixed date keeps headers comparable, for example "2026-12-12".
    const QDate m_date{2026, 12, 12};

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY2(havePdfToText(), "pdftotext is missing: install poppler-utils (tools/install-deps.sh)");
        QVERIFY(m_english.load(QStringLiteral(KQ83_BIN_DIR "/english.qm")));
    }

    // Runs after every test function, so the translator from one test never reaches the next.
    void cleanup() { QCoreApplication::removeTranslator(&m_english); }

    void offset_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("text");
        // Direction 1 gives TX minus RX with a minus sign: 145.00000 − 145.60000 = −0.600.
        // Direction 2 gives a plus sign.
        QTest::newRow("minus") << 1 << "145.60000" << "145.00000" << "-0.600";
        QTest::newRow("plus, whole MHz") << 2 << "430.00000" << "435.00000" << "+5.000";
        // Whole steps show three decimals ("+5.000"), while 6.25 kHz steps keep five ("+0.00625").
        QTest::newRow("plus, 6.25 kHz") << 2 << "446.00000" << "446.00625" << "+0.00625";
        // 145.5 − 438.5 = −293.000: the sign follows the direction even across bands.
        QTest::newRow("minus across bands") << 1 << "438.50000" << "145.50000" << "-293.000";
        // Directions 0 and 3 print no offset, and neither does an RX that is not a number.
        QTest::newRow("no offset") << 0 << "145.60000" << "145.60000" << "";
        QTest::newRow("separate transmit") << 3 << "145.60000" << "435.00000" << "";
        QTest::newRow("not a frequency") << 2 << "" << "145.00000" << "";
    }

    void offset()
    {
        QFETCH(int, direction);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, text);
        QCOMPARE(offsetText(direction, rx, tx), text);
    }

    void englishReportHoldsEveryRowAndHeader()
    {
        QCoreApplication::installTranslator(&m_english);
        const QString pdf = path(QStringLiteral("fixture.pdf"));
        QString error;
        int pages = 0;
        // The braces give the file name shown in the header and the date. pages receives the page
        // count.
        QVERIFY2(writeReportPdf(decodedFile(QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini")),
                                {QStringLiteral("fixture.ini"), m_date}, pdf, error, &pages),
                 qPrintable(error));
        // The count the writer reports must match the pages in the PDF.
        QCOMPARE(pdfPageCount(pdf), pages);
        const QStringList lines = pdfLines(pdf);
        // The four channels of the fixture: number, name, RX, TX, offset, tones, power,
        // bandwidth, scan, busy lockout.
        const QStringList rows{
            "1 CH 001 438\\.12500 438\\.12500 88\\.5 OFF High wide yes yes",
            "2 RPT 145\\.60000 145\\.00000 -0\\.600 OFF 88\\.5 Low narrow no no",
            "5 AB 446\\.00625 440\\.00000 split D754N D023I Middle wide yes no",
            "128 ABCDEFG 173\\.99375 174\\.59375 \\+0\\.600 254\\.1 67\\.0 High narrow yes yes",
        };
        for (const QString &row : rows)
            QVERIFY2(containsLine(lines, row), qPrintable(row + QStringLiteral("\n") + lines.join('\n')));
        // Four channels of the fixture are in use, out of 128 slots.
        QVERIFY(containsLine(lines, QStringLiteral("Channels in use: 4 of 128")));
        // Header on every page: file name, date, page n of m.
        for (int page = 1; page <= pages; ++page) {
            // The page arguments limit the text to that single page.
            const QStringList pageLines = pdfLines(pdf, page, page);
            QVERIFY(!pageLines.isEmpty());
            QCOMPARE(pageLines.first(), QStringLiteral("fixture.ini 2026-12-12 Page %1 of %2").arg(page).arg(pages));
        }
        // Settings as the form names them, an unlisted value shown as stored, DTMF and FM.
        QVERIFY(containsLine(lines, QStringLiteral("Boot Message HELLO")));
        // The setting's own name is left open; only the fallback text for a value with no option
        // is checked.
        QVERIFY(containsLine(lines, QStringLiteral(".* stored value 03 \\(no such option\\)")));
        QVERIFY(lines.join('\n').contains(QStringLiteral("DTMF")));
        QVERIFY(lines.join('\n').contains(QStringLiteral("Radio")));
    }

    void chineseReport()
    {
        const QString pdf = path(QStringLiteral("chinese.pdf"));
        QString error;
        QVERIFY2(writeReportPdf(decodedFile(QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini")), {QString(), m_date},
                                pdf, error),
                 qPrintable(error));
        const QStringList lines = pdfLines(pdf);
        QVERIFY(!lines.isEmpty());
        // An empty file name prints as the untitled mark. The total page count is not checked.
        QVERIFY2(lines.first().startsWith(QStringLiteral("（未保存） 2026-12-12 第 1 页，共 ")), qPrintable(lines.first()));
        QVERIFY(containsLine(lines, QStringLiteral("2 RPT 145\\.60000 145\\.00000 -0\\.600 OFF 88\\.5 低功率 窄带 否 否")));
        QVERIFY(containsLine(lines, QStringLiteral("开机信息 HELLO")));
    }

    void everyChannelSurvivesPageBreaks()
    {
        // All 128 channels in use: the table runs over several pages, and no row may be
        // lost or cut at a page break.
        QCoreApplication::installTranslator(&m_english);
        // Starts from the default image, then fills every slot with a new channel named N1…N128
        // using the image's band limits.
        FieldValueStore store = decodedFile(QStringLiteral(KQ83_DEFAULT_IMAGE));
        const BandLimits bands = bandLimitsOf(store);
        for (int n = 1; n <= 128; ++n) {
            ChannelRecord c = ChannelRecord::newChannel(n, bands);
            c.name = QStringLiteral("N%1").arg(n);
            c.toStore(store, bands);
        }
        const QString pdf = path(QStringLiteral("full.pdf"));
        QString error;
        int pages = 0;
        QVERIFY2(writeReportPdf(store, {QStringLiteral("full.ini"), m_date}, pdf, error, &pages), qPrintable(error));
        QVERIFY(pages >= 3);
        const QStringList lines = pdfLines(pdf);
        for (int n = 1; n <= 128; ++n)
            QVERIFY2(containsLine(lines, QStringLiteral("%1 N%1 \\d{3}\\.\\d{5} \\d{3}\\.\\d{5} .*").arg(n)), qPrintable(QString::number(n)));
        // The column titles repeat on each page the table runs over.
        QVERIFY(pdfLines(pdf, 2, 2).join('\n').contains(QStringLiteral("No. Name RX MHz TX MHz")));
        // The last page's header names itself as page m of m.
        QCOMPARE(pdfLines(pdf, pages, pages).first(), QStringLiteral("full.ini 2026-12-12 Page %1 of %1").arg(pages));
        // The pages break after the rows they always broke after.
        QCOMPARE(pages, 4);
        // A new channel prints as 136.00000 for both frequencies, tones OFF, High, wide, no, no.
        const QString row = QStringLiteral("%1 N%1 136.00000 136.00000 OFF OFF High wide no no");
        // Page 1 ends at row 46. On later pages index 0 is the header and index 1 the column
        // titles, so value(2) is the first row: 47 on page 2 through 98, which is 52 rows per full
        // page, and 99 opens page 3.
        QCOMPARE(pdfLines(pdf, 1, 1).last(), row.arg(46));
        QCOMPARE(pdfLines(pdf, 2, 2).value(2), row.arg(47));
        QCOMPARE(pdfLines(pdf, 2, 2).last(), row.arg(98));
        QCOMPARE(pdfLines(pdf, 3, 3).value(2), row.arg(99));
    }

    // The pages break where they always did: the last line of the first page and the first
    // line under the second page's header.
    void pageBreaks_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("lastOnFirst");
        QTest::addColumn<QString>("firstOnSecond");
        const QString fixture = QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini");
        QTest::newRow("fixture, English") << fixture << true << "TX Timeout 270S" << "TX Channel Auto";
        QTest::newRow("fixture, Chinese") << fixture << false << "超时定时器 270S" << "发射信道选择 自动";
        QTest::newRow("default image, English") << QStringLiteral(KQ83_DEFAULT_IMAGE) << true << "PTT ID at TX Start"
                                                << "PTT ID at TX End";
    }

    void pageBreaks()
    {
        QFETCH(QString, image);
        QFETCH(bool, english);
        QFETCH(QString, lastOnFirst);
        QFETCH(QString, firstOnSecond);
        if (english)
            QCoreApplication::installTranslator(&m_english);
        const QString pdf = path(QStringLiteral("breaks.pdf"));
        QString error;
        int pages = 0;
        QVERIFY2(writeReportPdf(decodedFile(image), {QStringLiteral("breaks.ini"), m_date}, pdf, error, &pages),
                 qPrintable(error));
        // Each case gives exactly two pages, so one break is checked.
        QCOMPARE(pages, 2);
        QCOMPARE(pdfLines(pdf, 1, 1).last(), lastOnFirst);
        // value(1) is the first line under the page header.
        QCOMPARE(pdfLines(pdf, 2, 2).value(1), firstOnSecond);
    }

    void darkDesktopStillPrintsBlackOnWhite()
    {
        // A dark desktop gives light text colours; paper stays white with black text.
        const QPalette before = QGuiApplication::palette();
        // Light text on dark backgrounds, as a dark desktop theme would give.
        QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Base, QColor(42, 42, 42));
        QGuiApplication::setPalette(dark);
        const QString pdf = path(QStringLiteral("dark.pdf"));
        QString error;
        const bool written = writeReportPdf(decodedFile(QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini")),
                                            {QStringLiteral("dark.ini"), m_date}, pdf, error);
        // The palette is restored before any check, so a failed write does not leave the dark
        // palette for later tests.
        QGuiApplication::setPalette(before);
        QVERIFY2(written, qPrintable(error));

        QProcess raster;
        // Renders page 1 only, at 100 dpi in greyscale. With -gray and -singlefile the output is
        // the single file dark.pgm.
        raster.start(QStringLiteral("pdftoppm"), {"-r", "100", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf,
                                                  path(QStringLiteral("dark"))});
        QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
        const QImage page(path(QStringLiteral("dark.pgm")));
        QVERIFY(!page.isNull());
        // A white corner shows the paper did not take the dark window colour.
        QCOMPARE(qGray(page.pixel(0, 0)), 255);
        // The body text, not only the header line, is black: count dark pixels below the header.
        int darkPixels = 0;
        // Skips the top fifth of the page, where the header lies, so only body text counts.
        for (int y = page.height() / 5; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x)
                darkPixels += qGray(page.pixel(x, y)) < 100 ? 1 : 0;
        }
        // Light grey text would stay above the cut-off of 100 and fail this count.
        QVERIFY2(darkPixels > 500, qPrintable(QString::number(darkPixels)));
    }

    void unwritableFileLeavesNothing()
    {
        const QString pdf = path(QStringLiteral("missing-folder/out.pdf"));
        QString error;
        // The folder does not exist, so the write fails with a message and leaves no file.
        QVERIFY(!writeReportPdf(decodedFile(QStringLiteral(KQ83_DEFAULT_IMAGE)), {QString(), m_date}, pdf, error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(pdf));

        // An existing file is replaced only by a whole PDF.
        const QString kept = path(QStringLiteral("kept.pdf"));
        // Three bytes that are not a PDF, so a page count of at least one later shows the file was
        // replaced.
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
        file.close();
        QVERIFY(writeReportPdf(decodedFile(QStringLiteral(KQ83_DEFAULT_IMAGE)), {QString(), m_date}, kept, error));
        QVERIFY(pdfPageCount(kept) >= 1);
    }
};

// QTEST_MAIN makes a GUI application here, which QGuiApplication::setPalette in the dark-desktop
// test needs.
QTEST_MAIN(TestPrintReport)
#include "tst_printreport.moc"
