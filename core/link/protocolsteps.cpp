/*
 * Builds the step lists a transfer walks and judges the radio's replies against them. Every list
 * copies the six-step handshake, then adds its data steps, then the two end steps and a Finish
 * step. The read list pairs each block request with a ReceiveBlock of ReadReplyBytes, and the
 * write list pairs each line with an Expect of the acknowledge text. The same byteSum over sixteen
 * data bytes both makes a write frame's checksum and checks a read reply's last byte.
 */
#include "link/protocolsteps.h"

#include "image/charactersets.h"
#include "image/hexdigits.h"
#include "image/imageline.h"
#include "image/memorymap.h"

namespace {

// Shared by endSteps and isDataFrame, which tells the end byte from data frames by this text
// alone.
const QString EndText = QStringLiteral("45");
// Position of the identification reply in the handshake.
constexpr int IdentificationIndex = 3;
// Most bytes of a foreign identification kept for the message.
constexpr int IdentificationBytesKept = 32;

// Sum mod 256 of `count` bytes starting at character pos, or -1 on a non-hex pair.
int byteSum(const QString &text, int pos, int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        const int value = hexByteAt(text, pos + 2 * i);
        if (value < 0)
            return -1;
        sum += value;
    }
    // Each pair is read by hexByteAt at pos, pos+2, and so on; for example, count 2 over "FF02"
    // gives 255+2 = 257, masked to 1.
    return sum & 0xFF;
}

} // namespace

const StepList &handshakeSteps()
{
    // Built once on the first call and returned by reference; the compose functions copy it, and
    // IdentificationIndex points into it.
    static const StepList steps = {
        {Send, QStringLiteral("544B51575A4C4E")},     // enter programming mode
        {Expect, QStringLiteral("06")},
        {Send, QStringLiteral("02")},                 // ask for the identification
        {Expect, QStringLiteral("503331313833FFFF")}, // "P31183" FF FF
        {Send, QStringLiteral("06")},                 // acknowledge it
        {Expect, QStringLiteral("06")},
    };
    return steps;
}

const StepList &endSteps()
{
    static const StepList steps = {
        {Send, EndText},
        {Expect, QStringLiteral("06")},
    };
    return steps;
}

ProtocolStep finishStep()
{
    return {Finish, QString()};
}

ProtocolStep deliverStep()
{
    return {Deliver, QString()};
}

StepList composeReadList()
{
    // Size is 6 handshake steps, plus two per block, plus 2 end steps and 1 finish step.
    StepList list = handshakeSteps();
    const QString replyLength = QString::number(ReadReplyBytes);
    for (const BlockAddress &block : readBlockList()) {
        list.append({Send, makeReadRequest(QLatin1Char('R'), block.high, block.low)});
        // The length travels as decimal text; replyLength parses it back.
        list.append({ReceiveBlock, replyLength});
    }
    list.append(endSteps());
    list.append(finishStep());
    return list;
}

StepList composeWriteList(const QList<QString> &lines)
{
    StepList list = handshakeSteps();
    // Each line is sent exactly as given; nothing here adds a checksum.
    for (const QString &line : lines) {
        list.append({Send, line});
        list.append({Expect, QStringLiteral("06")});
    }
    list.append(endSteps());
    list.append(finishStep());
    return list;
}

int lineChecksum(const QString &line)
{
    // The 4 header bytes (characters 0-7) are only checked to be hex and are left out of the sum.
    if (line.size() != 40 || byteSum(line, 0, 4) < 0)
        return -1;
    return byteSum(line, 8, 16);
}

QString appendChecksum(const QString &line)
{
    const int sum = lineChecksum(line);
    if (sum < 0)
        return QString();
    // A failed line yields an empty text rather than a frame without its checksum.
    return line + lowerHexByteText(sum);
}

