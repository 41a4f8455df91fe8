/*
 * Emulates the radio's side of the programming protocol. feed() appends cable bytes to an input
 * buffer, and parse() cuts that buffer into frames according to the session state, which runs
 * Idle, Handshaken, Identified, Programming and back to Idle. handleFrame() applies the configured
 * faults, and answer() builds the correct reply while updating memory and state. Replies become
 * Pending pieces with due times in microseconds on m_clock, and the single-shot timer runs
 * flushDue() to emit them through output() when due. Alone pieces also wait until the program is
 * reported to have read the previous one.
 */
#include "testbench/simulatedradio.h"

#include <QTimer>

namespace {

const QByteArray Handshake = QByteArrayLiteral("TKQWZLN");
constexpr char Ack = 0x06;
constexpr char Nak = 0x15;
// A block is accepted only when address + 16 fits, so the last usable block starts at 0xFFF0.
constexpr int MemorySize = 0x10000;
constexpr int BlockSize = 16;
// Layout is 'W', two address bytes, a length byte, 16 data bytes and a checksum: 1+2+1+16+1 = 21;
// read replies use the same layout.
constexpr int FrameBytes = 21;
// A partial frame older than this is dropped: the sender gave up on it.
constexpr qint64 StaleInputMs = 500;
// One byte at 9600 baud with start bit, 8 data bits and 2 stop bits.
constexpr qint64 ByteWireUs = 11 * 1000000 / 9600;

// Keeps the low eight bits of the unsigned sum: sixteen 0xFF bytes sum to 4080, giving 0xF0.
int byteSum(const QByteArray &bytes, int from, int count)
{
    int sum = 0;
    for (int i = from; i < from + count; ++i)
        sum += quint8(bytes.at(i));
    return sum & 0xFF;
}

} // namespace

// Memory starts as 65536 erased bytes, and every due time is measured from m_clock, which starts
// here; the corruption budget is armed only when a corrupt address is set.
SimulatedRadio::SimulatedRadio(const SimRadioOptions &options, QObject *parent)
    : QObject(parent),
      m_options(options),
      m_memory(MemorySize, char(0xFF)),
      m_timer(new QTimer(this))
{
    // Single shot because rearm() restarts it for whatever is due next.
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SimulatedRadio::flushDue);
    m_clock.start();
    m_corruptLeft = options.corruptAddress >= 0 ? options.corruptTimes : 0;
}

// Lines are skipped when malformed, not exactly 16 data bytes, or running past memory; a repeated
// address overwrites the earlier block and is counted again.
int SimulatedRadio::loadImage(const ImageList &lines)
{
    int taken = 0;
    for (const QString &line : lines) {
        if (!isWellFormedImageLine(line))
            continue;
        const ParsedLine parsed = parseImageLine(line);
        const QByteArray data = QByteArray::fromHex(parsed.data.toLatin1());
        const int address = parsed.address();
        if (data.size() != BlockSize || address + BlockSize > MemorySize)
            continue;
        m_memory.replace(address, BlockSize, data);
        m_known.insert(address, true);
        ++taken;
    }
    return taken;
}

ImageList SimulatedRadio::imageLines() const
{
    ImageList lines;
    // QMap iterates in ascending key order; the address becomes four upper-case hex digits, so
    // 0x1A0 gives the prefix "5701A010".
    for (auto it = m_known.constBegin(); it != m_known.constEnd(); ++it) {
        const int address = it.key();
        lines.append(QStringLiteral("57%1%2")
                         .arg(address, 4, 16, QLatin1Char('0'))
                         .arg(QStringLiteral("10"))
                         .toUpper()
                     + QString::fromLatin1(block(address).toHex().toUpper()));
    }
    return lines;
}

QByteArray SimulatedRadio::block(int address) const
{
    if (address < 0 || address + BlockSize > MemorySize)
        return QByteArray(BlockSize, char(0xFF));
    return m_memory.mid(address, BlockSize);
}

void SimulatedRadio::feed(const QByteArray &bytes)
{
    // More than 500 ms since the previous feed discards a leftover partial frame; on the first
    // feed the timer is invalid and nothing is cleared.
    if (m_lastInput.isValid() && m_lastInput.elapsed() > StaleInputMs)
        m_input.clear();
    m_lastInput.start();
    m_input.append(bytes);
    parse();
}

