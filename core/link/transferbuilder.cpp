#include "link/transferbuilder.h"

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
