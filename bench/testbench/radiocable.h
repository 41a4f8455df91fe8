#pragma once
// Plugs the simulated radio into a pseudo-terminal: the program's bytes reach the radio, the
// radio's replies reach the program, and the radio can see what the program has read.

#include "testbench/ptyendpoint.h"
#include "testbench/simulatedradio.h"

#include <QPointer>

inline void plugRadioIntoCable(SimulatedRadio &radio, PtyEndpoint &cable)
{
    QObject::connect(&cable, &PtyEndpoint::received, &radio, &SimulatedRadio::feed);
    QObject::connect(&radio, &SimulatedRadio::output, &cable, &PtyEndpoint::write);
    // A cable pulled out (deleted) takes everything: nothing waits for it.
    const QPointer<PtyEndpoint> plugged(&cable);
    radio.setOutputTaken([plugged] { return !plugged || plugged->allTaken(); });
}
