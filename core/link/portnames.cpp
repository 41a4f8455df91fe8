/*
 * Resolves 1-based port numbers to devices. On Windows it builds the COM name. Elsewhere it
 * indexes a port list taken from KQ83_PORTS or from the serial ports Qt finds, sorted with USB
 * adapters first. On Unix it also reports a device that exists but refuses access.
 */
#include "link/portnames.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QtGlobal>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace {

// Sort key of a device path: group (USB adapters first), name stem, number.
struct PortKey
{
    int group;
    QString stem;
    qint64 number;
};

// Splits the file name at its trailing digits: /dev/ttyUSB10 gives stem ttyUSB, number 10 and
// group 0, while a name without trailing digits gets number -1 and sorts before its numbered
// siblings.
PortKey portKey(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    int digits = name.size();
    while (digits > 0 && name.at(digits - 1).isDigit())
        --digits;
    PortKey key;
    key.stem = name.left(digits);
    key.number = digits < name.size() ? name.mid(digits).toLongLong() : -1;
    if (key.stem == QLatin1String("ttyUSB"))
        key.group = 0;
    else if (key.stem == QLatin1String("ttyACM"))
        key.group = 1;
    else
        key.group = 2;
    return key;
}

bool keyLess(const PortKey &a, const PortKey &b)
{
    if (a.group != b.group)
        return a.group < b.group;
    if (a.stem != b.stem)
        return a.stem < b.stem;
    return a.number < b.number;
}

} // namespace

// From 10 upward the name needs the device-namespace prefix to be opened.
QString windowsComName(int n)
{
    if (n < 10)
        return QStringLiteral("COM%1").arg(n);
    return QStringLiteral("\\\\.\\COM%1").arg(n);
}

QStringList parsePortsVariable(const QString &value)
{
    return value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// Numbers compare as values, so ttyUSB2 precedes ttyUSB10, and stable_sort keeps paths with equal
// keys in their given order.
QStringList orderPortPaths(QStringList paths)
{
    std::stable_sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
        return keyLess(portKey(a), portKey(b));
    });
    return paths;
}

QStringList currentPortList()
{
    // A set variable is used as given and left unsorted, so its order fixes the port numbers.
    const QByteArray variable = qgetenv("KQ83_PORTS");
    if (!variable.isEmpty())
        return parsePortsVariable(QString::fromLocal8Bit(variable));
    QStringList paths;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        paths.append(info.systemLocation());
    return orderPortPaths(paths);
}

QString portDevice(int n, const QStringList &list)
{
#ifdef Q_OS_WIN
    Q_UNUSED(list)
    return n >= 1 ? windowsComName(n) : QString();
#else
    if (n < 1 || n > list.size())
        return QString();
    return list.at(n - 1);
#endif
}

bool anyPortAccessDenied(const QStringList &devices)
{
#ifdef Q_OS_UNIX
    for (const QString &device : devices) {
        const QByteArray path = QFile::encodeName(device);
        // Counts only a device that exists and fails the read-write check with EACCES; other
        // errors are ignored.
        if (::access(path.constData(), F_OK) == 0 && ::access(path.constData(), R_OK | W_OK) != 0
            && errno == EACCES)
            return true;
    }
#else
    Q_UNUSED(devices)
#endif
    return false;
}
