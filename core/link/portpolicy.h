#pragma once
// Which ports a transfer tries, in which order, and what the fault met on each makes of the
// transfer's outcome once no port is left. Plain C++: the driver opens the ports.

#include "link/transferoutcome.h"

#include <QList>
#include <QString>

// The engine tries COM1 to COM32 of the port list; the port chooser offers COM1 to COM15, the
// fifteen buttons of its form. A cable above COM15 is still found, through the settings key
// Comp= or the engine's own search of every port that opens.
constexpr int ScannedPortCount = 32;
constexpr int ChooserPortCount = 15;

// A port a transfer may try.
struct PortCandidate
{
    int number = 0; // n of COMn; 0 for a device the request names
    QString device; // the device behind it; empty when the machine has no such port
};

// What opening a port in the scan gave.
struct PortProbe
{
    bool opened = false;
    bool accessDenied = false; // the device exists but this user may not open it
    QString error;             // why it did not open, as the system said it
};

class PortPolicy
{
public:
    // A new transfer over these candidates (in their order) preferring port number `preferred`.
    void reset(const QList<PortCandidate> &candidates, int preferred);

    // What the scan gave, one probe per candidate in order.
    void probed(const QList<PortProbe> &probes);

    // The next port to run on: the preferred one when it opened in the scan, else the first
    // candidate that did; each is tried once. False when none is left.
    bool takeNext(PortCandidate *port);

    // The port tried last; a default candidate when none was.
    const PortCandidate &current() const { return m_current; }
    bool anyTried() const { return !m_attempts.isEmpty(); }

    // Records what went wrong on the port tried last; an I/O fault is kept.
    void noteFault(PortFault fault);

    // Records the identification step's outcome: another radio's identification is kept as
    // the reason of a failure on whatever port happens later, until a right one is seen.
    void noteIdentification(const QString &foreign);
    void identificationAccepted() { m_foreignIdentification.clear(); }

    // The outcome of the transfer once no port is left: another radio when one identified
    // itself, no port when none opened, else the fault of the port tried last.
    TransferOutcome exhaustedOutcome() const;

    const QList<PortAttempt> &attempts() const { return m_attempts; }
    bool accessDenied() const { return m_accessDenied; }
    const QString &openError() const { return m_openError; }
    const QString &foreignIdentification() const { return m_foreignIdentification; }

private:
    QList<PortCandidate> m_candidates;
    QList<bool> m_usable; // opened in the scan and not yet tried, per candidate
    int m_preferred = 0;
    PortCandidate m_current;
    QList<PortAttempt> m_attempts;
    bool m_accessDenied = false;
    QString m_openError;
    QString m_foreignIdentification;
};
