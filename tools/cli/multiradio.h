#pragma once
// Several radios at once: one transfer (engine and serial link) per --port, all running in
// parallel, one progress line per radio on a terminal, and a summary that names each failure.

#include "cliargs.h"
#include "image/imageline.h"

// read with several ports: each radio's image is saved to the output name with {port} replaced.
int readRadios(const CliArgs &args, const ImageList &templateLines);

// write with several ports: the same lines go to every radio.
int writeRadios(const CliArgs &args, const ImageList &lines);

// verify with several ports: every radio is compared with the lines; differences are printed
// on standard output, each line led by the radio's device.
int verifyRadios(const CliArgs &args, const ImageList &lines);

// The text that replaces {port} for a device: its path without /dev/, with / \ : turned into -
// ("/dev/ttyUSB0" -> "ttyUSB0", "/dev/pts/3" -> "pts-3", "COM3" -> "COM3").
QString portFileTag(const QString &device);
