/*
 * Tallies soak results: add() counts each entry under its category in separate maps for reads and
 * writes and keeps totals of lost, crashed and stuck transfers. clean() tests those totals, and
 * table() turns the maps into aligned rows.
 */
#include "soakreport.h"

#include <algorithm>

namespace {

// The label is left-aligned in 28 columns (negative width); the three counts are right-aligned in
// 6, 7 and 6 columns to match the header in table().
QString row(const QString &label, int reads, int writes)
{
    return QStringLiteral("%1 %2 %3 %4\n")
        .arg(label, -28)
        .arg(reads, 6)
        .arg(writes, 7)
        .arg(reads + writes, 6);
}

} // namespace

void SoakReport::add(const SoakEntry &entry)
{
    ++m_transfers;
    (entry.write ? m_writes : m_reads)[entry.category] += 1;
    if (entry.lost) {
        ++m_lost;
        // Only lost reads are counted separately; table() gets lost writes as m_lost −
        // m_lostReads.
        m_lostReads += entry.write ? 0 : 1;
    }
    if (entry.category == QLatin1String("crashed"))
        ++m_crashes;
    if (entry.category == QLatin1String("stuck"))
        ++m_stuck;
}

QString SoakReport::table() const
{
    int reads = 0;
    int writes = 0;
    for (int n : m_reads)
        reads += n;
    for (int n : m_writes)
        writes += n;
    QString text = QStringLiteral("%1 %2 %3 %4\n").arg(QString(), -28).arg(QStringLiteral("reads"), 6)
               .arg(QStringLiteral("writes"), 7).arg(QStringLiteral("total"), 6);
    text += row(QStringLiteral("transfers"), reads, writes);
    // Successes first, then the failures by cause, then the troubles.
    QStringList categories;
    // The union of read and write categories, each once.
    for (const QString &c : m_reads.keys() + m_writes.keys()) {
        if (!categories.contains(c))
            categories << c;
    }
    // The sort is by rank (success, then "failed…" causes, then the rest), and by name within a
    // rank.
    std::sort(categories.begin(), categories.end(), [](const QString &a, const QString &b) {
        auto rank = [](const QString &c) {
            if (c == QLatin1String("success"))
                return 0;
            if (c.startsWith(QLatin1String("failed")))
                return 1;
            return 2;
        };
        return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
    });
    // The success row is printed even when no transfer succeeded, showing 0.
    if (!categories.contains(QStringLiteral("success")))
        categories.prepend(QStringLiteral("success"));
    for (const QString &c : qAsConst(categories)) {
        // Crashed and stuck get their own "must be 0" rows below, so they are skipped here.
        if (c == QLatin1String("crashed") || c == QLatin1String("stuck"))
            continue;
        text += row(c, m_reads.value(c), m_writes.value(c));
    }
    text += row(QStringLiteral("lost (must be 0)"), m_lostReads, m_lost - m_lostReads);
    text += row(QStringLiteral("crashes (must be 0)"), m_reads.value(QStringLiteral("crashed")),
                m_writes.value(QStringLiteral("crashed")));
    text += row(QStringLiteral("stuck (must be 0)"), m_reads.value(QStringLiteral("stuck")),
                m_writes.value(QStringLiteral("stuck")));
    return text;
}
