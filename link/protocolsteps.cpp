/*
 * Builds the step lists that the transfer engine walks, and checks the frames in them. Both lists
 * begin with the fixed handshake and close with the end steps and a Finish step. A read adds one
 * request and one ReceiveBlock per block address; a write adds one frame and one expected 06 per
 * line. Frames and replies are hex text, two characters per byte, and their checksums are byte
 * sums taken through byteSum.
 */
#include "link/protocolsteps.h"

#include "image/charactersets.h"
#include "image/hexdigits.h"
#include "image/imageline.h"
#include "image/memorymap.h"

namespace {

const QString EndText = QStringLiteral("45");

// Sum mod 256 of `count` bytes starting at character pos, or -1 on a non-hex pair.
int byteSum(const QString &text, int pos, int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        // A negative hexByteAt result marks a non-hex pair and aborts the sum. For example, bytes
        // 01, FF and 02 sum to 258, which masks to 2.
        const int value = hexByteAt(text, pos + 2 * i);
        if (value < 0)
            return -1;
        sum += value;
    }
    return sum & 0xFF;
}

} // namespace

const StepList &handshakeSteps()
{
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
    StepList list = handshakeSteps();
    const QString replyLength = QString::number(ReadReplyBytes);
    for (const BlockAddress &block : readBlockList()) {
        list.append({Send, makeReadRequest(QLatin1Char('R'), block.high, block.low)});
        list.append({ReceiveBlock, replyLength});
    }
    list.append(endSteps());
    list.append(finishStep());
    return list;
}

StepList composeWriteList(const QList<QString> &lines)
{
    StepList list = handshakeSteps();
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
    // The first four bytes are only checked for valid hex and are not summed; the checksum covers
    // characters 8..39, the 16 data bytes.
    if (line.size() != 40 || byteSum(line, 0, 4) < 0)
        return -1;
    return byteSum(line, 8, 16);
}

QString appendChecksum(const QString &line)
{
    const int sum = lineChecksum(line);
    if (sum < 0)
        return QString();
    return line + lowerHexByteText(sum);
}

bool readReplyMatches(const QString &request, const QString &reply)
{
    // A reply is 42 characters: 40 laid out as a line, plus the checksum byte at character 40,
    // which is compared with the sum of characters 8..39.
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
    return sum >= 0 && sum == hexByteAt(reply, 40);
}

bool hasDataSteps(const StepList &steps)
{
    // Steps inside the handshake length are skipped, so the handshake's own sends never count;
    // only a Send whose text differs from the end text does.
    for (int i = handshakeSteps().size(); i < steps.size(); ++i) {
        if (steps.at(i).op == Send && steps.at(i).text != EndText)
            return true;
    }
    return false;
}
