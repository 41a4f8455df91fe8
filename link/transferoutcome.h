#pragma once
// How a radio transfer ended, and the message that tells the user.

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
};

// Everything the caller learns when a transfer ends.
struct TransferResult
{
    TransferOutcome outcome = TransferOutcome::Success;
    int mode = 0;       // 1 write, 2 read
    int port = 0;       // COM number of the last attempt, 0 when no port was tried
    QString portName;   // the device behind that number, empty when none
    TransferMessage message;       // the completion or failure message
    TransferMessage secondMessage; // a protocol error's second message, else kind None

    // True for a successful transfer.
    bool ok() const { return outcome == TransferOutcome::Success; }
};

Q_DECLARE_METATYPE(TransferResult)