void SimulatedRadio::parse()
{
    while (!m_input.isEmpty()) {
        const char first = m_input.at(0);
        // The handshake is understood in every state: it starts a new session.
        if (first == Handshake.at(0)) {
            // A handshake prefix waits for more bytes; input that starts like the handshake but
            // differs loses only its first byte, so a handshake starting one byte later is still
            // found.
            if (m_input.size() < Handshake.size()) {
                if (Handshake.startsWith(m_input))
                    return; // wait for the rest
            } else if (m_input.startsWith(Handshake)) {
                m_input.remove(0, Handshake.size());
                handleFrame(Frame::Handshake, Handshake);
                continue;
            }
            m_input.remove(0, 1);
            continue;
        }
        // A repeated request (the program resends after a reply it did not accept) is answered again.
        if ((m_state == State::Handshaken || m_state == State::Identified) && first == 0x02) {
            m_input.remove(0, 1);
            handleFrame(Frame::Identify, QByteArray(1, first));
            continue;
        }
        if ((m_state == State::Identified || m_state == State::Programming) && first == Ack) {
            m_input.remove(0, 1);
            handleFrame(Frame::Acknowledge, QByteArray(1, first));
            continue;
        }
        // A read request is four bytes, of which answer() uses the address at positions 1 and 2.
        if (m_state == State::Programming) {
            int length = 0;
            Frame frame = Frame::End;
            if (first == 'R') {
                length = 4;
                frame = Frame::Read;
            } else if (first == 'W') {
                length = FrameBytes;
                frame = Frame::Write;
            } else if (first == 'E') {
                length = 1;
                frame = Frame::End;
            }
            if (length > 0) {
                if (m_input.size() < length)
                    return; // wait for the rest of the frame
                const QByteArray bytes = m_input.left(length);
                m_input.remove(0, length);
                handleFrame(frame, bytes);
                continue;
            }
        }
        // Dropping one byte at a time lets the parser resynchronise on the next byte that starts a
        // frame valid in this state.
        m_input.remove(0, 1); // not understood here: dropped
    }
}

void SimulatedRadio::handleFrame(Frame frame, const QByteArray &bytes)
{
    // Every recognised frame is counted, also those no longer answered; the count never resets, so
    // option frame numbers span sessions.
    const int number = ++m_frames;
    emit frameReceived(frame, number);
    if (m_dead)
        return;
    // With silentAfter 3, frames 1 to 3 are answered and all later ones ignored.
    if (m_options.silentAfter >= 0 && number > m_options.silentAfter)
        return;
    if (m_options.zeroRun > 0 && number == m_options.zeroAt) {
        // The cable stays but the radio is gone: a few zero bytes, then nothing.
        m_dead = true;
        // With zeroRun 3 and zeroGapMs 40 the zero bytes fall due 40, 80 and 120 ms from now, each
        // as an alone piece.
        qint64 due = m_clock.nsecsElapsed() / 1000;
        for (int i = 0; i < m_options.zeroRun; ++i) {
            due += qint64(m_options.zeroGapMs) * 1000;
            enqueue({due, QByteArray(1, '\0'), false, true});
        }
        rearm();
        return;
    }

    QByteArray reply;
    // With nakFrom 4 and nakCount 2, frames 4 and 5 are refused.
    const bool nak = m_options.nakCount > 0 && number >= m_options.nakFrom
                     && number < m_options.nakFrom + m_options.nakCount;
    if (nak)
        reply = QByteArray(1, Nak); // refused: nothing changes
    else
        reply = answer(frame, bytes);
    // extraAt 0 appends the extra bytes to every reply, refusals included.
    if (!m_options.extraBytes.isEmpty() && (m_options.extraAt == 0 || m_options.extraAt == number))
        reply.append(m_options.extraBytes);
    scheduleReply(reply, bytes.size(), !nak && frame == Frame::End);
}

QByteArray SimulatedRadio::answer(Frame frame, const QByteArray &bytes)
{
    switch (frame) {
    case Frame::Handshake:
        m_state = State::Handshaken;
        return QByteArray(1, Ack);
    case Frame::Identify:
        m_state = State::Identified;
        return m_options.identification;
    case Frame::Acknowledge:
        m_state = State::Programming;
        return QByteArray(1, Ack);
    case Frame::Read: {
        // Big-endian: bytes 0x12, 0x30 give address 0x1230.
        const int address = quint8(bytes.at(1)) * 256 + quint8(bytes.at(2));
        QByteArray reply;
        reply.append('W');
        reply.append(bytes.mid(1, 2));
        reply.append(char(BlockSize));
        reply.append(block(address));
        reply.append(char(byteSum(reply, 4, BlockSize)));
        // Applied after the checksum is computed, and only while the budget lasts.
        if (address == m_options.corruptAddress && m_corruptLeft > 0) {
            --m_corruptLeft;
            reply[4] = char(reply.at(4) ^ 0x5A); // the checksum no longer fits
        }
        ++m_reads;
        // Counted per requested address, including addresses outside memory.
        ++m_readsOf[address];
        return reply;
    }
    case Frame::Write: {
        const int address = quint8(bytes.at(1)) * 256 + quint8(bytes.at(2));
        // Memory changes only after both the checksum and the range check pass.
        if (byteSum(bytes, 4, BlockSize) != quint8(bytes.at(20)) || address + BlockSize > MemorySize) {
            ++m_badWrites;
            return QByteArray(1, Nak);
        }
        m_memory.replace(address, BlockSize, bytes.mid(4, BlockSize));
        m_known.insert(address, true);
        ++m_writes;
        return QByteArray(1, Ack);
    }
    case Frame::End:
        m_state = State::Idle;
        return QByteArray(1, Ack);
    }
    return QByteArray();
}

