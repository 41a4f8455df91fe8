// Colours under a dark palette: the derived backgrounds and texts are readable and keep
// their hue, the window and the progress dialog take them when polished or re-styled, and
// under a light palette every colour stays exactly as the form has it.
#include "window/darkpalette.h"
#include "window/mainwindow.h"

#include "guitestsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(QPalette)

namespace {
QPalette darkPalette(const QColor &window, const QColor &text, const QColor &base)
{
    QPalette p(window, window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 110, 110));
    return p;
}

// The form's fixed light colours: lavender labels, grey read-only fields, the green
// channel number, the table header cells, the progress dialog's yellow, green and groove.
const QList<QColor> kFormBackgrounds{QColor(235, 237, 255), QColor(217, 217, 217), QColor(220, 241, 218),
                                     QColor(181, 176, 153), QColor(227, 217, 144), QColor(141, 241, 133),
                                     QColor(210, 225, 240)};

void polishAll(QWidget &root)
{
    root.ensurePolished();
    for (QWidget *child : root.findChildren<QWidget *>())
        child->ensurePolished();
}

QColor textOf(const QWidget &window, const char *name)
{
    return window.findChild<QWidget *>(QString::fromLatin1(name))->palette().color(QPalette::Active, QPalette::WindowText);
}

QString sheetOf(const QWidget &window, const char *name)
{
    return window.findChild<QWidget *>(QString::fromLatin1(name))->styleSheet();
}

QWidget *progressDialog()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("RWfrqDlg"))
            return top;
    }
    return nullptr;
}
} // namespace

