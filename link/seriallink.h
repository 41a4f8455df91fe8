#pragma once
// The link the transfer engine talks to: open a numbered port, send hex text,
// receive hex text, and a coarse reply time-out. MyComp carries it over a real
// serial port; tests plug in scripted links.

#include <QObject>
#include <QString>

class SerialLink : public QObject
{
    Q_OBJECT

public:
    // Creates the link as a child of parent.
    explicit SerialLink(QObject *parent = nullptr) : QObject(parent) {}

    // Opens port number n (1-based) for reading and writing; false when it does not open.
    virtual bool comp_open(int n) = 0;

    // Applies the line settings (9600 8N2) and starts the reply time-out tick.
    virtual void comp_config() = 0;

    // Stops the time-out tick and closes the port.
    virtual void comp_close() = 0;

    // Sends hex text as bytes and arms the reply time-out; sigSent follows once they left.
    virtual void comp_send(const QString &hex) = 0;

    // While held, arriving bytes wait in the port instead of being handed on; releasing hands
    // everything waiting on as one notification. The engine holds during the pause after a
    // send, so a reply reaches it whole, however the driver splits it. Returns true when the
    // release handed data on.
    virtual bool holdReceive(bool hold) { Q_UNUSED(hold) return false; }

    // True when the last comp_open failed because this user may not open the device.
    virtual bool accessDenied() const { return false; }

    // The device name of port n, for messages; empty when there is none.
    virtual QString portName(int n) const { Q_UNUSED(n) return QString(); }

public slots:
    // Re-arms the reply time-out while a reply is still incomplete.
    virtual void init_Cnt_T() = 0;

signals:
    // Upper-case hex text of the bytes of one receive notification, or "comp disconnect".
    void sigRdData(const QString &text);

    // No data arrived within the time-out after the last send or re-arm.
    void sigComTimeOut();

    // The bytes of the last comp_send have left the port (or could not be written at all).
    void sigSent();
};