void SimulatedRadio::scheduleReply(QByteArray reply, int frameBytes, bool endsSession)
{
    // An empty reply, such as an empty identification option, sends nothing.
    if (reply.isEmpty())
        return;
    const qint64 now = m_clock.nsecsElapsed() / 1000;
    // On a real wire the frame is complete only after its bytes have crossed it.
    qint64 start = now + (m_options.wirePacing ? frameBytes * ByteWireUs : 0);
    // With pacing on, a 4-byte read request delays the reply by 4 * 1145 = 4580 us; it also starts
    // no earlier than m_wireFreeUs, so replies never overlap, and slowMs comes on top.
    start = qMax(start, m_wireFreeUs) + qint64(m_options.slowMs) * 1000;
    // The second piece follows the first piece's last byte plus splitDelayMs; only it carries the
    // session end.
    if (m_options.splitAt > 0 && reply.size() > m_options.splitAt) {
        const qint64 firstEnd = queueBytes(reply.left(m_options.splitAt), start, false);
        // Without pacing queueBytes returns the start time, so the next reply is held only to
        // start no earlier.
        m_wireFreeUs = queueBytes(reply.mid(m_options.splitAt),
                                  firstEnd + qint64(m_options.splitDelayMs) * 1000, endsSession);
    } else {
        m_wireFreeUs = queueBytes(reply, start, endsSession);
    }
    rearm();
}

qint64 SimulatedRadio::queueBytes(const QByteArray &bytes, qint64 startUs, bool endsSession)
{
    if (!m_options.wirePacing) {
        enqueue({startUs, bytes, endsSession});
        return startUs;
    }
    qint64 due = startUs;
    // Each byte is its own piece: a 21-byte reply starting at 10000 us has its last byte, the one
    // carrying endsSession, due at 10000 + 21 * 1145 = 34045 us.
    for (int i = 0; i < bytes.size(); ++i) {
        due += ByteWireUs;
        enqueue({due, bytes.mid(i, 1), endsSession && i == bytes.size() - 1});
    }
    return due;
}

void SimulatedRadio::enqueue(const Pending &piece)
{
    // Scanning from the back puts a piece with an equal due time after those already queued, so
    // bytes keep their order.
    int at = m_pending.size();
    while (at > 0 && m_pending.at(at - 1).dueUs > piece.dueUs)
        --at;
    m_pending.insert(at, piece);
}

void SimulatedRadio::flushDue()
{
    const qint64 now = m_clock.nsecsElapsed() / 1000;
    QByteArray out;
    bool ended = false;
    m_waitingForTaken = false;
    while (!m_pending.isEmpty() && m_pending.first().dueUs <= now) {
        const Pending piece = m_pending.first();
        // An alone piece waits if other bytes are already batched or the previous alone piece is
        // unread; m_waitingForTaken makes rearm() poll.
        if (piece.alone && (!out.isEmpty() || !lastAloneTaken(now))) {
            m_waitingForTaken = true;
            break;
        }
        out.append(piece.bytes);
        ended = ended || piece.endsSession;
        m_pending.removeFirst();
        // The batch stops after an alone piece so it is emitted by itself.
        if (piece.alone) {
            m_aloneSentUs = now;
            m_aloneSeenUnread = false;
            m_waitingForTaken = !m_pending.isEmpty() && m_pending.first().dueUs <= now;
            break;
        }
    }
    if (!out.isEmpty())
        emit output(out);
    // Emitted after output(), so listeners see the final acknowledgement first.
    if (ended) {
        ++m_sessions;
        emit sessionEnded();
    }
    rearm();
}

bool SimulatedRadio::lastAloneTaken(qint64 nowUs)
{
    if (!m_outputTaken || m_aloneSentUs < 0)
        return true;
    // A program that stops reading (its port closed after the run it saw) gets the rest of
    // the run in its queue after a while, as before, instead of the radio waiting for good.
    if (nowUs - m_aloneSentUs >= 2000000)
        return true;
    // Seen unread once, the piece is accepted as soon as it is read.
    if (!m_outputTaken()) {
        m_aloneSeenUnread = true;
        return false;
    }
    // Read, once it was seen waiting; a byte read before the first look counts as read after
    // a while, since the terminal takes a moment to put it in the program's queue.
    return m_aloneSeenUnread || nowUs - m_aloneSentUs >= 200000;
}

void SimulatedRadio::rearm()
{
    if (m_pending.isEmpty()) {
        m_timer->stop();
        return;
    }
    if (m_waitingForTaken) {
        m_timer->start(2); // look again soon whether the program has read it
        return;
    }
    const qint64 now = m_clock.nsecsElapsed() / 1000;
    // Rounded up to whole milliseconds so the timer never fires early: 1500 us gives 2 ms, an
    // overdue piece 0.
    const qint64 waitUs = m_pending.first().dueUs - now;
    m_timer->start(int(qMax<qint64>(0, (waitUs + 999) / 1000)));
}
