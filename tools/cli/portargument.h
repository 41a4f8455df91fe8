#pragma once
// The device a --port argument names.

#include <QString>

// The device of a --port argument: a number n is COMn of the port list, anything else is a
// device path or name. False with a one-line reason when a number has no port.
bool resolvePortArgument(const QString &argument, QString &device, QString &error);
