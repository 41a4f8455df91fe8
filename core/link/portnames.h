#pragma once
// Names of the serial ports behind the port numbers COM1, COM2, ...
// On Windows COMn is the system's own name; elsewhere COMn is entry n of a port list.

#include <QString>
#include <QStringList>

// Windows name of port n: "COM3" for 1..9, "\\.\COM10" (device-namespace form) above 9.
QString windowsComName(int n);

// The device paths of a colon-separated list such as the KQ83_PORTS variable, empty entries dropped.
QStringList parsePortsVariable(const QString &value);

// Orders device paths: ttyUSB*, then ttyACM*, then the rest, each group by name and number.
QStringList orderPortPaths(QStringList paths);

// The port list of this machine: KQ83_PORTS when set, else the serial ports found, ordered.
QStringList currentPortList();

// The device of port n (1-based) in the list; empty when there is none.
QString portDevice(int n, const QStringList &list);

// True when one of the devices exists but this user may not open it for reading and writing.
bool anyPortAccessDenied(const QStringList &devices);
