#include "link/serialportlink.h"

#include "link/portnames.h"

#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <termios.h>
#endif

namespace {

constexpr int TickMs = 1000;
constexpr int SettleMs = 100;
constexpr int DrainPollMs = 2;
// Upper bound of what one read may hold before the port stops taking more from the driver.
constexpr qint64 ReadBufferBytes = 64 * 1024;
// Wire time of one byte at 9600 baud with 8N2 framing (11 bits), in microseconds.
constexpr qint64 ByteWireUs = 11 * 1000000 / 9600;

} // namespace

SerialPortLink::SerialPortLink(QObject *parent)
    : SerialLink(parent),
      m_port(new QSerialPort(this)),
      m_timer(new QTimer(this)),
      m_settleTimer(new QTimer(this)),
      m_drainTimer(new QTimer(this))
{
    m_port->setReadBufferSize(ReadBufferBytes);
    m_timer->setInterval(TickMs);
    m_timer->setTimerType(Qt::PreciseTimer); // keeps the time-out within one to two seconds
    m_settleTimer->setSingleShot(true);
    m_settleTimer->setTimerType(Qt::PreciseTimer);
    m_settleTimer->setInterval(SettleMs);
    m_drainTimer->setSingleShot(true);
    m_drainTimer->setInterval(DrainPollMs);
    connect(m_timer, &QTimer::timeout, this, &SerialPortLink::tick);
    connect(m_settleTimer, &QTimer::timeout, this, &SerialPortLink::settleDone);
    connect(m_drainTimer, &QTimer::timeout, this, &SerialPortLink::checkDrained);
    // Connected once here rather than at every configuration, so one notification is read once.
    connect(m_port, &QSerialPort::readyRead, this, &SerialPortLink::readArrived);
    connect(m_port, &QSerialPort::bytesWritten, this, &SerialPortLink::checkDrained);
    connect(m_port, &QSerialPort::errorOccurred, this, &SerialPortLink::portError);
}

SerialPortLink::~SerialPortLink()
{
    if (m_port->isOpen())
        m_port->close();
}

const QStringList &SerialPortLink::portList() const
{
    if (!m_portsAge.isValid() || m_portsAge.elapsed() > 1000) {
        m_ports = currentPortList();
        m_portsAge.start();
    }
    return m_ports;
}

QString SerialPortLink::deviceOf(int n) const
{
    return portDevice(n, portList());
}

PortOpening SerialPortLink::open(const QString &device)
{
    m_zeroRun = 0;
    m_replyStarted = false;
    ++m_generation;
    m_receiveHeld = false;
    if (m_port->isOpen())
        m_port->close();
    m_settleTimer->stop();
    m_drainTimer->stop();
    m_heldBack.clear();
    m_holding = false;
    m_awaitingDrain = false;

    PortOpening opening;
    if (device.isEmpty())
        return opening;
    m_port->setPortName(device);
    if (m_port->open(QIODevice::ReadWrite)) {
        opening.opened = true;
        return opening;
    }
    // Asked of the file system: the port's own PermissionError also stands for a port
    // locked by another program, which no group membership would cure.
    opening.accessDenied = anyPortAccessDenied({device});
    opening.error = m_port->errorString();
    m_port->clearError();
    return opening;
}

bool SerialPortLink::isOpen() const
{
    return m_port->isOpen();
}

bool SerialPortLink::ticking() const
{
    return m_timer->isActive();
}

void SerialPortLink::configure()
{
    m_port->setBaudRate(QSerialPort::Baud9600);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::TwoStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    // The cable draws its power from the control lines. A pseudo-terminal has none:
    // failures to switch them are ignored.
    m_port->setRequestToSend(true);
    m_port->setDataTerminalReady(true);
    m_port->setRequestToSend(false);
    m_port->setRequestToSend(true);
    m_port->clearError();
    // Drop whatever waited in the buffers before this transfer.
    if (m_port->isOpen())
        m_port->clear(QSerialPort::AllDirections);
    // The radio needs a moment after the lines change; sends wait for the pause to end.
    m_settleTimer->start();
}

void SerialPortLink::settleDone()
{
    m_timer->start();
    if (m_holding) {
        const QByteArray bytes = m_heldBack;
        m_heldBack.clear();
        m_holding = false;
        writeNow(bytes);
    }
}

