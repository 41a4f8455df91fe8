#pragma once
// Colours for a dark desktop. The form and a few editors paint fixed light colours
// (lavender label backgrounds, grey read-only and green number fields, red texts, the
// progress dialog's yellow and green); on a dark application palette these would put the
// palette's light text on light backgrounds. Under a dark palette an application-wide
// filter replaces them, as each widget is polished or re-styled, by colours derived from
// the palette; under a light palette nothing is installed and the colours stay as they are.

#include <QColor>
#include <QPalette>
#include <QString>

class QApplication;
class QWidget;

namespace DarkPalette {

// True when the palette's window is darker than its text.
bool isDark(const QPalette &palette);

// The contrast ratio of two colours (1 to 21) by their relative luminance.
double contrast(const QColor &a, const QColor &b);

// A background for a light tinted background under a dark palette: the same hue and a
// similar tint, a little lighter than the window, with the window text readable on it.
QColor background(const QColor &light, const QPalette &palette);

// A text colour of the same hue readable (contrast 4.5 or more) on the window and on the
// labels' derived background (red group box titles colour the labels inside them); the
// colour itself when it already is.
QColor text(const QColor &colour, const QPalette &palette);

// The style sheet with every light colour (a background) replaced by its derived colour.
QString styleSheet(const QString &sheet, const QPalette &palette);

// Re-colours one widget: its style sheet and the text colours of a palette of its own.
void adapt(QWidget *widget, const QPalette &palette);

// When the application palette is dark, installs the filter that adapts every widget
// as it is polished or re-styled. True when installed.
bool install(QApplication &app);

} // namespace DarkPalette
