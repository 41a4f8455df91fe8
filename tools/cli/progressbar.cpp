/*
 * Draws one progress line on standard error, led by a carriage return so each draw overwrites the
 * last. Nothing is drawn when standard error is not a terminal. setValue redraws only when the
 * whole percentage changes. clearLine and finish end the line so that other output can follow.
 */
#include "progressbar.h"
#include "progresslines.h"

#include <cstdio>

namespace {
constexpr int BarWidth = 40;
} // namespace

ProgressBar::ProgressBar(const QString &label) : m_label(label), m_active(stderrIsTerminal())
{
}

void ProgressBar::setMaximum(int maximum)
{
    m_maximum = maximum;
    // The reset makes the next setValue draw even if its percentage equals the old one.
    m_shownPercent = -1;
}

void ProgressBar::setValue(int value)
{
    m_value = value;
    // For example, 150 of 600 gives 25, a value above the maximum is held at 100, and a maximum of
    // 0 gives 0.
    const int percent = m_maximum > 0 ? qBound(0, value * 100 / m_maximum, 100) : 0;
    if (percent != m_shownPercent || !m_drawn) {
        m_shownPercent = percent;
        draw();
    }
}

void ProgressBar::setRestarts(int restarts)
{
    m_restarts = restarts;
    draw();
}

void ProgressBar::setNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    draw();
}

void ProgressBar::draw()
{
    if (!m_active)
        return;
    // qMax turns the initial -1 into 0 when a note or restart count draws before any value.
    QString line = QLatin1Char('\r') + progressBarText(m_label, qMax(0, m_shownPercent), BarWidth);
    if (m_restarts > 0)
        line += QStringLiteral("  (restarts: %1)").arg(m_restarts);
    if (!m_note.isEmpty())
        line += QStringLiteral("  (%1)").arg(m_note);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    m_drawn = true;
}

void ProgressBar::clearLine()
{
    if (!m_active || !m_drawn)
        return;
    // Returns to column one and erases the line; with m_drawn false, the next setValue draws the
    // bar again.
    std::fputs("\r\033[K", stderr);
    m_drawn = false;
}

void ProgressBar::finish()
{
    if (!m_active || !m_drawn)
        return;
    // The newline keeps the final bar on screen.
    std::fputs("\n", stderr);
    std::fflush(stderr);
    m_drawn = false;
}
