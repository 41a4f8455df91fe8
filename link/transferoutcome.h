#pragma once
// How a radio transfer ended, and the message that tells the user.

#include <QMetaType>
#include <QString>
#include <QStringList>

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

// The kind of message box a message is meant for.
enum class MessageKind {
    None,    // no message (a language letter other than C or E)
    About,   // an information box
    Critical // an error box with the single button Ok
};

// One message for the user.
struct TransferMessage
{
    MessageKind kind = MessageKind::None;
    QString title; // window title
    QString text;  // message text, lines separated by '\n'
    QString details; // why a transfer failed, shown under the text; empty when nothing to add
};

// What the engine learned about a transfer on its way, for the reason of a failure.
struct TransferDetails
{
    QStringList portsTried;    // the ports attempted, in order ("COM1 (/dev/ttyUSB0)")
    bool accessDenied = false; // a port existed that this user may not open
    bool handshakeDone = false; // the radio answered the whole handshake in some run
    int blocksDone = 0;        // most data frames answered in one run
    int blocksTotal = 0;       // data frames in the step list
    bool dataSent = false;     // a data frame went out (a write may have changed the radio)
    QString identification;    // hex text of a wrong identification, empty when none was wrong
    bool wrongAnswers = false; // the last run on the last port ended on wrong replies
    bool fellBack = false;     // the fast walk failed and the paced walk took over
};

// Everything the caller learns when a transfer ends.
struct TransferResult
{
    TransferResult() = default;
    TransferResult(TransferOutcome outcome, int mode, int port, const QString &portName,
                   const TransferMessage &message, const TransferMessage &secondMessage)
        : outcome(outcome), mode(mode), port(port), portName(portName), message(message),
          secondMessage(secondMessage)
    {
    }

    TransferOutcome outcome = TransferOutcome::Success;
    int mode = 0;       // 1 write, 2 read, 3 read for a comparison
    int port = 0;       // COM number of the last attempt, 0 when no port was tried
    QString portName;   // the device behind that number, empty when none
    TransferMessage message;       // the completion or failure message
    TransferMessage secondMessage; // a protocol error's second message, else kind None
    TransferDetails details;       // what the engine learned on the way

    // True for a successful transfer.
    bool ok() const { return outcome == TransferOutcome::Success; }
};

Q_DECLARE_METATYPE(TransferResult)
