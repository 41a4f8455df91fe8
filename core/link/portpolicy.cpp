/*
 * Tracks the ports of one transfer. reset stores the candidates, and probed marks those that
 * opened as usable. takeNext then hands each usable port out once, the preferred number first.
 * noteFault and noteIdentification record what went wrong, and exhaustedOutcome turns that into
 * the result.
 */
#include "link/portpolicy.h"

namespace {

// How a port appears in the list of ports tried.
QString attemptName(const PortCandidate &port)
{
    // Number 0 shows the device alone; otherwise number 3 with device /dev/ttyUSB0 gives "COM3
    // (/dev/ttyUSB0)", and an empty device or one equal to COM3 gives COM3.
    if (port.number == 0)
        return port.device;
    const QString com = QStringLiteral("COM%1").arg(port.number);
    return port.device.isEmpty() || port.device == com ? com : QStringLiteral("%1 (%2)").arg(com, port.device);
}

} // namespace

void PortPolicy::reset(const QList<PortCandidate> &candidates, int preferred)
{
    m_candidates = candidates;
    m_usable = QList<bool>();
    for (int i = 0; i < candidates.size(); ++i)
        m_usable.append(false);
    m_preferred = preferred;
    m_current = PortCandidate();
    m_attempts.clear();
    m_accessDenied = false;
    m_openError.clear();
    m_foreignIdentification.clear();
}

// Probes pair with candidates by position, and extra entries on either side are ignored; access
// denial sticks once seen, and the error of the last unopened probe wins.
void PortPolicy::probed(const QList<PortProbe> &probes)
{
    for (int i = 0; i < m_candidates.size() && i < probes.size(); ++i) {
        const PortProbe &probe = probes.at(i);
        m_usable[i] = probe.opened;
        m_accessDenied = m_accessDenied || probe.accessDenied;
        if (!probe.opened && !probe.error.isEmpty())
            m_openError = probe.error;
    }
}

// A usable port with the preferred number goes first when preferred is above 0, otherwise the
// first usable one; marking it unusable means each port is tried at most once.
bool PortPolicy::takeNext(PortCandidate *port)
{
    int chosen = -1;
    for (int i = 0; i < m_candidates.size(); ++i) {
        if (m_usable.at(i) && m_preferred > 0 && m_candidates.at(i).number == m_preferred)
            chosen = i;
    }
    for (int i = 0; i < m_candidates.size() && chosen < 0; ++i) {
        if (m_usable.at(i))
            chosen = i;
    }
    if (chosen < 0)
        return false;
    m_usable[chosen] = false;
    m_current = m_candidates.at(chosen);
    m_attempts.append({attemptName(m_current), PortFault::None});
    *port = m_current;
    return true;
}

void PortPolicy::noteFault(PortFault fault)
{
    // An IoError on the last attempt is never overwritten, and a fault with no attempt is dropped.
    if (!m_attempts.isEmpty() && m_attempts.last().fault != PortFault::IoError)
        m_attempts.last().fault = fault;
}

void PortPolicy::noteIdentification(const QString &foreign)
{
    if (!foreign.isEmpty())
        m_foreignIdentification = foreign;
}

TransferOutcome PortPolicy::exhaustedOutcome() const
{
    // Another model answered on some port: that is the reason, even when the radio fell silent
    // afterwards (many leave their programming mode on an unexpected byte) and the last run
    // ended in a time-out.
    if (!m_foreignIdentification.isEmpty())
        return TransferOutcome::DataError;
    // Without a foreign answer, no attempt means NoPort; otherwise the last fault decides, and
    // None or TimeOut both give TimeOut.
    if (m_attempts.isEmpty())
        return TransferOutcome::NoPort;
    switch (m_attempts.last().fault) {
    case PortFault::DataError: return TransferOutcome::DataError;
    case PortFault::IoError: return TransferOutcome::IoError;
    case PortFault::TimeOut:
    case PortFault::None: break;
    }
    return TransferOutcome::TimeOut;
}
