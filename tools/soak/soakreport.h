#pragma once
// The soak's tally: one entry per transfer, and the table printed at the end.

#include <QMap>
#include <QString>
#include <QStringList>

// How one transfer came out, as the soak counts it.
struct SoakEntry
{
    bool write = false;
    QString category; // "success", "failed: time-out", ..., "crashed", "stuck", "setup problem"
    bool lost = false;
};

class SoakReport
{
public:
    // Counts one transfer.
    void add(const SoakEntry &entry);

    // The table: transfers, successes, failures by cause, lost, crashes, stuck.
    QString table() const;

    // True when nothing was lost, nothing crashed and nothing hung.
    bool clean() const { return m_lost == 0 && m_crashes == 0 && m_stuck == 0; }

private:
    QMap<QString, int> m_reads;  // category -> count
    QMap<QString, int> m_writes;
    int m_transfers = 0;
    int m_lost = 0;
    int m_lostReads = 0;
    int m_crashes = 0;
    int m_stuck = 0;
};
