#pragma once
// The fuzz drivers: each takes one input, runs a unit of the program on it and aborts
// when the unit breaks one of its promises. libFuzzer calls them, and the ordinary test
// suite replays kept inputs through the very same functions.

#include <cstddef>
#include <cstdint>

// The bytes as an image file: read, decode, rebuild from the default image and from
// itself, save twice (the second save must change nothing), JSON and channel records.
void fuzzImageFile(const uint8_t *data, size_t size);

// The bytes as the settings file: read, write and read back (must keep the settings).
void fuzzSettingsFile(const uint8_t *data, size_t size);

// The bytes as a CSV channel list imported over the default image: channels not imported
// stay as they were, and importing the export of the result changes no imported channel.
void fuzzCsvImport(const uint8_t *data, size_t size);

// The bytes as the YAML form of an image: applied to the default image (an error gives
// nothing) and encoded as a whole image, whose decode must encode to the same bytes.
void fuzzYamlFile(const uint8_t *data, size_t size);

// A read, write or made-up step list run by the transfer engine on a link whose replies,
// their pieces, time-outs and disconnects come from the bytes. Needs a QCoreApplication.
void fuzzTransferEngine(const uint8_t *data, size_t size);
