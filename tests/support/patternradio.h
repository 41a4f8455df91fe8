#pragma once
// A simulated radio holding the pattern image, for the engine tests that read it back.

#include "image/memorymap.h"
#include "steplisttestsupport.h"
#include "testbench/simlink.h"
#include "testbench/simulatedradio.h"

#include <QList>

// A simulated radio whose every block says its own address, plugged into port n of the
// link; `radios` owns it.
inline SimulatedRadio *plugPatternRadio(QList<SimulatedRadio *> &radios, SimLink *link, int n,
                                        const SimRadioOptions &options = SimRadioOptions())
{
    auto *radio = new SimulatedRadio(options);
    ImageList lines;
    for (const BlockAddress &a : readBlockList())
        lines.append(patternLine(a.high * 256 + a.low));
    radio->loadImage(lines);
    radios.append(radio);
    link->addPort(n, radio);
    return radio;
}
