#pragma once
// Helpers shared by the fuzz drivers: scratch files, the default image, and checks
// that abort so the fuzzer (or a replaying test) records the input as a finding.

#include "image/imageline.h"

#include <QString>
#include <cstddef>
#include <cstdint>

// Prints what went wrong and aborts.
[[noreturn]] void fuzzFailure(const char *condition, const char *what, const char *file, int line);

// Aborts with a message when the condition does not hold.
#define KQ83_FUZZ_CHECK(condition, what) \
    ((condition) ? (void)0 : fuzzFailure(#condition, what, __FILE__, __LINE__))

// Writes the bytes to this process's scratch file for the tag and returns its name.
QString writeScratchFile(const char *tag, const uint8_t *data, size_t size);

// The lines of the default image shipped with the program, read once.
const ImageList &defaultImageLines();

// True when every line is exactly 40 hex digits.
bool allWellFormed(const ImageList &lines);