void SerialPortLink::close()
{
    m_tickCount = -2;
    ++m_generation;
    m_receiveHeld = false;
    m_timer->stop();
    m_settleTimer->stop();
    m_drainTimer->stop();
    m_heldBack.clear();
    m_holding = false;
    m_awaitingDrain = false;
    if (m_port->isOpen()) {
        m_port->flush();
        m_port->close();
    }
}

void SerialPortLink::send(const QByteArray &bytes)
{
    m_replyStarted = false;
    if (m_settleTimer->isActive()) {
        m_heldBack.append(bytes);
        m_holding = true;
    } else
        writeNow(bytes);
    m_tickCount = 1;
}

void SerialPortLink::writeNow(const QByteArray &bytes)
{
    if (bytes.isEmpty() || !m_port->isOpen() || m_port->write(bytes) != bytes.size()) {
        // Nothing will leave; the reply time-out reports the dead port.
        m_port->clearError();
        reportSentLater();
        return;
    }
    m_awaitingDrain = true;
    m_drainClock.start();
    // Poll the driver no longer than the bytes' wire time plus a margin.
    m_drainLimitMs = (m_port->bytesToWrite() * ByteWireUs) / 1000 + 100;
}

void SerialPortLink::checkDrained()
{
    if (!m_awaitingDrain)
        return;
    if (m_port->isOpen() && m_port->bytesToWrite() > 0)
        return; // bytesWritten comes again when the rest is handed to the driver
#ifdef Q_OS_UNIX
    // The driver may still hold bytes that are not yet on the wire.
    int queued = 0;
    if (m_port->isOpen() && ::ioctl(int(m_port->handle()), TIOCOUTQ, &queued) == 0 && queued > 0
        && m_drainClock.elapsed() < m_drainLimitMs) {
        m_drainTimer->start();
        return;
    }
#endif
    m_awaitingDrain = false;
    emit sent();
}

void SerialPortLink::reportSentLater()
{
    const quint32 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation)
            emit sent();
    });
}

void SerialPortLink::armReplyTimeout()
{
    m_tickCount = 1;
}

bool SerialPortLink::holdReceive(bool hold)
{
    m_receiveHeld = hold;
    if (hold || !m_port->isOpen() || m_port->bytesAvailable() <= 0)
        return false;
    readArrived();
    return true;
}

void SerialPortLink::readArrived()
{
    // Bytes that arrive while the engine pauses after a send are read in one piece when the
    // pause ends, as one notification: a reply split by the driver into single bytes must
    // not look like the zero run of an unplugged cable.
    if (m_receiveHeld || m_port->bytesAvailable() <= 0)
        return;
    const QByteArray data = m_port->readAll();
    // Zero bytes count towards the run only until a reply shows a real byte: after that
    // they are its data, however the driver splits them (a late reply on a slow wire).
    const bool zeroLed = data.at(0) == '\0';
    if (zeroLed && !m_replyStarted)
        ++m_zeroRun;
    else
        m_zeroRun = 0;
    m_replyStarted = m_replyStarted || !zeroLed;
    // Arriving data disarms the time-out before anyone reacts to it, so a send made
    // in reaction stays armed.
    m_tickCount = -5;
    if (m_zeroRun > 5) {
        // Only zeros keep coming: the radio is off or unplugged while the adapter stays.
        // The port closes; the tick keeps running until close().
        closePortOnly();
        const quint32 generation = m_generation;
        emit lost();
        if (generation != m_generation)
            return; // the receiver already moved to another port: these bytes are stale
    }
    emit received(data);
}

void SerialPortLink::tick()
{
    if (m_tickCount > 0) {
        --m_tickCount;
    } else if (m_tickCount == 0) {
        m_tickCount = -1;
        emit replyTimedOut();
    }
}

void SerialPortLink::portError(QSerialPort::SerialPortError error)
{
    // A device that went away (USB cable pulled, far end of a pseudo-terminal gone) keeps
    // signalling; close it and let the reply time-out report the silence.
    if (error != QSerialPort::ResourceError)
        return;
    const quint32 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation && m_port->isOpen())
            closePortOnly();
    });
}

void SerialPortLink::closePortOnly()
{
    m_port->close();
    m_port->clearError();
    m_drainTimer->stop();
    if (m_awaitingDrain) {
        m_awaitingDrain = false;
        reportSentLater();
    }
}
