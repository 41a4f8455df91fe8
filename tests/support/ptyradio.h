#pragma once
// A simulated radio on a pseudo-terminal that the program's port list points at, holding
// the fixture image: what the window's transfer tests plug in instead of a real radio.

#include "formats/imagefile.h"
#include "testbench/ptyendpoint.h"
#include "testbench/radiocable.h"
#include "testbench/simulatedradio.h"

#include <QtGlobal>

// The image the radio holds at the start.
inline ImageList fixtureImage()
{
    ImageList lines;
    readImageSection(QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini"), lines);
    return lines;
}

struct PtyRadio
{
    PtyEndpoint pty;
    SimulatedRadio radio;
    explicit PtyRadio(const SimRadioOptions &options = SimRadioOptions())
        : radio(options)
    {
        QString error;
        if (!pty.open(&error))
            qFatal("no pseudo-terminal: %s", qPrintable(error));
        plugRadioIntoCable(radio, pty);
        radio.loadImage(fixtureImage());
        qputenv("KQ83_PORTS", pty.slavePath().toLocal8Bit());
    }
};
