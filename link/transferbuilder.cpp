#include "link/transferbuilder.h"

#include "link/rwfrq.h"

namespace {
// Characters of an image line; a received block carries two more for its checksum.
constexpr int ImageLineLength = 40;
} // namespace

QList<QString> writeFrames(const ImageList &lines)
{
    QList<QString> frames;
    for (const QString &line : lines) {
        const QString frame = appendChecksum(line);
        if (!frame.isEmpty())
            frames << frame;
    }
    return frames;
}

StepList writeStepsFor(const ImageList &lines)
{
    return composeWriteList(writeFrames(lines));
}

StepList readSteps()
{
    return composeReadList();
}

ImageList imageLinesFromBlocks(const QList<QString> &blocks)
{
    ImageList lines;
    for (const QString &block : blocks)
        lines << block.left(ImageLineLength);
    return lines;
}

bool startTransfer(RWfrq &engine, const StepList &steps, TransferKind kind)
{
    if (!engine.setOpList(steps))
        return false;
    const bool claimed = kind == TransferKind::Read    ? engine.requestRead()
                         : kind == TransferKind::Write ? engine.requestWrite()
                                                       : engine.requestCompare();
    if (!claimed)
        return false;
    engine.showProDlg(steps.size() - 1);
    // With no data lines the engine does not start and says so.
    engine.startRWF();
    return true;
}
