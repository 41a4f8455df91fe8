#pragma once
// What the window and kq83-cli say about a transfer, all formatted here from the engine's
// outcome, details and trace events. The window's texts go through the translator (Chinese
// source texts, their English in english.qm); kq83-cli speaks English.

#include "link/transferevents.h"
#include "link/transferoutcome.h"

#include <QCoreApplication>
#include <QString>

// The kind of message box a message is meant for.
enum class MessageKind {
    None,    // no message
    About,   // an information box
    Critical // an error box with the single button Ok
};

// One message for the user.
struct TransferMessage
{
    MessageKind kind = MessageKind::None;
    QString title;   // window title
    QString text;    // message text, lines separated by '\n'
    QString details; // why a transfer failed, shown under the text; empty when nothing to add
};

// The interface language, which decides the kind of box: the program shows a Chinese failure
// in an error box and an English one in an information box.
enum class TextLanguage { Chinese, English };

class TransferTexts
{
    Q_DECLARE_TR_FUNCTIONS(TransferTexts)

public:
    // The status line of a phase.
    static QString phaseText(TransferPhase phase);

    // The text of the message at the end of a transfer.
    static QString endText(const TransferResult &result);

    // The message at the end of a transfer, with the reasons of a failure as its details.
    static TransferMessage endMessage(const TransferResult &result, TextLanguage language);

    // The message that follows a protocol error's end message; kind None for other endings.
    static TransferMessage secondMessage(const TransferResult &result, TextLanguage language);

    // The reasons of a failed transfer, one per line: what failed and, after a write that sent
    // data, that the radio should be written again. Empty for a success and for endings whose
    // message says it all.
    static QString failureDetails(const TransferResult &result);

    // kq83-cli: the one-line reason of a failed transfer on the device.
    static QString commandLineFailure(const TransferResult &result, const QString &device);

    // kq83-cli: the trace line of an event.
    static QString traceLine(const TraceEvent &event);

    // kq83-cli: the trace line of a port being tried.
    static QString attemptLine(const QString &device);
};
