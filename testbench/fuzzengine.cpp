#include "testbench/fuzzdrivers.h"
#include "testbench/fuzzsupport.h"

#include "link/protocolsteps.h"
#include "link/rwfrq.h"
#include "link/transferbuilder.h"
#include "link/seriallink.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>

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

// A link whose ports, replies, time-outs and send confirmations the driver decides.
class FuzzLink : public SerialLink
{
public:
    uint8_t portMask = 1;  // ports 1-8 that open
    bool denied = false;   // a closed port reports a permission problem
    bool holding = false;  // keeps bytes back while the engine holds, as MyComp does
    QString runStart;      // a send of this text starts a new run log
    QStringList runLog;    // sends since the last run start
    bool sentPending = false;
    int open = 0;
    int sends = 0;
    int rearms = 0;

    bool comp_open(int n) override
    {
        endHold();
        open = (n >= 1 && n <= 8 && ((portMask >> (n - 1)) & 1)) ? n : 0;
        return open != 0;
    }
    void comp_config() override {}
    void comp_close() override
    {
        endHold();
        open = 0;
        sentPending = false;
    }
    void comp_send(const QString &hex) override
    {
        if (hex == runStart)
            runLog.clear();
        runLog.append(hex);
        sentPending = true;
        ++sends;
    }
    bool holdReceive(bool hold) override
    {
        if (!holding)
            return false;
        m_held = hold;
        if (hold || m_heldBytes.isEmpty())
            return false;
        const QByteArray bytes = m_heldBytes;
        m_heldBytes.clear();
        emit sigRdData(QString::fromLatin1(bytes.toHex().toUpper()));
        return true;
    }
    bool accessDenied() const override { return denied && open == 0; }
    QString portName(int n) const override { return QStringLiteral("FUZZ%1").arg(n); }
    void init_Cnt_T() override { ++rearms; }

    // Bytes as the real link hands them on: upper-case hex text.
    void reply(const QByteArray &bytes)
    {
        if (m_held)
            m_heldBytes.append(bytes);
        else if (!bytes.isEmpty())
            emit sigRdData(QString::fromLatin1(bytes.toHex().toUpper()));
    }
    // Any text at all.
    void text(const QString &text) { emit sigRdData(text); }
    // The reply time-out.
    void timeOut() { emit sigComTimeOut(); }
    // The bytes of the last send have left.
    void sentDone()
    {
        sentPending = false;
        emit sigSent();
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

    // 1. The list, the ports and the language from the header bytes.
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
        link.runStart = steps.first().text;

    // 2. The engine, without pauses, and what it reports.
    RWfrq engine(&link);
    engine.setSendPauseMs(0);
    const bool verbose = qEnvironmentVariableIsSet("KQ83_FUZZ_VERBOSE");
    if (verbose) {
        for (const ProtocolStep &step : qAsConst(steps))
            std::fprintf(stderr, "step %d %s\n", step.op, qPrintable(step.text));
        QObject::connect(&engine, &RWfrq::sigTextMsg, [](char tag, const QString &text) {
            std::fprintf(stderr, "trace %c %s\n", tag, qPrintable(text));
        });
    }
    engine.setLanguage(seed & 1 ? 'e' : 'c');
    engine.slotSetCompNum(portByte % 10);
    bool ended = false;
    int endings = 0;
    int finishes = 0;
    TransferResult result;
    QList<QString> blocks;
    QObject::connect(&engine, &RWfrq::sigFinishRWF, [&](QList<QString> &received) {
        ++finishes;
        blocks = received;
    });
    QObject::connect(&engine, &RWfrq::sigTransferEnded, [&](const TransferResult &r) {
        ++endings;
        ended = true;
        result = r;
    });
    KQ83_FUZZ_CHECK(startTransfer(engine, steps, readOrWrite(reading)), "an idle engine refused a transfer");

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
            link.text(QStringLiteral("comp disconnect"));
            break;
        case 8: // text that is no hex at all
            link.text(QString::fromLatin1(in.bytes(in.byte() % 16)));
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
    KQ83_FUZZ_CHECK(engine.rwMode() == 0, "the engine is not idle after the end");
    KQ83_FUZZ_CHECK(link.open == 0, "the port stayed open after the end");
    KQ83_FUZZ_CHECK(finishes == (result.ok() ? 1 : 0), "blocks handed out without success");
    if (!result.ok())
        return;

    // 5. Success: every block of a read answers its request with a good checksum, and a
    //    write sent every frame of the list in order in its last run.
    // Steps after the first Finish never run.
    QList<int> receiveSteps;
    QStringList listSends;
    for (int i = 0; i < steps.size() && steps.at(i).op != Finish; ++i) {
        if (steps.at(i).op == ReceiveBlock)
            receiveSteps.append(i);
        if (steps.at(i).op == Send)
            listSends.append(steps.at(i).text);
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
        for (const QString &sent : qAsConst(link.runLog)) {
            if (collapsed.isEmpty() || collapsed.last() != sent)
                collapsed.append(sent);
        }
        KQ83_FUZZ_CHECK(collapsed == listSends, "a write succeeded without sending every frame in order");
    }
}
