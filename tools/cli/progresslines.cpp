/*
 * Supplies the text of a bar, the terminal test, and a multi-line block that is redrawn in place.
 * Each draw after the first moves the cursor up by the line count with an escape sequence and
 * rewrites every line, so all lines move together.
 */
#include "progresslines.h"

#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

bool stderrIsTerminal()
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) == 1;
#endif
}

QString progressBarText(const QString &label, int percent, int width)
{
    // For example, 45 % at width 30 fills 13 with # and 17 with dots, and the percentage is padded
    // to three places.
    const int filled = qBound(0, percent, 100) * width / 100;
    return QStringLiteral("%1 [%2%3] %4%")
        .arg(label, QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char('.')))
        .arg(percent, 3);
}

QString progressLineText(const QString &label, int value, int maximum, int width)
{
    // Integer division rounds down, so 299 of 300 shows 99 %.
    const int percent = maximum > 0 ? qBound(0, value * 100 / maximum, 100) : 0;
    return progressBarText(label, percent, width);
}

ProgressLines::ProgressLines(int count) : m_active(stderrIsTerminal())
{
    for (int i = 0; i < count; ++i)
        m_lines << QString();
}

void ProgressLines::setLine(int i, const QString &text)
{
    // Unchanged text skips the redraw only once the block is on screen, so the first set always
    // draws.
    if (i < 0 || i >= m_lines.size() || (m_lines.at(i) == text && m_drawn))
        return;
    m_lines[i] = text;
    draw();
}

void ProgressLines::draw()
{
    if (!m_active)
        return;
    QString out;
    // The first draw writes where the cursor is; every later draw moves up over the block it drew
    // before.
    if (m_drawn)
        out += QStringLiteral("\033[%1A").arg(m_lines.size()); // back to the block's first line
    for (const QString &line : qAsConst(m_lines))
        out += QStringLiteral("\r\033[K") + line + QLatin1Char('\n');
    std::fputs(out.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    m_drawn = true;
}

void ProgressLines::clear()
{
    if (!m_active || !m_drawn)
        return;
    // Moves up by the line count, then erases from there to the end of the screen.
    std::fputs(QStringLiteral("\033[%1A\r\033[J").arg(m_lines.size()).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    m_drawn = false;
}

void ProgressLines::finish()
{
    // The cursor already sits below the block after each draw, so forgetting the block is enough;
    // the next draw starts fresh below it.
    m_drawn = false;
}
