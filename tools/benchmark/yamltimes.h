#pragma once
// kq83-benchmark --yaml: how long decode and encode of the YAML form take.

#include "image/imageline.h"

// Times decode and encode on the image and on the image with all 128 channels in use; prints
// the median of many runs against the goal (50 ms each). 0 when every goal is met.
int benchmarkYaml(const ImageList &image);
