#pragma once
// The verbs of the YAML form: decode, encode, apply, diff, schema; and the changes file that
// write --apply puts into the image before it is sent.

#include "cliargs.h"

#include "image/imageline.h"

// decode IMAGE [-o FILE.yaml]: the image as a save writes it, in YAML (standard output without -o).
int runDecode(const CliArgs &args);

// encode FILE.yaml -o IMAGE: the image file the YAML describes.
int runEncode(const CliArgs &args);

// apply IMAGE CHANGES.yaml -o OUT: the image with the changes the YAML names.
int runApply(const CliArgs &args);

// diff A B: one line per field in which A and B (each an image or YAML file) differ; exit 1 then.
int runDiff(const CliArgs &args);

// schema [-o FILE]: the JSON Schema of the YAML form.
int runSchema(const CliArgs &args);

// The lines to send with the changes of the YAML file applied to the loaded image; false after
// printing why (nothing is sent then).
bool applyChangesFile(const QString &changesFile, const ImageList &loaded, const ImageList &templateLines,
                      ImageList &lines);
