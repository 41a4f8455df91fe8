#pragma once
// print FILE -o PDF [--chinese]: the report of an image file (channels in use, function
// settings, DTMF codes, FM radio) as an A4 PDF, as the program's Export PDF makes it.

#include "cliargs.h"

// True when the command line asks for print, which needs the GUI application (fonts) on
// the offscreen platform; called before the application object exists.
bool isPrintCommand(int argc, char *argv[]);

int runPrint(const CliArgs &args);
