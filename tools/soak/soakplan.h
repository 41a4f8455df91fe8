#pragma once
// What one transfer of the fault soak does: read or write, and the faults the simulated
// radio and the cable show, drawn from the soak's seed so any transfer can be repeated.

#include "testbench/simulatedradio.h"

#include <QString>
#include <QStringList>

struct SoakPlan
{
    int index = 0;           // position in the soak, from 0
    bool write = false;      // even transfers read, odd ones write
    SimRadioOptions radio;   // the simulated radio's faults and pacing
    int unplugAtFrame = -1;  // the cable is pulled when the radio gets this frame (-1: never)
    int unplugDelayMs = 0;   // ... this long after the frame arrived
    bool outputExists = false; // read: an older output file is there before the transfer
    quint64 imageSeed = 0;   // content of the radio's memory and the file written
    QStringList faults;      // the faults as short texts, for the log
    bool fast = false;       // the engine's fast walk (kq83-soak --fast), not drawn from the seed

    // "read: split 5/40 ms, silent after frame 57" or "write: no fault".
    QString describe() const;
};

// The plan of transfer `index` of the soak with this seed. Frame numbers are drawn within
// the frames a read or write of this template sends.
SoakPlan planTransfer(quint64 seed, int index, int readFrames, int writeFrames);