bool readReplyMatches(const QString &request, const QString &reply)
{
    // 42 characters is 21 bytes; the request needs its address bytes at characters 2-5.
    if (reply.size() != 2 * ReadReplyBytes || request.size() < 6)
        return false;
    // Address bytes 1-2 of the reply must be those of the request.
    for (int pos = 2; pos <= 4; pos += 2) {
        const int asked = hexByteAt(request, pos);
        if (asked < 0 || asked != hexByteAt(reply, pos))
            return false;
    }
    if (byteSum(reply, 0, 4) < 0)
        return false;
    const int sum = byteSum(reply, 8, 16);
    // The checksum is the 21st byte, at characters 40-41.
    return sum >= 0 && sum == hexByteAt(reply, 40);
}

bool isDataFrame(const StepList &steps, int index)
{
    // Sends inside the handshake never count as data frames.
    if (index < HandshakeLength || index >= steps.size())
        return false;
    const ProtocolStep &step = steps.at(index);
    return step.op == Send && step.text != EndText;
}

int dataFrameCount(const StepList &steps)
{
    int count = 0;
    for (int i = HandshakeLength; i < steps.size(); ++i)
        count += isDataFrame(steps, i) ? 1 : 0;
    return count;
}

bool hasDataSteps(const StepList &steps)
{
    return dataFrameCount(steps) > 0;
}

int replyLength(const ProtocolStep &step)
{
    bool ok = false;
    const int bytes = step.text.toInt(&ok);
    // "21" gives 21; "0", "-3" or text that is not a number gives 0, which judgeReply treats as
    // Wrong.
    return ok && bytes > 0 ? bytes : 0;
}

ReplyVerdict judgeReply(const StepList &steps, int index, const QString &received, bool exactLength,
                        QString *kept)
{
    const ProtocolStep &step = steps.at(index);
    if (step.op == Expect) {
        // A reply of the right length or longer that differs in any way is Wrong, even when it
        // starts with the expected text.
        if (received.size() < step.text.size())
            return ReplyVerdict::Incomplete;
        if (received != step.text)
            return ReplyVerdict::Wrong;
        *kept = received;
        return ReplyVerdict::Accepted;
    }
    const int bytes = replyLength(step);
    // Send, Deliver, Finish or an unknown op reaching here is always Wrong.
    if (step.op != ReceiveBlock || bytes == 0)
        return ReplyVerdict::Wrong;
    if (received.size() < 2 * bytes)
        return ReplyVerdict::Incomplete;
    if (exactLength && received.size() != 2 * bytes)
        return ReplyVerdict::Wrong;
    // With 21 bytes and 46 characters received in the slow walk, the first 42 are kept and 4
    // dropped.
    const QString block = received.left(2 * bytes);
    // A corrupted block is asked for again and never handed out.
    if (bytes == ReadReplyBytes) {
        // The request is the Send step just before this one; at index 0, the empty request fails
        // the size check.
        const QString request = index > 0 ? steps.at(index - 1).text : QString();
        if (!readReplyMatches(request, block))
            return ReplyVerdict::Wrong;
    }
    *kept = block;
    return ReplyVerdict::Accepted;
}

bool isIdentificationStep(const ProtocolStep &step)
{
    const ProtocolStep &identification = handshakeSteps().at(IdentificationIndex);
    return step.op == identification.op && step.text == identification.text;
}

QString foreignIdentification(const ProtocolStep &step, const QString &received)
{
    // Only a reply that does not start with the expected text counts; for example, a 40-byte reply
    // is cut to its first 64 characters.
    if (!isIdentificationStep(step) || received.startsWith(step.text))
        return QString();
    return received.left(2 * IdentificationBytesKept);
}

QByteArray hexTextToBytes(const QString &hex)
{
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    // Stopping at i+1 drops an odd last digit: "ABC" gives the single byte 0xAB.
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        const int value = hexByteAt(hex, i);
        if (value >= 0)
            bytes.append(char(value));
    }
    return bytes;
}

QString bytesToHexText(const QByteArray &bytes)
{
    // toHex writes lower case; upper-casing makes the text comparable with the upper-case Expect
    // texts.
    return QString::fromLatin1(bytes.toHex().toUpper());
}
