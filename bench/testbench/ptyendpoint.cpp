/*
 * Gives the simulated radio the master side of a pseudo-terminal whose slave path a program opens
 * as its serial port. open creates the pair in raw mode, makes the master non-blocking and watches
 * it with two notifiers; readMaster drains it into one received signal, and write queues bytes
 * that writePending pushes out while the write notifier stays on only as long as some remain.
 */
#include "testbench/ptyendpoint.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

PtyEndpoint::PtyEndpoint(QObject *parent) : QObject(parent) {}

PtyEndpoint::~PtyEndpoint()
{
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

bool PtyEndpoint::open(QString *error)
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        if (error)
            *error = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(name);

    // Raw on both sides: no echo, no line editing, no character translation.
    termios settings {};
    for (int fd : {m_slave, m_master}) {
        if (::tcgetattr(fd, &settings) == 0) {
            ::cfmakeraw(&settings);
            ::tcsetattr(fd, TCSANOW, &settings);
        }
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);

    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyEndpoint::readMaster);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    // Off until a write leaves bytes the master could not take; left on with nothing queued it
    // would keep firing.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PtyEndpoint::writePending);
    return true;
}

void PtyEndpoint::readMaster()
{
    QByteArray bytes;
    char buffer[512];
    // Reads until the master has nothing left, so each activation emits at most one received
    // signal carrying everything available.
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: all read; EIO: no program has the slave open
    }
    if (!bytes.isEmpty())
        emit received(bytes);
}

bool PtyEndpoint::allTaken() const
{
    int unread = 0;
    // FIONREAD on the slave counts bytes the master wrote that the program has not read yet; the
    // local queue must be empty too.
    return m_outgoing.isEmpty() && m_slave >= 0 && ::ioctl(m_slave, FIONREAD, &unread) == 0 && unread == 0;
}

void PtyEndpoint::write(const QByteArray &bytes)
{
    m_outgoing.append(bytes);
    writePending();
}

void PtyEndpoint::writePending()
{
    // A short write drops only what left and retries the rest; EAGAIN from the full master ends
    // the loop, and the write notifier calls back once there is room.
    while (!m_outgoing.isEmpty()) {
        const ssize_t n = ::write(m_master, m_outgoing.constData(), size_t(m_outgoing.size()));
        if (n > 0) {
            m_outgoing.remove(0, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_outgoing.isEmpty());
}
