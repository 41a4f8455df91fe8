#pragma once
// A simulated KQ83 radio: answers the programming protocol byte by byte from a
// memory image, with faults on demand. Bytes come in through feed() and leave
// through the output() signal at the times a radio would send them, so the same
// class serves the pseudo-terminal tool and in-process tests.

#include "image/imageline.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <functional>

class QTimer;

// What the simulated radio does wrong, and how it paces its replies.
struct SimRadioOptions
{
    int silentAfter = -1;   // answer this many frames, then nothing (-1: never silent)
    int nakCount = 0;       // answer 0x15 to this many frames ...
    int nakFrom = 4;        // ... starting with this frame (1 = the handshake, 4 = first data frame)
    int splitAt = 0;        // send replies longer than this in two pieces, the first this long
    int splitDelayMs = 200; // gap between the two pieces
    QByteArray extraBytes;  // bytes appended to a reply ...
    int extraAt = 0;        // ... of this frame (0: of every reply)
    QByteArray identification = QByteArray("P31183\xFF\xFF", 8); // reply to 0x02
    int zeroRun = 0;        // at frame zeroAt send this many single 0x00 bytes, then fall silent
    int zeroAt = 1;
    int zeroGapMs = 40;     // gap between the zero bytes
    int slowMs = 0;         // extra delay before every reply
    int corruptAddress = -1; // block address whose read reply gets a wrong data byte ...
    int corruptTimes = 1;    // ... this many times
    bool wirePacing = false; // 9600 baud, 8N2: every byte takes 11 bit times
};

class SimulatedRadio : public QObject
{
    Q_OBJECT

public:
    // Protocol frames the radio knows.
    enum class Frame { Handshake, Identify, Acknowledge, Read, Write, End };

    // A radio with all memory erased (0xFF).
    explicit SimulatedRadio(const SimRadioOptions &options = SimRadioOptions(),
                            QObject *parent = nullptr);

    // Loads image lines into memory; malformed lines are skipped. Returns the lines taken.
    int loadImage(const ImageList &lines);

    // The memory as image lines ("57", address, "10", data; upper case), one per block
    // that was loaded or written, in address order.
    ImageList imageLines() const;

    // The 16 bytes at the address.
    QByteArray block(int address) const;

    // Bytes arriving from the programming cable.
    void feed(const QByteArray &bytes);

    // Frames recognised so far.
    int frameCount() const { return m_frames; }

    // Read requests answered with a block.
    int readCount() const { return m_reads; }

    // Read requests of the block at the address answered.
    int readCount(int address) const { return m_readsOf.value(address); }

    // Write frames stored.
    int writeCount() const { return m_writes; }

    // Write frames refused for a wrong checksum.
    int badWriteCount() const { return m_badWrites; }

    // Completed sessions (end byte answered).
    int sessionCount() const { return m_sessions; }

    // True while a reply waits for its time on the wire.
    bool hasPendingOutput() const { return !m_pending.isEmpty(); }

    // Tells the radio whether the program has read its output so far. With it, each byte of
    // the zero run goes out only once the one before has been read, so each reaches the
    // program as a notification of its own, as the slow zero bytes of an unplugged radio do,
    // however busy the computer is. Without it the bytes keep only their gaps.
    void setOutputTaken(std::function<bool()> taken) { m_outputTaken = std::move(taken); }

signals:
    // Bytes the radio puts on the wire now.
    void output(const QByteArray &bytes);

    // A frame was recognised (before it is answered).
    void frameReceived(SimulatedRadio::Frame frame, int number);

    // The answer to the end byte has gone out.
    void sessionEnded();

private:
    enum class State { Idle, Handshaken, Identified, Programming };

    // One piece of output due at a time (microseconds on m_clock).
    struct Pending
    {
        qint64 dueUs;
        QByteArray bytes;
        bool endsSession;
        bool alone = false; // goes out by itself once the program has read the last alone piece
    };

    // Takes complete frames off the input.
    void parse();
    // Acts on one frame and schedules its reply.
    void handleFrame(Frame frame, const QByteArray &bytes);
    // The correct reply to a frame; updates state and memory.
    QByteArray answer(Frame frame, const QByteArray &bytes);
    // Queues a reply for the wire after the frame's own wire time.
    void scheduleReply(QByteArray reply, int frameBytes, bool endsSession);
    // Queues bytes at a time, paced per byte when wire pacing is on; returns when the last is due.
    qint64 queueBytes(const QByteArray &bytes, qint64 startUs, bool endsSession);
    // Inserts a piece of output in due-time order.
    void enqueue(const Pending &piece);
    // Sends what is due and rearms the timer for the rest.
    void flushDue();
    void rearm();
    // Whether the last piece sent alone has been read, so the next one may go.
    bool lastAloneTaken(qint64 nowUs);

    SimRadioOptions m_options;
    QByteArray m_memory;      // 64 KiB, 0xFF where nothing was loaded or written
    QMap<int, bool> m_known;  // block addresses loaded or written
    QByteArray m_input;
    QElapsedTimer m_lastInput;
    QElapsedTimer m_clock;
    QList<Pending> m_pending; // ordered by due time
    qint64 m_wireFreeUs = 0;  // when the radio's transmitter is free again
    QTimer *m_timer;
    std::function<bool()> m_outputTaken;
    qint64 m_aloneSentUs = -1;   // when the last alone piece went out (-1: none yet)
    bool m_aloneSeenUnread = false; // the program was seen not to have read it yet
    bool m_waitingForTaken = false; // an alone piece is due but waits for the one before
    State m_state = State::Idle;
    bool m_dead = false;      // fell silent for good (unplugged)
    int m_frames = 0;
    int m_reads = 0;
    QMap<int, int> m_readsOf; // block address -> read requests answered
    int m_writes = 0;
    int m_badWrites = 0;
    int m_sessions = 0;
    int m_corruptLeft = 0;
};
