// libFuzzer entry of one fuzz driver, chosen at build time through KQ83_FUZZ_DRIVER.

#include "testbench/fuzzdrivers.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Timers and queued signals of the transfer engine need an application object.
    static int argc = 1;
    static char name[] = "kq83-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    KQ83_FUZZ_DRIVER(data, size);
    return 0;
}
