#pragma once
// What a caller asks of the transfer engine: the kind of transfer, its step list and the
// ports to try.

#include "link/protocolsteps.h"

#include <QMetaType>
#include <QStringList>

// The kind of a transfer: a read into the editors (or a file), a write, or a read whose blocks
// are compared with the editors (Compare with Radio), which the editors leave alone.
enum class TransferKind { Read, Write, Compare };

Q_DECLARE_METATYPE(TransferKind)

struct TransferRequest
{
    TransferKind kind = TransferKind::Read;
    StepList steps;
    // The devices to try, in order, and no other; empty: every numbered port of this machine
    // (COM1, COM2, ...), the engine's preferred port first.
    QStringList ports;
};
