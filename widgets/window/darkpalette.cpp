#include "window/darkpalette.h"

#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>

namespace DarkPalette {
namespace {
constexpr double kReadable = 4.5;   // the usual minimum contrast for text
constexpr int kLightFrom = 150;     // style sheet colours at least this light are backgrounds
constexpr int kRaisedBase = 12;     // derived backgrounds lie this much above the window
constexpr int kRaisedSpread = 20;   // ... plus up to this much, the darker the light colour was
constexpr double kMaxChroma = 0.2;  // tints stay subdued on a dark window

double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor window(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Window);
}

// The form's label background: red group box titles pass their colour on to the labels on it.
const QColor kLabelBackground(235, 237, 255);

// Re-colours widgets as they are polished (first shown) or get a new style sheet.
class Filter : public QObject
{
public:
    explicit Filter(const QPalette &palette, QObject *parent)
        : QObject(parent)
        , m_palette(palette)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) && watched->isWidgetType())
            adapt(static_cast<QWidget *>(watched), m_palette);
        return false;
    }

private:
    const QPalette m_palette;
};
} // namespace

bool isDark(const QPalette &palette)
{
    return window(palette).lightness() < palette.color(QPalette::Active, QPalette::WindowText).lightness();
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor background(const QColor &light, const QPalette &palette)
{
    const QColor w = window(palette);
    const QColor textColour = palette.color(QPalette::Active, QPalette::WindowText);
    // A light colour's distance from white becomes its distance above the window (capped),
    // so the form's backgrounds keep their order; the tint (chroma) is kept but subdued.
    int lightness = qMin(255, w.lightness() + kRaisedBase + qMin((255 - light.lightness()) / 2, kRaisedSpread));
    const double chroma = qMin(kMaxChroma, (qMax(light.redF(), qMax(light.greenF(), light.blueF()))
                                            - qMin(light.redF(), qMin(light.greenF(), light.blueF())))
                                               * 1.5);
    QColor derived;
    for (; lightness >= 0; lightness -= 2) {
        const double l = lightness / 255.0;
        const double span = 1.0 - std::abs(2.0 * l - 1.0);
        const double saturation = span > 0 ? qMin(1.0, chroma / span) : 0.0;
        derived = QColor::fromHslF(qMax(0.0, light.hslHueF()), saturation, l);
        // Darker until the window text reads well on it.
        if (contrast(derived, textColour) >= kReadable)
            break;
    }
    return derived;
}

QColor text(const QColor &colour, const QPalette &palette)
{
    const QColor w = window(palette);
    const QColor top = background(kLabelBackground, palette);
    if (contrast(colour, w) >= kReadable && contrast(colour, top) >= kReadable)
        return colour;
    const double hue = qMax(0.0, colour.hslHueF());
    const double saturation = colour.hslSaturationF();
    for (double l = colour.lightnessF(); l <= 1.0; l += 0.01) {
        const QColor lighter = QColor::fromHslF(hue, saturation, qMin(1.0, l));
        if (contrast(lighter, w) >= kReadable && contrast(lighter, top) >= kReadable)
            return lighter;
    }
    return palette.color(QPalette::Active, QPalette::WindowText);
}

QString styleSheet(const QString &sheet, const QPalette &palette)
{
    static const QRegularExpression colourPattern(
        QStringLiteral("rgba?\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)"));
    QString result;
    int done = 0;
    auto it = colourPattern.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QColor colour(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const int alpha = m.captured(4).isEmpty() ? 255 : m.captured(4).toInt();
        result += sheet.mid(done, m.capturedStart() - done);
        if (alpha > 0 && colour.lightness() >= kLightFrom) {
            const QColor derived = background(colour, palette);
            result += QStringLiteral("rgba(%1, %2, %3, %4)").arg(derived.red()).arg(derived.green()).arg(derived.blue()).arg(alpha);
        } else {
            result += m.captured(0);
        }
        done = m.capturedEnd();
    }
    return result + sheet.mid(done);
}

void adapt(QWidget *widget, const QPalette &palette)
{
    const QString sheet = widget->styleSheet();
    if (!sheet.isEmpty()) {
        const QString adapted = styleSheet(sheet, palette);
        if (adapted != sheet)
            widget->setStyleSheet(adapted);
    }
    // Text colours the form gives a widget's own palette (red and pink labels and titles).
    if (widget->testAttribute(Qt::WA_SetPalette)) {
        QPalette own = widget->palette();
        const QColor fixed = own.color(QPalette::Active, QPalette::WindowText);
        const QColor readable = text(fixed, palette);
        if (readable != fixed) {
            own.setColor(QPalette::Active, QPalette::WindowText, readable);
            own.setColor(QPalette::Inactive, QPalette::WindowText, readable);
            own.setColor(QPalette::Disabled, QPalette::WindowText,
                         palette.color(QPalette::Disabled, QPalette::WindowText));
            widget->setPalette(own);
        }
    }
}

bool install(QApplication &app)
{
    const QPalette palette = QApplication::palette();
    if (!isDark(palette))
        return false;
    app.installEventFilter(new Filter(palette, &app));
    // Widgets that exist already are adapted now; new ones as they are polished.
    for (QWidget *widget : QApplication::allWidgets())
        adapt(widget, palette);
    return true;
}

} // namespace DarkPalette
