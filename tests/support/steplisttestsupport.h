#pragma once
// Shared by the engine tests: short read lists and image lines whose data differ per block,
// so a block delivered to the wrong place shows.

#include "image/memorymap.h"
#include "link/protocolsteps.h"

#include <QString>

// A read list over the first `blocks` addresses of the read list.
inline StepList shortReadList(int blocks)
{
    StepList list = handshakeSteps();
    for (int i = 0; i < blocks; ++i) {
        const BlockAddress a = readBlockList().at(i);
        list.append({Send, QStringLiteral("52%1%2").arg(a.high, 2, 16, QLatin1Char('0')).arg(a.low, 2, 16, QLatin1Char('0')) + "10"});
        list.append({ReceiveBlock, "21"});
    }
    list.append(endSteps());
    list.append(finishStep());
    return list;
}

// An image line whose data bytes depend on the address (and a salt), so every block differs.
inline QString patternLine(int address, int salt = 0)
{
    QString line = QStringLiteral("57%1").arg(address, 4, 16, QLatin1Char('0')).toUpper() + "10";
    for (int i = 0; i < 16; ++i)
        line += QStringLiteral("%1").arg((address / 16 + i * 7 + salt) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return line;
}
