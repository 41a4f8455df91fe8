#pragma once
// Transfer step lists: the step record, the constant tables of the radio's
// programming protocol and the composition of the read and write lists.

#include <QList>
#include <QString>
#include <cstdint>

// What the engine does at one step.
enum StepOp : uint8_t {
    ReceiveBlock = 1, // wait for text.toInt() bytes and keep them as one block
    Send = 2,         // send the hex text and arm the reply time-out
    Expect = 3,       // wait for the exact upper-case hex reply in text
    Deliver = 4,      // hand the blocks received so far to the caller
    Finish = 5        // end the transfer successfully
};

// One step of a transfer: op code and its argument text.
struct ProtocolStep
{
    uint8_t op = 0; // one of StepOp; anything else is a protocol error
    QString text;   // hex text to send or expect, or the block length in bytes
};

// An ordered list of steps, walked from first to last.
using StepList = QList<ProtocolStep>;

// The six steps of the programming-mode handshake and identification.
const StepList &handshakeSteps();

// The two steps that leave programming mode: send 0x45, expect 0x06.
const StepList &endSteps();

// The last step of every list.
ProtocolStep finishStep();

// A step that hands out the blocks received so far (no list uses it).
ProtocolStep deliverStep();

// The reply length of a read request in bytes.
constexpr int ReadReplyBytes = 21;

// Handshake, one request and one 21-byte reply per block of the read list, end, finish (441 steps).
StepList composeReadList();

// Handshake, one frame and one 0x06 per write line in order, end, finish (2L + 9 steps).
StepList composeWriteList(const QList<QString> &lines);

// Sum of the 16 data bytes (characters 8-39) of a 40-character line mod 256, or -1 when
// the line is not 40 hex digits.
int lineChecksum(const QString &line);

// The write frame text: the 40-character line with its checksum appended as "%02x";
// an empty text when the line is not 40 hex digits.
QString appendChecksum(const QString &line);

// True when a 42-character read reply belongs to the 4-byte request (same address bytes)
// and its last byte is the sum of its 16 data bytes mod 256. Either case of hex is accepted.
bool readReplyMatches(const QString &request, const QString &reply);

// True when the list moves data: at least one Send after the handshake that is not the end byte.
bool hasDataSteps(const StepList &steps);
