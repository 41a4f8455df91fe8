/*
 * Builds the plan of one soak transfer from the soak's seed and the transfer's index: read or
 * write, the image seed, wire pacing, whether an older output file exists, and zero to two faults
 * of different kinds, each with its frames and sizes drawn from the same random stream. Because
 * every value comes from that stream in a fixed order, the parent and each child rebuild the same
 * plan from the same seed and index. describe() turns a plan into the short text used in the log
 * and by --list.
 */
#include "soakplan.h"

#include "image/memorymap.h"

#include <algorithm>
#include <random>

namespace {

enum class Fault { Silence, WrongReplies, SplitReplies, CorruptBlocks, ZeroRun, Unplug, Slow, ExtraBytes, WrongId };

// A whole number from lo to hi, both included.
int pick(std::mt19937_64 &rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Upper-case hex with no separators, so bytes 0x0a and 0xff give "0AFF".
QString hexBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace

QString SoakPlan::describe() const
{
    // Gives, for example, "read: no fault (wire pacing)" or "write: replies 40 ms late, silent
    // after frame 12".
    QString text = write ? QStringLiteral("write: ") : QStringLiteral("read: ");
    text += faults.isEmpty() ? QStringLiteral("no fault") : faults.join(QStringLiteral(", "));
    if (radio.wirePacing)
        text += QStringLiteral(" (wire pacing)");
    if (fast)
        text += QStringLiteral(" (fast walk)");
    return text;
}

SoakPlan planTransfer(quint64 seed, int index, int readFrames, int writeFrames)
{
    // Seed and index are mixed into one start value, so each transfer has its own stream and the
    // same pair always yields the same plan.
    std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ULL + quint64(index) * 0xBF58476D1CE4E5B9ULL + 1);
    SoakPlan plan;
    plan.index = index;
    // The read or write choice comes from the index, not from the stream, so even indexes read and
    // odd ones write whatever the seed.
    plan.write = index % 2 == 1;
    // The order of the draws below is part of the plan: adding, removing or reordering one changes
    // every later value for a given seed.
    plan.imageSeed = rng();
    plan.radio.wirePacing = pick(rng, 0, 1) == 1;
    // For a write the && stops before pick(), so a write uses one draw fewer here than a read.
    plan.outputExists = !plan.write && pick(rng, 0, 1) == 1;
    const int frames = plan.write ? writeFrames : readFrames;

    // 1. How many faults: a quarter of the transfers none, half one, a quarter two.
    const int roll = pick(rng, 0, 3);
    // Worked example: a roll of 0 gives 0 faults, 1 or 2 give 1, and 3 gives 2.
    const int count = roll == 0 ? 0 : (roll == 3 ? 2 : 1);
    QList<Fault> kinds = {Fault::Silence, Fault::WrongReplies, Fault::SplitReplies, Fault::ZeroRun,
                          Fault::Unplug, Fault::Slow, Fault::ExtraBytes, Fault::WrongId};
    if (!plan.write)
        kinds.append(Fault::CorruptBlocks); // only read replies carry a checksum to break
    // The faults are the first `count` entries of the shuffled list, so two faults in one transfer
    // are always of different kinds.
    std::shuffle(kinds.begin(), kinds.end(), rng);

    // 2. Each fault with its own frame numbers and sizes.
    SimRadioOptions &radio = plan.radio;
    for (int i = 0; i < count; ++i) {
        switch (kinds.at(i)) {
        case Fault::Silence:
            // Ranges from 0 to frames − 1, so the radio always receives at least one frame before
            // it falls silent.
            radio.silentAfter = pick(rng, 0, frames - 1);
            plan.faults << QStringLiteral("silent after frame %1").arg(radio.silentAfter);
            break;
        case Fault::WrongReplies:
            radio.nakCount = pick(rng, 1, 4);
            radio.nakFrom = pick(rng, 1, frames);
            plan.faults << QStringLiteral("%1 wrong replies from frame %2").arg(radio.nakCount).arg(radio.nakFrom);
            break;
        case Fault::SplitReplies:
            radio.splitAt = pick(rng, 1, 20);
            radio.splitDelayMs = pick(rng, 0, 150);
            plan.faults << QStringLiteral("replies split after %1 bytes, %2 ms gap").arg(radio.splitAt).arg(radio.splitDelayMs);
            break;
        case Fault::CorruptBlocks: {
            const QVector<BlockAddress> &blocks = readBlockList();
            const BlockAddress block = blocks.at(pick(rng, 0, blocks.size() - 1));
            // A block's high and low bytes form a 16-bit address, so high 0x12 and low 0x30 give
            // 0x1230, printed as "1230".
            radio.corruptAddress = block.high * 256 + block.low;
            radio.corruptTimes = pick(rng, 1, 4);
            plan.faults << QStringLiteral("block %1 corrupted %2 times")
                               .arg(radio.corruptAddress, 4, 16, QLatin1Char('0')).arg(radio.corruptTimes);
            break;
        }
        case Fault::ZeroRun:
            radio.zeroRun = pick(rng, 3, 12);
            radio.zeroAt = pick(rng, 1, frames);
            radio.zeroGapMs = pick(rng, 5, 60);
            plan.faults << QStringLiteral("%1 zero bytes at frame %2").arg(radio.zeroRun).arg(radio.zeroAt);
            break;
        case Fault::Unplug:
            plan.unplugAtFrame = pick(rng, 1, frames);
            plan.unplugDelayMs = pick(rng, 0, 60);
            plan.faults << QStringLiteral("unplugged at frame %1").arg(plan.unplugAtFrame);
            break;
        case Fault::Slow:
            radio.slowMs = pick(rng, 20, 200);
            plan.faults << QStringLiteral("replies %1 ms late").arg(radio.slowMs);
            break;
        case Fault::ExtraBytes: {
            QByteArray extra;
            // One to three bytes, each any value from 0 to 255.
            for (int n = pick(rng, 1, 3); n > 0; --n)
                extra.append(char(pick(rng, 0, 255)));
            radio.extraBytes = extra;
            radio.extraAt = pick(rng, 1, frames);
            plan.faults << QStringLiteral("bytes %1 after the reply to frame %2").arg(hexBytes(extra)).arg(radio.extraAt);
            break;
        }
        case Fault::WrongId: {
            QByteArray id = radio.identification;
            const int at = pick(rng, 0, id.size() - 1);
            // XOR with a value from 1 to 255 always changes the chosen byte, so the radio never
            // identifies with its real identification.
            id[at] = char(id.at(at) ^ pick(rng, 1, 255));
            radio.identification = id;
            plan.faults << QStringLiteral("identifies as %1").arg(hexBytes(id));
            break;
        }
        }
    }
    return plan;
}
