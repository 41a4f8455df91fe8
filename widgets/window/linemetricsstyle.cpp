#include "window/linemetricsstyle.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>

namespace {
// The ascent and descent of a font each rounded up to whole pixels, as its horizontal header
// gives them (scaled to 1/64 pixels first, as FreeType does). False without that header.
bool roundedUpMetrics(const QRawFont &raw, int &ascent, int &descent)
{
    const QByteArray hhea = raw.isValid() ? raw.fontTable("hhea") : QByteArray();
    if (hhea.size() < 8 || raw.unitsPerEm() <= 0)
        return false;
    const auto signed16 = [&hhea](int at) { return qint16((uchar(hhea.at(at)) << 8) | uchar(hhea.at(at + 1))); };
    const qreal scale = raw.pixelSize() * 64 / raw.unitsPerEm();
    ascent = int((qRound64(signed16(4) * scale) + 63) / 64);
    descent = int((qRound64(-signed16(6) * scale) + 63) / 64);
    return true;
}

// The rounded-up height of a line of `text` in `font`: the largest rounded-up ascent and
// descent of the font and of every font the text falls back to (Chinese characters in a Latin
// font). -1 when a font lacks the header.
int designedLineHeight(const QFont &font, const QString &text)
{
    int ascent = 0;
    int descent = 0;
    if (!roundedUpMetrics(QRawFont::fromFont(font), ascent, descent))
        return -1;
    if (text.isEmpty())
        return ascent + descent;
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        int runAscent = 0;
        int runDescent = 0;
        if (!roundedUpMetrics(run.rawFont(), runAscent, runDescent))
            return -1;
        ascent = qMax(ascent, runAscent);
        descent = qMax(descent, runDescent);
    }
    return ascent + descent;
}

// How a control measures the height of its line of text.
enum class LineMeasure {
    Rounded, // QFontMetrics::height(): ascent and descent each rounded to the nearest pixel
    Exact,   // the font's exact height rounded up
    Text,    // the height of the control's laid-out text, fallback fonts included
};

// The pixels the line measured the given way lacks against the rounded-up line.
int lostPixels(const QFont &font, LineMeasure measure, const QString &text = QString())
{
    static QHash<QString, int> known;
    const QString key = font.key() + QLatin1Char('\n') + QString::number(int(measure)) + QLatin1Char('\n') + text;
    auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    int measured = 0;
    switch (measure) {
    case LineMeasure::Rounded:
        measured = QFontMetrics(font).height();
        break;
    case LineMeasure::Exact:
        measured = qCeil(QFontMetricsF(font).height());
        break;
    case LineMeasure::Text:
        measured = QFontMetrics(font).size(Qt::TextShowMnemonic, text).height();
        break;
    }
    const int designed = designedLineHeight(font, measure == LineMeasure::Text ? text : QString());
    const int lost = designed < 0 ? 0 : qMax(0, designed - measured);
    known.insert(key, lost);
    return lost;
}

QFont fontOf(const QWidget *widget)
{
    return widget ? widget->font() : QApplication::font();
}

// The text a control's option carries, which it measured its height by.
QString optionText(const QStyleOption *option)
{
    if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
        return button->text;
    if (const auto *tool = qstyleoption_cast<const QStyleOptionToolButton *>(option))
        return tool->text;
    if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
        return item->text;
    return QString();
}
} // namespace

LineMetricsStyle::LineMetricsStyle(QStyle *base)
    : QProxyStyle(base)
{
}

int LineMetricsStyle::lostLinePixels(const QFont &font)
{
    return lostPixels(font, LineMeasure::Rounded);
}

QSize LineMetricsStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                         const QWidget *widget) const
{
    QSize contents = contentsSize;
    switch (type) {
    case CT_LineEdit:
    case CT_GroupBox:
    case CT_TabBarTab:
        contents.rheight() += lostPixels(fontOf(widget), LineMeasure::Rounded);
        break;
    case CT_ComboBox:
        contents.rheight() += lostPixels(fontOf(widget), LineMeasure::Exact);
        break;
    // The wrapped style compares the text's height with the icon's or the indicator's.
    case CT_PushButton:
    case CT_CheckBox:
    case CT_RadioButton:
    case CT_MenuBarItem:
    case CT_ToolButton:
        contents.rheight() += lostPixels(fontOf(widget), LineMeasure::Text, optionText(option));
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

QRect LineMetricsStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                       SubControl subControl, const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    // A group box's contents start below its title line.
    if (control == CC_GroupBox && subControl == SC_GroupBoxContents)
        rect.setTop(rect.top() + lostPixels(fontOf(widget), LineMeasure::Rounded));
    return rect;
}

void installLineMetricsStyle(QApplication &app)
{
    if (!qobject_cast<LineMetricsStyle *>(app.style()))
        QApplication::setStyle(new LineMetricsStyle(QStyleFactory::create(app.style()->name())));
}
