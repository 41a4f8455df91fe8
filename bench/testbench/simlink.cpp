/*
 * Emulates numbered serial ports for engine tests. send records the frame, signals sent on a
 * zero-length timer and passes the bytes to the port's radio or responder, whose answer comes back
 * later through deliver. The reply time-out is a tick counter: send and armReplyTimeout set it to
 * 1, the timer started by configure counts it down, and at zero it emits replyTimedOut once; any
 * negative value halts it.
 */
#include "testbench/simlink.h"

#include "link/protocolsteps.h"

#include <QTimer>

SimLink::SimLink(QObject *parent) : SerialLink(parent), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &SimLink::tick);
}

void SimLink::addPort(int n, SimulatedRadio *radio)
{
    m_radios.insert(n, radio);
    if (radio) {
        connect(radio, &SimulatedRadio::output, this, [this, n](const QByteArray &bytes) { deliver(n, bytes); });
    }
}

void SimLink::addScriptedPort(int n, Responder responder)
{
    m_responders.insert(n, responder);
}

void SimLink::addDeniedPort(int n)
{
    m_deniedPorts.append(n);
}

PortOpening SimLink::open(const QString &device)
{
    ++m_openCalls;
    if (m_open)
        close();
    const int n = device.startsWith(QLatin1String("SIM")) ? device.mid(3).toInt() : 0;
    PortOpening opening;
    // A number with neither a radio nor a responder opens nothing; accessDenied is set only for
    // ports added with addDeniedPort.
    if (!m_radios.contains(n) && !m_responders.contains(n)) {
        opening.accessDenied = m_deniedPorts.contains(n);
        return opening;
    }
    m_open = n;
    opening.opened = true;
    return opening;
}

void SimLink::configure()
{
    // A port opened and configured is an attempt; the scan only opens and closes.
    if (m_open)
        m_attempts.append(m_open);
    m_timer->start(tickMs);
}

void SimLink::close()
{
    m_tickCount = -2;
    m_timer->stop();
    m_open = 0;
}

void SimLink::simulateDisconnect()
{
    m_open = 0;
    emit lost();
}

void SimLink::send(const QByteArray &bytes)
{
    m_sent.append(bytesToHexText(bytes));
    // With tickMs at 100, a count of 1 lets one tick pass, so the time-out fires on the next tick,
    // 100 to 200 ms after the send.
    m_tickCount = 1;
    const int port = m_open;
    QTimer::singleShot(0, this, [this] { emit sent(); });
    if (!port)
        return;
    if (SimulatedRadio *radio = m_radios.value(port))
        QTimer::singleShot(0, radio, [radio, bytes] { radio->feed(bytes); });
    else if (m_responders.contains(port)) {
        const QString answer = m_responders.value(port)(bytesToHexText(bytes));
        if (!answer.isEmpty())
            QTimer::singleShot(0, this, [this, port, answer] { deliver(port, hexTextToBytes(answer)); });
    }
}

void SimLink::deliver(int port, const QByteArray &bytes)
{
    if (port != m_open)
        return; // the cable is on another port now
    // A negative count halts the time-out until the next send or armReplyTimeout.
    m_tickCount = -5;
    emit received(bytes);
}

void SimLink::armReplyTimeout()
{
    ++m_rearms;
    m_tickCount = 1;
}

void SimLink::tick()
{
    if (m_tickCount > 0) {
        --m_tickCount;
    } else if (m_tickCount == 0) {
        m_tickCount = -1;
        emit replyTimedOut();
    }
}
