#pragma once
// One thing a transfer session asks of its driver. The session decides; the driver opens
// ports, sends, runs the timers and tells the listeners.

#include "link/portpolicy.h"
#include "link/transferevents.h"
#include "link/transferoutcome.h"

#include <QList>
#include <QString>

struct SessionAction
{
    enum Type {
        Started,        // value: the progress maximum
        ProbePorts,     // ports: open and close each; the answer is portsProbed
        OpenPort,       // port: open and configure it; the answer is portOpened
        ClosePort,
        Send,           // text: the frame as hex text; the link arms its reply time-out
        ArmTimeout,     // a reply is incomplete: the reply time-out starts again
        PauseAfterSend, // value ms, counted once the link has sent the bytes; what arrives
                        // meanwhile is held back and handed on whole; the answer is pauseElapsed
        Pause,          // value ms; the answer is pauseElapsed
        CancelPause,    // the pending pause no longer counts
        Progress,       // value: completed steps
        Restarts,       // value: restarts counted so far
        Errors,         // value: wrong replies counted in this run
        Phase,          // phase
        Deliver,        // blocks: the blocks received so far, in step order
        Trace,          // trace
        End             // result; the driver stops its timers
    };

    Type type = Started;
    int value = 0;
    QString text;
    PortCandidate port;
    QList<PortCandidate> ports;
    TransferPhase phase = TransferPhase::FindingDevices;
    QList<QString> blocks;
    TraceEvent trace;
    TransferResult result;
};
