#pragma once
// The link the transfer engine talks through: open a port by its device, send bytes, hand on
// the bytes that arrive, a coarse reply time-out, and the loss of the cable. SerialPortLink
// carries it over a real serial port; tests and tools plug in simulated links.

#include <QByteArray>
#include <QObject>
#include <QString>

// What opening a port gave.
struct PortOpening
{
    bool opened = false;
    bool accessDenied = false; // the device exists but this user may not open it
    QString error;             // why it did not open, as the system said it; empty when it opened
};

class SerialLink : public QObject
{
    Q_OBJECT

public:
    // Creates the link as a child of parent.
    explicit SerialLink(QObject *parent = nullptr) : QObject(parent) {}

    // Opens the device for reading and writing (closing a port open before).
    virtual PortOpening open(const QString &device) = 0;

    // Applies the line settings (9600 8N2) and starts the reply time-out's tick.
    virtual void configure() = 0;

    // Stops the time-out's tick and closes the port.
    virtual void close() = 0;

    // Sends the bytes and arms the reply time-out; sent() follows once they have left.
    virtual void send(const QByteArray &bytes) = 0;

    // Arms the reply time-out again while a reply is still incomplete.
    virtual void armReplyTimeout() = 0;

    // While held, arriving bytes wait in the port instead of being handed on; releasing hands
    // everything waiting on as one notification. The engine holds during the pause after a
    // send, so a reply reaches it whole, however the driver splits it. Returns true when the
    // release handed bytes on.
    virtual bool holdReceive(bool hold) { Q_UNUSED(hold) return false; }

    // The device of port number n (COMn); empty when this machine has no such port.
    virtual QString deviceOf(int n) const { Q_UNUSED(n) return QString(); }

signals:
    // The bytes of one receive notification.
    void received(const QByteArray &bytes);

    // The link closed the port because only zero bytes kept coming: the radio is off or
    // unplugged while the adapter stays.
    void lost();

    // Nothing arrived within the time-out after the last send or re-arm.
    void replyTimedOut();

    // The bytes of the last send have left the port (or could not be written at all).
    void sent();
};
