/*
 * Simulates the serial link for tests: a port is backed by a SimulatedRadio, by a Responder that
 * maps sent hex to answer hex, or is unknown and cannot be opened. comp_open picks the port,
 * comp_config logs an attempt and starts the tick timer, and comp_send hands data on after the
 * current call returns. Replies come back through deliver as upper-case hex. m_tickCount is a
 * timeout countdown shared by send, deliver, init_Cnt_T, close and tick.
 */
#include "testbench/simlink.h"

#include "link/mycomp.h"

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

bool SimLink::comp_open(int n)
{
    ++m_openCalls;
    m_denied = m_deniedPorts.contains(n);
    // Opening another port closes this one first, so deliver drops a late reply meant for the old
    // port.
    if (m_open)
        comp_close();
    if (!m_radios.contains(n) && !m_responders.contains(n))
        return false;
    m_open = n;
    m_lastOpened = n;
    m_configured = false;
    return true;
}

void SimLink::comp_config()
{
    // A port opened and configured is an attempt; the scan only opens and closes.
    if (m_open)
        m_attempts.append(m_open);
    m_configured = true;
    m_timer->start(tickMs);
}

void SimLink::comp_close()
{
    m_tickCount = -2;
    m_timer->stop();
    m_open = 0;
}

void SimLink::simulateDisconnect()
{
    m_open = 0;
    emit sigRdData(QStringLiteral("comp disconnect"));
}

void SimLink::comp_send(const QString &hex)
{
    m_sent.append(hex);
    m_tickCount = 1;
    const int port = m_open;
    QTimer::singleShot(0, this, [this] { emit sigSent(); });
    if (!port)
        return;
    const QByteArray bytes = MyComp::hexToBytes(hex);
    if (SimulatedRadio *radio = m_radios.value(port))
        QTimer::singleShot(0, radio, [radio, bytes] { radio->feed(bytes); });
    else if (m_responders.contains(port)) {
        const QString answer = m_responders.value(port)(hex);
        if (!answer.isEmpty())
            QTimer::singleShot(0, this, [this, port, answer] { deliver(port, MyComp::hexToBytes(answer)); });
    }
}

void SimLink::deliver(int port, const QByteArray &bytes)
{
    if (port != m_open)
        return; // the cable is on another port now
    m_tickCount = -5;
    emit sigRdData(QString::fromLatin1(bytes.toHex().toUpper()));
}

void SimLink::init_Cnt_T()
{
    ++m_rearms;
    m_tickCount = 1;
}

// A positive count steps down, zero emits sigComTimeOut once and parks at -1, and negative values
// wait. After comp_send sets 1, the timeout comes on the second tick unless deliver sets -5 first.
void SimLink::tick()
{
    if (m_tickCount > 0) {
        --m_tickCount;
    } else if (m_tickCount == 0) {
        m_tickCount = -1;
        emit sigComTimeOut();
    }
}
