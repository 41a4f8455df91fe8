#pragma once
// What a running transfer reports on its way: the phase for the status line and the events
// of the protocol trace.

#include <QMetaType>
#include <QString>

// What the transfer is busy with.
enum class TransferPhase {
    FindingDevices, // opening ports and handshaking
    Transferring,   // the handshake is done, blocks are moving
    FastFallback    // the fast walk failed; the paced walk finishes the transfer
};

// One event of the protocol trace.
enum class TraceKind {
    Sent,                     // a frame went out (hex: its text)
    Received,                 // a reply was looked at (hex: everything received for it)
    Resend,                   // a wrong reply: the command goes out again
    RestartAfterSilence,      // no reply: the list starts over on the same port
    RestartAfterWrongReplies, // the third wrong reply of a run: the list starts over
    PortLost,                 // the link closed the port: only zero bytes arrived
    NoPortLeft,               // every usable port has had its runs
    FastFallback,             // the fast walk failed: the paced walk takes over
    Failed,                   // the transfer ended without success
    Finished                  // the transfer ended with success
};

struct TraceEvent
{
    TraceKind kind = TraceKind::Sent;
    QString hex; // the frame or reply of Sent and Received, else empty
};

Q_DECLARE_METATYPE(TraceEvent)
