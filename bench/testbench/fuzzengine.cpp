#include "testbench/fuzzdrivers.h"
#include "testbench/fuzzsupport.h"

#include "link/protocolsteps.h"
#include "link/seriallink.h"
#include "link/transferbuilder.h"
#include "link/transferengine.h"
#include "link/transfertexts.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>
#include <utility>

namespace {

// Reads the input front to back; past its end every byte is 0.
class InputReader
{
public:
    InputReader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    // True when every byte has been taken.
    bool exhausted() const { return m_pos >= m_size; }

    // The next byte, 0 past the end.
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    // Up to n next bytes.
    QByteArray bytes(int n)
    {
        const size_t count = qMin(size_t(qMax(0, n)), m_size - qMin(m_pos, m_size));
        const QByteArray taken(reinterpret_cast<const char *>(m_data + m_pos), int(count));
        m_pos += count;
        return taken;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// A link whose ports, replies, time-outs, losses and send confirmations the driver decides.
class FuzzLink : public SerialLink
{
public:
    uint8_t portMask = 1;  // ports 1-8 that open
    bool denied = false;   // a closed port reports a permission problem
    bool holding = false;  // keeps bytes back while the engine holds, as SerialPortLink does
    QString runStart;      // a send of this text (upper case) starts a new run log
    QStringList runLog;    // sends since the last run start
    QStringList allSent;   // every send of the transfer
    bool sentPending = false;
    int openPort = 0;      // the port now open, 0 when none
    int sends = 0;
    int rearms = 0;

    PortOpening open(const QString &device) override
    {
        endHold();
        const int n = device.startsWith(QLatin1String("FUZZ")) ? device.mid(4).toInt() : 0;
        openPort = (n >= 1 && n <= 8 && ((portMask >> (n - 1)) & 1)) ? n : 0;
        PortOpening opening;
        opening.opened = openPort != 0;
        opening.accessDenied = denied && openPort == 0;
        return opening;
    }
    void configure() override {}
    void close() override
    {
        endHold();
        openPort = 0;
        sentPending = false;
    }
    void send(const QByteArray &bytes) override
    {
        const QString hex = bytesToHexText(bytes);
        if (hex == runStart)
            runLog.clear();
        runLog.append(hex);
        allSent.append(hex);
        sentPending = true;
        ++sends;
    }
    void armReplyTimeout() override { ++rearms; }
    bool holdReceive(bool hold) override
    {
        if (!holding)
            return false;
        m_held = hold;
        if (hold || m_heldBytes.isEmpty())
            return false;
        const QByteArray bytes = m_heldBytes;
        m_heldBytes.clear();
        emit received(bytes);
        return true;
    }
    QString deviceOf(int n) const override { return QStringLiteral("FUZZ%1").arg(n); }

    // Bytes as the real link hands them on.
    void reply(const QByteArray &bytes)
    {
        if (m_held)
            m_heldBytes.append(bytes);
        else if (!bytes.isEmpty())
            emit received(bytes);
    }
    // The link closes the port after a run of zero bytes.
    void lose()
    {
        openPort = 0;
        emit lost();
    }
    // The reply time-out.
    void timeOut() { emit replyTimedOut(); }
    // The bytes of the last send have left.
    void sentDone()
    {
        sentPending = false;
        emit sent();
    }

private:
    // A hold ends, and what it kept is dropped, when the port opens or closes.
    void endHold()
    {
        m_held = false;
        m_heldBytes.clear();
    }

    bool m_held = false;
    QByteArray m_heldBytes;
};

// A step list made up from the input, with unknown ops and odd texts.
StepList madeUpList(InputReader &in)
{
    StepList steps;
    const int count = in.byte() % 16;
    for (int i = 0; i < count; ++i) {
        ProtocolStep step;
        step.op = in.byte() % 7;
        switch (step.op) {
        case Send:
            step.text = QString::fromLatin1(in.bytes(in.byte() % 8).toHex());
            break;
        case Expect:
            step.text = QString::fromLatin1(in.bytes(in.byte() % 4 + 1).toHex().toUpper());
            break;
        case ReceiveBlock: {
            static const char *const lengths[] = {"21", "1", "3", "0", "-1", "x", "100000"};
            step.text = QString::fromLatin1(lengths[in.byte() % 7]);
            break;
        }
        default:
            break;
        }
        steps.append(step);
    }
    return steps;
}

// The reply a working radio gives at the step: the expected text, or a block with a good
// checksum for a read request (data from the seed), else bytes of the asked length.
QByteArray correctReply(const StepList &steps, int index, uint8_t seed)
{
    if (index < 0 || index >= steps.size())
        return QByteArray();
    const ProtocolStep &step = steps.at(index);
    if (step.op == Expect)
        return QByteArray::fromHex(step.text.toLatin1());
    if (step.op != ReceiveBlock)
        return QByteArray();
    const int length = qBound(0, step.text.toInt(), 64);
    const QString request = index > 0 ? steps.at(index - 1).text : QString();
    if (length != ReadReplyBytes || request.size() < 6)
        return QByteArray(length, char(seed));
    const QByteArray asked = QByteArray::fromHex(request.toLatin1());
    QByteArray reply;
    reply.append('W');
    reply.append(asked.mid(1, 2));
    reply.append(char(0x10));
    int sum = 0;
    for (int i = 0; i < 16; ++i) {
        const char data = char(seed ^ (quint8(asked.at(2)) * 7 + i));
        reply.append(data);
        sum += quint8(data);
    }
    reply.append(char(sum & 0xFF));
    return reply;
}

// Lets queued work and due zero-length timers run until the engine has moved on.
void settle(const FuzzLink &link, const bool &ended)
{
    const int sends = link.sends;
    const int rearms = link.rearms;
    for (int i = 0; i < 50 && !ended && link.sends == sends && link.rearms == rearms; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

void fuzzTransferEngine(const uint8_t *data, size_t size)
{
    InputReader in(data, size);

    // 1. The list, the ports and the walk from the header bytes.
    const uint8_t kind = in.byte() % 4;
    FuzzLink link;
    link.portMask = in.byte();
    const uint8_t portByte = in.byte();
    link.denied = portByte & 0x80;
    link.holding = portByte & 0x40;
    const uint8_t seed = in.byte();
    StepList steps;
    bool reading = false;
    if (kind == 0) {
        steps = readSteps();
        reading = true;
    } else if (kind == 3) {
        steps = madeUpList(in);
        reading = in.byte() & 1;
    } else {
        const ImageList &lines = defaultImageLines();
        steps = writeStepsFor(kind == 1 ? lines.mid(0, 3) : lines);
    }
    if (!steps.isEmpty() && steps.first().op == Send)
        link.runStart = bytesToHexText(hexTextToBytes(steps.first().text));

    // 2. The engine, without pauses, walking fast or paced, and what it reports.
    TransferEngine engine(&link);
    engine.setTimings({0, 0, 0});
    const bool fast = seed & 1;
    engine.setFastMode(fast);
    const bool verbose = qEnvironmentVariableIsSet("KQ83_FUZZ_VERBOSE");
    if (verbose) {
        for (const ProtocolStep &step : std::as_const(steps))
            std::fprintf(stderr, "step %d %s\n", step.op, qPrintable(step.text));
        QObject::connect(&engine, &TransferEngine::traced, [](const TraceEvent &event) {
            std::fprintf(stderr, "trace %s\n", qPrintable(TransferTexts::traceLine(event)));
        });
    }
    engine.setPreferredPort(portByte % 10);
    bool ended = false;
    int endings = 0;
    int finishes = 0;
    TransferResult result;
    QList<QString> blocks;
    QObject::connect(&engine, &TransferEngine::blocksDelivered, [&](TransferKind, const QList<QString> &received) {
        ++finishes;
        blocks = received;
    });
    QObject::connect(&engine, &TransferEngine::finished, [&](const TransferResult &r) {
        ++endings;
        ended = true;
        result = r;
    });
    KQ83_FUZZ_CHECK(engine.start({readOrWrite(reading), steps, {}}), "an idle engine refused a transfer");

    // 3. Feed replies, pieces, time-outs and disconnects until the transfer ends. Once the
    //    input is used up only time-outs come, and they must end it.
    const size_t bound = 4 * size + 4096;
    for (size_t round = 0; !ended; ++round) {
        KQ83_FUZZ_CHECK(round < bound, "the transfer never ended");
        if (link.sentPending && (in.exhausted() || (in.byte() & 3) != 0)) {
            link.sentDone();
            settle(link, ended);
            continue;
        }
        if (in.exhausted()) {
            link.timeOut();
            settle(link, ended);
            continue;
        }
        const QByteArray good = correctReply(steps, engine.stepIndex(), seed);
        switch (in.byte() % 10) {
        case 0: // the right reply at once
            link.reply(good);
            break;
        case 1: { // the right reply in two pieces
            const int at = good.isEmpty() ? 0 : in.byte() % (good.size() + 1);
            link.reply(good.left(at));
            link.reply(good.mid(at));
            break;
        }
        case 2: // the right reply byte by byte
            for (int i = 0; i < good.size() && !ended; ++i)
                link.reply(good.mid(i, 1));
            break;
        case 3: { // the right reply with one byte damaged
            QByteArray bad = good.isEmpty() ? QByteArray(1, '\0') : good;
            const int at = in.byte() % bad.size();
            bad[at] = char(bad.at(at) ^ (in.byte() | 1));
            link.reply(bad);
            break;
        }
        case 4: // the right reply with bytes after it
            link.reply(good + in.bytes(in.byte() % 4 + 1));
            break;
        case 5: // any bytes
            link.reply(in.bytes(in.byte() % 48 + 1));
            break;
        case 6:
            link.timeOut();
            break;
        case 7:
            link.lose();
            break;
        case 8: // the right reply, then the port is lost
            link.reply(good);
            if (!ended)
                link.lose();
            break;
        default: { // rarely the user stops; else a lone zero byte
            if (in.byte() < 8)
                engine.stop();
            else
                link.reply(QByteArray(1, '\0'));
            break;
        }
        }
        settle(link, ended);
    }

    if (verbose)
        std::fprintf(stderr, "engine: list %d, outcome %d, %d blocks, %d sends\n", kind, int(result.outcome),
                     int(blocks.size()), link.sends);

    // 4. One ending, an idle engine, a closed port, blocks only on success.
    KQ83_FUZZ_CHECK(endings == 1, "the transfer ended more than once");
    KQ83_FUZZ_CHECK(!engine.isBusy(), "the engine is not idle after the end");
    KQ83_FUZZ_CHECK(link.openPort == 0, "the port stayed open after the end");
    // A Deliver step of a made-up list hands out the blocks so far; otherwise blocks come only
    // with success.
    bool delivers = false;
    for (const ProtocolStep &step : std::as_const(steps))
        delivers = delivers || step.op == Deliver;
    KQ83_FUZZ_CHECK(delivers || finishes == (result.ok() ? 1 : 0), "blocks handed out without success");
    KQ83_FUZZ_CHECK(!result.ok() || finishes >= 1, "a success handed out no blocks");
    if (!result.ok())
        return;

    // 5. Success: every block of a read answers its request with a good checksum, and a
    //    write sent every frame of the list in order in its last run; after a fallback of
    //    the fast walk, which keeps the frames already acknowledged, the last run sent the
    //    others in order and every frame went out at some time.
    // Steps after the first Finish never run.
    QList<int> receiveSteps;
    QStringList listSends;
    for (int i = 0; i < steps.size() && steps.at(i).op != Finish; ++i) {
        if (steps.at(i).op == ReceiveBlock)
            receiveSteps.append(i);
        if (steps.at(i).op == Send)
            listSends.append(bytesToHexText(hexTextToBytes(steps.at(i).text)));
    }
    KQ83_FUZZ_CHECK(blocks.size() == receiveSteps.size(), "a block is missing or extra");
    for (int b = 0; b < blocks.size(); ++b) {
        const int index = receiveSteps.at(b);
        const int bytes = steps.at(index).text.toInt();
        KQ83_FUZZ_CHECK(blocks.at(b).size() == 2 * bytes, "a block has the wrong length");
        if (bytes == ReadReplyBytes && index > 0)
            KQ83_FUZZ_CHECK(readReplyMatches(steps.at(index - 1).text, blocks.at(b)), "a bad block was accepted");
    }
    if (kind == 1 || kind == 2) {
        QStringList collapsed;
        for (const QString &sent : std::as_const(link.runLog)) {
            if (collapsed.isEmpty() || collapsed.last() != sent)
                collapsed.append(sent);
        }
        if (!result.details.fellBack) {
            KQ83_FUZZ_CHECK(collapsed == listSends, "a write succeeded without sending every frame in order");
        } else {
            int at = 0;
            for (const QString &sent : std::as_const(collapsed)) {
                while (at < listSends.size() && listSends.at(at) != sent)
                    ++at;
                KQ83_FUZZ_CHECK(at < listSends.size(), "a write's last run sent frames out of order");
                ++at;
            }
            for (const QString &frame : std::as_const(listSends))
                KQ83_FUZZ_CHECK(link.allSent.contains(frame), "a write succeeded without sending every frame");
        }
    }
}
