#pragma once
// One progress line per radio on standard error, redrawn in place, drawn only when standard
// error is a terminal.

#include <QString>
#include <QStringList>

class ProgressLines
{
public:
    // count lines, all empty at first.
    explicit ProgressLines(int count);

    // True when standard error is a terminal (otherwise nothing is drawn).
    bool active() const { return m_active; }

    // Sets line i and redraws the block.
    void setLine(int i, const QString &text);

    // Removes the block from the screen so other lines can be printed; the next setLine redraws it.
    void clear();

    // Leaves the block on the screen and moves below it.
    void finish();

private:
    void draw();

    bool m_active = false;
    bool m_drawn = false;
    QStringList m_lines;
};

// "label [#####.....]  45%" for a value of a maximum, the bar `width` characters wide.
QString progressLineText(const QString &label, int value, int maximum, int width = 30);

// "label [#####.....]  45%" for a percentage 0..100.
QString progressBarText(const QString &label, int percent, int width);

// True when standard error is a terminal (progress is drawn only then).
bool stderrIsTerminal();
