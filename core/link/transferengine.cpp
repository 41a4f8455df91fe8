#include "link/transferengine.h"

#include "link/portpolicy.h"
#include "link/seriallink.h"
#include "link/serialportlink.h"

#include <QTimer>

namespace {

// Longest wait for the link to confirm that a send left before the pause starts anyway.
constexpr int SentGuardMs = 2000;

} // namespace

TransferEngine::TransferEngine(QObject *parent) : QObject(parent), m_link(new SerialPortLink(this))
{
    init();
}

TransferEngine::TransferEngine(SerialLink *link, QObject *parent) : QObject(parent), m_link(link)
{
    init();
}

void TransferEngine::init()
{
    qRegisterMetaType<TransferResult>("TransferResult");
    qRegisterMetaType<TransferPhase>("TransferPhase");
    qRegisterMetaType<TransferKind>("TransferKind");
    qRegisterMetaType<TraceEvent>("TraceEvent");
    m_pauseTimer = new QTimer(this);
    m_pauseTimer->setSingleShot(true);
    m_pauseTimer->setTimerType(Qt::PreciseTimer); // a coarse timer may end the pause early
    m_sentGuard = new QTimer(this);
    m_sentGuard->setSingleShot(true);
    m_sentGuard->setInterval(SentGuardMs);
    m_waitTimer = new QTimer(this);
    m_waitTimer->setSingleShot(true);
    m_waitTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pauseTimer, &QTimer::timeout, this, &TransferEngine::pauseDone);
    connect(m_sentGuard, &QTimer::timeout, this, &TransferEngine::sentDone);
    connect(m_waitTimer, &QTimer::timeout, this, [this] { perform(m_session.pauseElapsed()); });
    connect(m_link, &SerialLink::received, this,
            [this](const QByteArray &bytes) { perform(m_session.bytesReceived(bytes)); });
    connect(m_link, &SerialLink::replyTimedOut, this, [this] { perform(m_session.replyTimedOut()); });
    connect(m_link, &SerialLink::lost, this, [this] { perform(m_session.portLost()); });
    connect(m_link, &SerialLink::sent, this, &TransferEngine::sentDone);
}

bool TransferEngine::start(const TransferRequest &request)
{
    if (m_busy)
        return false;
    m_busy = true;
    TransferSession::Pacing pacing;
    pacing.fast = m_fastMode;
    pacing.sendPauseMs = qMax(0, m_timings.sendPauseMs);
    pacing.fastGuardMs = qMax(0, m_timings.fastGuardMs);
    pacing.fallbackSettleMs = qMax(0, m_timings.fallbackSettleMs);
    perform(m_session.start(request, candidates(request), m_preferredPort, pacing));
    return true;
}

void TransferEngine::stop()
{
    const TransferSession::Actions actions = m_session.stop();
    if (actions.isEmpty())
        return;
    // Whatever was still queued belongs to the run that stops (a receiver of a signal stopped it).
    m_pending.clear();
    perform(actions);
}

QList<PortCandidate> TransferEngine::candidates(const TransferRequest &request) const
{
    QList<PortCandidate> ports;
    for (const QString &device : request.ports)
        ports.append({0, device});
    if (!ports.isEmpty())
        return ports;
    for (int n = 1; n <= ScannedPortCount; ++n)
        ports.append({n, m_link->deviceOf(n)});
    return ports;
}

void TransferEngine::perform(const TransferSession::Actions &actions)
{
    m_pending.insert(m_pending.end(), actions.begin(), actions.end());
    // An action whose answer is another event (a port opened) queues the new actions behind
    // the rest; they are carried out here, in order, not inside one another.
    if (m_performing)
        return;
    m_performing = true;
    while (!m_pending.empty()) {
        const SessionAction action = m_pending.front();
        m_pending.pop_front();
        carryOut(action);
    }
    m_performing = false;
}

void TransferEngine::carryOut(const SessionAction &action)
{
    switch (action.type) {
    case SessionAction::Started:
        emit started(m_session.kind(), action.value);
        break;
    case SessionAction::ProbePorts:
        probe(action.ports);
        break;
    case SessionAction::OpenPort:
        openPort(action.port);
        break;
    case SessionAction::ClosePort:
        m_link->close();
        break;
    case SessionAction::Send:
        m_link->send(hexTextToBytes(action.text));
        break;
    case SessionAction::ArmTimeout:
        m_link->armReplyTimeout();
        break;
    case SessionAction::PauseAfterSend:
        // The pause counts once the bytes have left; what arrives meanwhile stays in the link.
        m_waitingSent = true;
        m_link->holdReceive(true);
        m_pauseTimer->setInterval(action.value);
        m_sentGuard->start();
        break;
    case SessionAction::Pause:
        m_waitTimer->start(action.value);
        break;
    case SessionAction::CancelPause:
        cancelPause();
        break;
    case SessionAction::Progress:
        emit progressChanged(action.value);
        break;
    case SessionAction::Restarts:
        emit restartsChanged(action.value);
        break;
    case SessionAction::Errors:
        emit errorsChanged(action.value);
        break;
    case SessionAction::Phase:
        emit phaseChanged(action.phase);
        break;
    case SessionAction::Deliver:
        emit blocksDelivered(m_session.kind(), action.blocks);
        break;
    case SessionAction::Trace:
        emit traced(action.trace);
        break;
    case SessionAction::End:
        cancelPause();
        m_busy = false;
        // The transfer is over: a receiver may start the next one, which runs at once.
        m_performing = false;
        emit finished(action.result);
        break;
    }
}

void TransferEngine::probe(const QList<PortCandidate> &ports)
{
    QList<PortProbe> probes;
    for (const PortCandidate &port : ports) {
        const PortOpening opening = m_link->open(port.device);
        if (opening.opened)
            m_link->close();
        probes.append({opening.opened, opening.accessDenied, opening.error});
    }
    perform(m_session.portsProbed(probes));
}

void TransferEngine::openPort(const PortCandidate &port)
{
    // Configured even when the open failed: the run then meets silence and moves on.
    const PortOpening opening = m_link->open(port.device);
    m_link->configure();
    if (port.number > 0)
        m_preferredPort = port.number;
    emit portAttempted(port.number, port.device);
    perform(m_session.portOpened(opening.opened));
}

void TransferEngine::sentDone()
{
    if (!m_waitingSent)
        return;
    m_waitingSent = false;
    m_sentGuard->stop();
    m_pauseTimer->start();
}

void TransferEngine::pauseDone()
{
    // Releasing hands on what arrived during the pause; the session takes it before it hears
    // that the pause is over, so the reply is looked at whole.
    m_link->holdReceive(false);
    perform(m_session.pauseElapsed());
}

void TransferEngine::cancelPause()
{
    // A hold left behind ends when the port is opened or closed again.
    m_waitingSent = false;
    m_pauseTimer->stop();
    m_sentGuard->stop();
    m_waitTimer->stop();
}
