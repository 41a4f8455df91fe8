#pragma once
// The verbs that talk to a radio: read, write, verify.

#include "cliargs.h"

// read --port PORT -o FILE: reads the radio and saves the image as the main window's Save As does.
int runRead(const CliArgs &args);

// write --port PORT FILE: writes the image file to the radio as the main window's Open then Write does.
int runWrite(const CliArgs &args);

// verify --port PORT FILE: reads the radio and compares every field with what writing FILE puts there.
int runVerify(const CliArgs &args);
