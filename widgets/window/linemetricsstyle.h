#pragma once
// Keeps the window's layout at the line height its forms were laid out with: the font's
// ascent and descent each rounded up to whole pixels. Qt rounds them to the nearest pixel,
// which for many fonts and sizes (DejaVu Sans at 13 pixels: 15 instead of 17) makes a line of
// text 1 or 2 pixels lower; every field, button and group box title with it, so every row of
// a form, and widgets low on a tab would move up by as much as 20 pixels. This style gives the
// controls that hold a line of text back the pixels the rounding took, and otherwise draws as
// the style it wraps.

#include <QProxyStyle>

class QApplication;

class LineMetricsStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps `base` (taking it over); the desktop's default style when null.
    explicit LineMetricsStyle(QStyle *base = nullptr);

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override;

    // The pixels a line of `font` loses when its ascent and descent are rounded to the nearest
    // pixel instead of up: 0, 1 or 2.
    static int lostLinePixels(const QFont &font);
};

// Makes the application's style (the desktop's, or the one chosen with -style) a
// LineMetricsStyle around it, once; before the first window.
void installLineMetricsStyle(QApplication &app);
