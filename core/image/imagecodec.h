#pragma once
// Decoding an image list into the field store and rebuilding an image from a template.

#include "image/fieldvaluestore.h"
#include "image/imageline.h"

// Empties the store, then extracts every mapped field of every line into its slot.
void decodeImage(const ImageList &lines, FieldValueStore &store);

// A copy of the template lines with every mapped field written from the store.
// Template lines that are not exactly 40 hex digits are dropped.
ImageList rebuildImage(const ImageList &templateLines, const FieldValueStore &store);
