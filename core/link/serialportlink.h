#pragma once
// The serial link on a real serial port: 9600 baud, 8 data bits, no parity, 2 stop bits,
// bytes in and out, a reply time-out on a free-running 1000 ms tick, and the zero-run rule
// that tells an unplugged radio.

#include "link/seriallink.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QStringList>

class QTimer;

class SerialPortLink : public SerialLink
{
    Q_OBJECT

public:
    // Creates the closed port and the tick timer.
    explicit SerialPortLink(QObject *parent = nullptr);

    // Closes the port if it is open.
    ~SerialPortLink() override;

    // Opens the device; resets the zero run.
    PortOpening open(const QString &device) override;

    // Line settings, control lines, input flush, 100 ms settle, then the tick timer.
    void configure() override;

    // Disarms the time-out, stops the tick, writes out what is queued and closes.
    void close() override;

    // Writes the bytes (held back while the port settles) and arms the time-out.
    void send(const QByteArray &bytes) override;

    // Re-arms the reply time-out (two ticks to go).
    void armReplyTimeout() override;

    // Holds arriving bytes in the port during the engine's pause; the release reads them at once.
    bool holdReceive(bool hold) override;

    // The device path (or Windows name) of COMn, from the port list (portnames.h).
    QString deviceOf(int n) const override;

    // True while the port is open.
    bool isOpen() const;

    // The raw tick counter: 1 armed, 0 one tick to go, negative disarmed.
    int tickCount() const { return m_tickCount; }

    // True while the time-out's tick runs (from the end of the settle pause to close()).
    bool ticking() const;

private:
    // Reads everything waiting and hands it on.
    void readArrived();
    // One tick of the time-out: counts the armed counter down and reports when it runs out.
    void tick();
    // The port list, refreshed when older than a second (a port scan opens many numbers).
    const QStringList &portList() const;
    // The settle pause after configuring has ended: start ticking, write what was held.
    void settleDone();
    // Writes bytes to the port and starts watching for them to leave.
    void writeNow(const QByteArray &bytes);
    // Called as written bytes drain; emits sent() once nothing is left to go out.
    void checkDrained();
    // Announces sent() from the event loop (never from inside send).
    void reportSentLater();
    // Reacts to port errors: a vanished device is closed so it cannot flood the loop.
    void portError(QSerialPort::SerialPortError error);
    // Closes the port alone (tick and counter untouched) and releases a pending sent().
    void closePortOnly();

    QSerialPort *m_port;
    QTimer *m_timer;        // free-running 1000 ms tick
    int m_tickCount = -3;   // reply time-out state
    int m_zeroRun = 0;      // consecutive notifications that began with 0x00
    bool m_replyStarted = false; // a byte other than 0x00 led a notification since the last send
    QTimer *m_settleTimer;  // 100 ms pause after configuring
    QTimer *m_drainTimer;   // polls the driver until written bytes are on the wire
    QByteArray m_heldBack;  // sends made while the port settles
    bool m_holding = false; // a send waits for the settle pause to end
    bool m_receiveHeld = false; // arriving bytes stay in the port until released
    bool m_awaitingDrain = false;
    QElapsedTimer m_drainClock;
    qint64 m_drainLimitMs = 0;
    quint32 m_generation = 0; // counts opens and closes, to drop data of a port left meanwhile
    mutable QStringList m_ports;
    mutable QElapsedTimer m_portsAge;
};
