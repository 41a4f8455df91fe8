#pragma once
// The user-visible texts of a transfer in both languages, chosen by the language
// letter: 'C' Chinese, 'E' English (either case); any other letter has no texts.

#include "link/transferoutcome.h"

#include <QString>

// What the transfer is busy with, for the status line of the progress display.
enum class TransferPhase {
    FindingDevices, // opening ports and handshaking
    Transferring,   // the handshake is done, blocks are moving
    FastFallback    // the fast walk failed; the paced walk starts over and finishes the transfer
};

// The status line for a phase; empty for an unknown language.
QString phaseText(TransferPhase phase, char language);

// The message for an ending. accessHint adds the line about access to the serial device,
// mode (1 write, 2 read) picks the wording of the nothing-to-transfer message.
TransferMessage outcomeMessage(TransferOutcome outcome, char language, int mode, bool accessHint);

// The reasons of a failed transfer, one per line, for under the failure message: what failed
// and, after a write that sent data, that the radio should be written again. Empty for a
// success, for an unknown language, and for endings whose message already says it all.
QString failureDetails(const TransferResult &result, char language);

// How a wrong identification reads: its printable characters and its bytes in hex.
QString identificationText(const QString &hex);

// The second message that follows a protocol error; kind None for other outcomes.
TransferMessage secondOutcomeMessage(TransferOutcome outcome, char language);
