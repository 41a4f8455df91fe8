#pragma once
// How a radio transfer ended, with what the engine learned on its way. No texts: the
// window and the command-line tool say it in words (link/transfertexts.h).

#include "link/transferrequest.h"

#include <QList>
#include <QMetaType>
#include <QString>

// The one vocabulary of transfer endings.
enum class TransferOutcome {
    Success,       // every step done, blocks handed out
    TimeOut,       // the radio stayed silent on every usable port
    ProtocolError, // the step list held an op the engine does not know
    DataError,     // wrong or corrupted replies on every usable port
    Cancelled,     // the user stopped the transfer
    IoError,       // the port failed: vanished, or delivered only zero bytes
    NoPort,        // no serial port could be opened
    NoData         // the list moves no data (a write with no lines): not started
};

// What went wrong on one port.
enum class PortFault { None, TimeOut, DataError, IoError };

// One port a transfer ran on, and the fault that made the transfer leave it.
struct PortAttempt
{
    QString name;   // "COM1 (/dev/ttyUSB0)" for a numbered port, else the device
    PortFault fault = PortFault::None;
};

// What the engine learned about a transfer on its way, for the reason of a failure.
struct TransferDetails
{
    QList<PortAttempt> portsTried; // in the order tried
    bool accessDenied = false;  // a port existed that this user may not open
    QString openError;          // why the last port that did not open failed, as the system said it
    bool handshakeDone = false; // the radio answered the whole handshake in some run
    int blocksDone = 0;         // most data frames answered in one run
    int blocksTotal = 0;        // data frames in the step list
    bool dataSent = false;      // a data frame went out (a write may have changed the radio)
    QString identification;     // hex text of a wrong identification, empty when none was wrong
    bool wrongAnswers = false;  // the last run on the last port ended on wrong replies
    bool fellBack = false;      // the fast walk failed and the paced walk took over
};

// Everything the caller learns when a transfer ends.
struct TransferResult
{
    TransferOutcome outcome = TransferOutcome::Success;
    TransferKind kind = TransferKind::Read;
    int port = 0;     // number of the last port tried (COMn); 0 for a named device or none
    QString portName; // the device of the last port tried, empty when none was tried
    TransferDetails details;

    // True for a successful transfer.
    bool ok() const { return outcome == TransferOutcome::Success; }
};

Q_DECLARE_METATYPE(TransferResult)
