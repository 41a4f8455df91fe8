#pragma once
// A serial link with exactly one port: number 1 is the device the user named, every other
// number has no device. The engine then never falls back to another radio's port.

#include "link/mycomp.h"

class FixedPortLink : public MyComp
{
    Q_OBJECT

public:
    // A link whose port 1 is the device.
    explicit FixedPortLink(const QString &device, QObject *parent = nullptr);

    // The device for n = 1, nothing for any other number.
    QString portName(int n) const override;

private:
    QString m_device;
};

// The device of a --port argument: a number n is COMn of the port list, anything else is a
// device path or name. False with a one-line reason when a number has no port.
bool resolvePortArgument(const QString &argument, QString &device, QString &error);