class TestDarkPalette : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing is installed yet.
    void lightPaletteKeepsTodaysColours()
    {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(fusion->standardPalette());
        QVERIFY(!DarkPalette::isDark(QApplication::palette()));
        QVERIFY(!DarkPalette::install(*qApp));

        WorkFolder folder;
        folder.writeSettings(writtenSettings("ENGLISH", "480317", 1));
        MainWindow window;
        polishAll(window);
        QCOMPARE(sheetOf(window, "label_15"), QStringLiteral("background-color: rgb(235, 237, 255);"));
        QCOMPARE(sheetOf(window, "chNumlineEdit"),
                 QStringLiteral("background-color: qconicalgradient(cx:0.5, cy:0.5, angle:0, stop:1 rgba(220, 241, 218, 255));"));
        QCOMPARE(textOf(window, "prmMsglabel"), QColor(255, 0, 0));
        QCOMPARE(textOf(window, "OCchcheckBox"), QColor(255, 85, 127));
        QVERIFY(progressDialog());
        QVERIFY(progressDialog()->styleSheet().contains(QLatin1String("rgba(227, 217, 144, 255)")));
        window.close();
        clearPendingQuit();
    }

    void colourChoice_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("grey") << darkPalette(QColor(53, 53, 53), Qt::white, QColor(42, 42, 42));
        QTest::newRow("black") << darkPalette(Qt::black, QColor(220, 220, 220), Qt::black);
        QTest::newRow("navy") << darkPalette(QColor(30, 36, 51), QColor(224, 224, 224), QColor(22, 26, 38));
        QTest::newRow("light text is grey") << darkPalette(QColor(45, 45, 45), QColor(170, 170, 170), QColor(35, 35, 35));
    }

    void colourChoice()
    {
        QFETCH(QPalette, palette);
        QVERIFY(DarkPalette::isDark(palette));
        const QColor window = palette.color(QPalette::Window);
        const QColor text = palette.color(QPalette::WindowText);
        QList<QColor> derived;
        for (const QColor &light : kFormBackgrounds) {
            const QColor dark = DarkPalette::background(light, palette);
            QVERIFY2(DarkPalette::contrast(dark, text) >= 4.5, qPrintable(light.name() + " -> " + dark.name()));
            // Told apart from the window (readability comes first, so not always lighter).
            QVERIFY2(dark.rgb() != window.rgb(), qPrintable(dark.name()));
            if (light.hslSaturation() > 0 && dark.hslHue() >= 0)
                QVERIFY2(qAbs(dark.hslHue() - light.hslHue()) <= 3, qPrintable(light.name() + " -> " + dark.name()));
            derived << dark;
        }
        // Labels, read-only fields and the channel number stay told apart.
        QVERIFY(derived.at(0) != derived.at(1) && derived.at(1) != derived.at(2) && derived.at(0) != derived.at(2));

        // Red and pink texts: still red, readable on the window and on the labels' background
        // (the red group boxes colour the labels inside them).
        for (const QColor &fixed : {QColor(255, 0, 0), QColor(255, 85, 127)}) {
            const QColor readable = DarkPalette::text(fixed, palette);
            QVERIFY(DarkPalette::contrast(readable, window) >= 4.5);
            QVERIFY2(DarkPalette::contrast(readable, derived.at(0)) >= 4.5,
                     qPrintable(readable.name() + " on " + derived.at(0).name()));
            QCOMPARE(readable.hslHue(), fixed.hslHue());
        }

        // Style sheets: light colours replaced, others (the bar's blue, transparency) kept.
        const QString sheet = DarkPalette::styleSheet(
            QStringLiteral("QProgressBar::chunk { background-color: rgb(60, 140, 220); } "
                           "QProgressBar { background-color: rgb(210, 225, 240); } x { background-color: "
                           "qconicalgradient(cx:0.5, cy:0.5, angle:0, stop:1 rgba(255, 255, 255, 0)); }"),
            palette);
        QVERIFY(sheet.contains(QLatin1String("rgb(60, 140, 220)")));
        QVERIFY(!sheet.contains(QLatin1String("210, 225, 240")));
        QVERIFY(sheet.contains(QLatin1String("rgba(255, 255, 255, 0)")));
        QCOMPARE(DarkPalette::styleSheet(sheet, palette), sheet); // derived colours stay
    }

    // Runs last: installs the filter for good.
    void darkWindowAndDialog()
    {
        const QPalette dark = darkPalette(QColor(53, 53, 53), Qt::white, QColor(42, 42, 42));
        QApplication::setPalette(dark);
        QVERIFY(DarkPalette::install(*qApp));

        WorkFolder folder;
        folder.writeSettings(writtenSettings("ENGLISH", "480317", 1));
        MainWindow window;
        polishAll(window);
        const QColor lavender = DarkPalette::background(QColor(235, 237, 255), dark);
        QCOMPARE(sheetOf(window, "label_15"), QStringLiteral("background-color: rgba(%1, %2, %3, 255);")
                                                  .arg(lavender.red()).arg(lavender.green()).arg(lavender.blue()));
        QVERIFY(!sheetOf(window, "chNumlineEdit").contains(QLatin1String("220, 241, 218")));
        QVERIFY(!sheetOf(window, "AbandStalineEdit").contains(QLatin1String("217, 217, 217")));
        QCOMPARE(textOf(window, "prmMsglabel"), DarkPalette::text(QColor(255, 0, 0), dark));
        QCOMPARE(textOf(window, "groupBox_12"), DarkPalette::text(QColor(255, 0, 0), dark));
        QCOMPARE(textOf(window, "OCchcheckBox"), DarkPalette::text(QColor(255, 85, 127), dark));

        // A light colour set later (the band fields locked again) is replaced at once.
        auto *band = window.findChild<QLineEdit *>(QStringLiteral("AbandStalineEdit"));
        band->setStyleSheet(QStringLiteral("background-color: rgb(217, 217, 217);"));
        QVERIFY(!band->styleSheet().contains(QLatin1String("217, 217, 217")));

        // The progress dialog, a window of its own, when it is polished.
        QWidget *dialog = progressDialog();
        QVERIFY(dialog);
        polishAll(*dialog);
        QVERIFY(!dialog->styleSheet().contains(QLatin1String("227, 217, 144")));
        const auto *title = dialog->findChild<QLabel *>(QStringLiteral("titleLabel"));
        QVERIFY(!title->styleSheet().contains(QLatin1String("141, 241, 133")));
        window.close();
        clearPendingQuit();
    }
};

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
