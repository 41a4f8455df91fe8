#pragma once
// A serial link for engine tests: numbered ports (devices "SIM1", "SIM2", ...) backed by
// in-process simulated radios or by a scripted responder, a fast tick for the reply
// time-out, and counters of what the engine did to the link.

#include "link/seriallink.h"
#include "testbench/simulatedradio.h"

#include <QMap>
#include <QStringList>
#include <functional>

class QTimer;

class SimLink : public SerialLink
{
    Q_OBJECT

public:
    // Answers a sent hex text (upper case) with hex text; an empty answer is silence.
    using Responder = std::function<QString(const QString &sent)>;

    // A link with no ports and a 100 ms tick.
    explicit SimLink(QObject *parent = nullptr);

    // Port n opens and is answered by the radio (not owned); nullptr: opens, never answers.
    void addPort(int n, SimulatedRadio *radio);

    // Port n opens and is answered by the responder.
    void addScriptedPort(int n, Responder responder);

    // Port n exists but this user may not open it.
    void addDeniedPort(int n);

    // Closes the port alone and reports the loss, as the zero-run rule does.
    void simulateDisconnect();

    PortOpening open(const QString &device) override;
    void configure() override;
    void close() override;
    void send(const QByteArray &bytes) override;
    void armReplyTimeout() override;
    QString deviceOf(int n) const override { return QStringLiteral("SIM%1").arg(n); }

    // The port now open, 0 when none.
    int openPort() const { return m_open; }

    // Every port opened and configured (scan opens are closed at once).
    QList<int> attempts() const { return m_attempts; }

    // Number of open calls, successful or not.
    int openCalls() const { return m_openCalls; }

    // Every frame sent, as upper-case hex text, in order.
    QStringList sentFrames() const { return m_sent; }

    // How often the engine re-armed the time-out.
    int rearms() const { return m_rearms; }

    int tickMs = 100; // tick of the emulated time-out

private:
    void tick();
    void deliver(int port, const QByteArray &bytes);

    QMap<int, SimulatedRadio *> m_radios;
    QMap<int, Responder> m_responders;
    QList<int> m_deniedPorts;
    int m_open = 0;
    int m_tickCount = -3;
    int m_openCalls = 0;
    QList<int> m_attempts;
    QStringList m_sent;
    int m_rearms = 0;
    QTimer *m_timer;
};
