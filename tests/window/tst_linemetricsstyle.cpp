// The line metrics style: a line of text is as high as the font's ascent and descent each
// rounded up (the heights below were measured on the forms' original layout), and the
// controls that hold one grow by the pixels Qt's rounding took.
#include "window/linemetricsstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <memory>

#include "offscreenleaks.h"

namespace {
QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}
} // namespace

class TestLineMetricsStyle : public QObject
{
    Q_OBJECT

private slots:
    void lineHeight_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("designed"); // ascent and descent rounded up, each
        QTest::newRow("DejaVu Sans 12: ascent 11.1") << "DejaVu Sans" << 12 << 15;
        QTest::newRow("DejaVu Sans 13: ascent 12.1, descent 3.1") << "DejaVu Sans" << 13 << 17;
        QTest::newRow("DejaVu Sans 14: descent 3.3") << "DejaVu Sans" << 14 << 17;
        QTest::newRow("DejaVu Sans 16: nothing to round up") << "DejaVu Sans" << 16 << 19;
        QTest::newRow("DejaVu Sans 17: descent 4.0") << "DejaVu Sans" << 17 << 21;
        QTest::newRow("WenQuanYi Micro Hei 14") << "WenQuanYi Micro Hei" << 14 << 18;
        QTest::newRow("WenQuanYi Micro Hei 16") << "WenQuanYi Micro Hei" << 16 << 19;
    }

    void lineHeight()
    {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(int, designed);
        const QFont font = pixelFont(family, pixels);
        QVERIFY2(QFontInfo(font).family() == family, qPrintable(family + QStringLiteral(" is not installed")));
        QCOMPARE(QFontMetrics(font).height() + LineMetricsStyle::lostLinePixels(font), designed);
    }

    // Each control is higher by the pixels its line lost, and a group box's contents start as
    // much lower; what holds no text keeps its size.
    void controlsGrow()
    {
        const QFont font = pixelFont(QStringLiteral("DejaVu Sans"), 13);
        QVERIFY2(QFontInfo(font).family() == QLatin1String("DejaVu Sans"), "DejaVu Sans is not installed");
        const int lost = LineMetricsStyle::lostLinePixels(font);
        QCOMPARE(lost, 2);

        std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
        LineMetricsStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        QLineEdit edit;
        QComboBox combo;
        combo.addItem(QStringLiteral("Orange"));
        QCheckBox check(QStringLiteral("Scan"));
        QGroupBox box(QStringLiteral("Backlight"));
        for (QWidget *w : std::initializer_list<QWidget *>{&edit, &combo, &check, &box})
            w->setFont(font);

        const auto hintIn = [](QWidget &w, QStyle *s) {
            w.setStyle(s);
            return w.sizeHint();
        };
        const QSize plainEdit = hintIn(edit, plain.get());
        QCOMPARE(hintIn(edit, &style), plainEdit + QSize(0, lost));
        const QSize plainCombo = hintIn(combo, plain.get());
        QVERIFY(hintIn(combo, &style).height() > plainCombo.height());
        QCOMPARE(hintIn(combo, &style).width(), plainCombo.width());
        const QSize plainCheck = hintIn(check, plain.get());
        QVERIFY(hintIn(check, &style).height() > plainCheck.height());

        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.rect = QRect(0, 0, 200, 100);
        const QRect plainContents =
            plain->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &box);
        const QRect contents = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &box);
        QCOMPARE(contents.top(), plainContents.top() + lost);
        QCOMPARE(contents.bottom(), plainContents.bottom());
    }
};

QTEST_MAIN(TestLineMetricsStyle)
#include "tst_linemetricsstyle.moc"
