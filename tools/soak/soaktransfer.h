#pragma once
// One transfer of the fault soak, run in this process: the simulated radio on a
// pseudo-terminal, the transfer engine on the real serial link, and the check that the
// transfer either succeeded with exactly the expected data or failed changing nothing.

#include "image/imageline.h"
#include "link/transferoutcome.h"
#include "soakplan.h"

#include <QString>

// How one transfer ended and whether anything was lost.
struct SoakOutcome
{
    bool setupFailed = false; // the pseudo-terminal or a file could not be set up
    bool stuck = false;       // the transfer never ended
    TransferOutcome outcome = TransferOutcome::Success;
    bool lost = false;        // success with wrong data, or a failure that changed something
    QString detail;           // what was lost or what failed, for the log
};

// Runs the planned transfer with its files in the folder `dir` (which must exist); with
// trace on, the engine's protocol trace goes to standard error with times.
SoakOutcome runSoakTransfer(const SoakPlan &plan, const ImageList &templ, const QString &dir, bool trace = false);

// The frames a read and a write of the template send (handshake, data, end).
int readFrameCount();
int writeFrameCount(const ImageList &templ);
