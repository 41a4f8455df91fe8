/*
 * Turns a --port argument into a device path. Text that parses whole as an integer is looked up in
 * the current port list, and any other text is used as given.
 */
#include "portargument.h"

#include "link/portnames.h"

bool resolvePortArgument(const QString &argument, QString &device, QString &error)
{
    bool isNumber = false;
    const int n = argument.toInt(&isNumber);
    // For example, "/dev/ttyUSB0" or "COM3" is used unchanged, while "3" is looked up as COM3 of
    // the list.
    if (!isNumber) {
        device = argument;
        return true;
    }
    const QStringList list = currentPortList();
    device = portDevice(n, list);
    if (device.isEmpty()) {
        // The reason names how many ports the list has and what they are, or that none was found.
        error = list.isEmpty()
            ? QStringLiteral("no port COM%1: no serial port was found (set KQ83_PORTS or give a device path)").arg(n)
            : QStringLiteral("no port COM%1: the port list has %2 (%3)").arg(n)
                  .arg(list.size() == 1 ? QStringLiteral("1 port") : QStringLiteral("%1 ports").arg(list.size()))
                  .arg(list.join(QStringLiteral(", ")));
        return false;
    }
    return true;
}
