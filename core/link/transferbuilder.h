#pragma once
// Building a radio transfer, the one way every program does it: the write list from image
// lines, the read list, and the image lines from the blocks a read received.

#include "image/imageline.h"
#include "link/protocolsteps.h"
#include "link/transferrequest.h"

// The frames a write sends: every well-formed image line with its checksum appended, in
// order. A line that cannot carry a checksum is never sent.
QList<QString> writeFrames(const ImageList &lines);

// The step list of a radio write of these image lines.
StepList writeStepsFor(const ImageList &lines);

// The step list of a radio read (every block of the read block list).
StepList readSteps();

// The image lines of the blocks a read received: each block without its checksum byte.
ImageList imageLinesFromBlocks(const QList<QString> &blocks);

// The kind of a read (true) or a write (false).
inline TransferKind readOrWrite(bool reading)
{
    return reading ? TransferKind::Read : TransferKind::Write;
}
