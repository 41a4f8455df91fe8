#pragma once
// Transfer step lists: the step record, the constant tables of the radio's programming
// protocol, the composition of the read and write lists, and the checks of the radio's
// replies. Everything a transfer knows about the protocol is here; the session walks it.

#include <QByteArray>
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

// Steps of the handshake that opens every list.
constexpr int HandshakeLength = 6;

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

// True when step `index` is a data frame: a Send after the handshake that is not the end byte.
bool isDataFrame(const StepList &steps, int index);

// The data frames of the list.
int dataFrameCount(const StepList &steps);

// True when the list moves data: at least one data frame.
bool hasDataSteps(const StepList &steps);

// The reply length in bytes a ReceiveBlock step waits for; 0 when its text is no positive number.
int replyLength(const ProtocolStep &step);

// What the text received so far makes of a reply step (Expect or ReceiveBlock).
enum class ReplyVerdict {
    Incomplete, // too short yet: wait for more
    Accepted,   // the reply the step wants
    Wrong       // a wrong, corrupted or (in the fast walk) too long reply
};

// Judges the text received for reply step `index` of the list. An Expect step compares the
// whole text, so extra bytes make it wrong. A ReceiveBlock step keeps its first bytes and drops
// the rest, unless exactLength asks for a reply of exactly its length (the fast walk); a read
// reply must answer the request before it and carry a good checksum. *kept receives what an
// accepted step keeps.
ReplyVerdict judgeReply(const StepList &steps, int index, const QString &received, bool exactLength,
                        QString *kept);

// The identification another radio gave at the identification step (the first 32 bytes of its
// reply as hex text); empty when the step asks for no identification or the reply starts with
// the expected one.
QString foreignIdentification(const ProtocolStep &step, const QString &received);

// True for the step at which the radio names itself.
bool isIdentificationStep(const ProtocolStep &step);

// The bytes of hex text, two characters at a time: a pair that is not hex is skipped, an odd
// last digit dropped.
QByteArray hexTextToBytes(const QString &hex);

// The upper-case hex text of bytes, as replies are compared.
QString bytesToHexText(const QByteArray &bytes);
