#pragma once
// Preparing the field store for a save or a radio write the way the tabs' encoders
// do, so every program that saves or writes produces the same image.

#include "image/fieldvaluestore.h"
#include "image/imageline.h"

// Runs every region through the values its editor shows and back: empty channels get the
// empty-channel values, settings their selected index, boot message, band limits, DTMF codes
// and FM channels their encoded texts (within the editors' length limits), and FM slots 26
// and 27 "0000". Channels with a frequency and the pass-through block stay as they are.
void normaliseForSave(FieldValueStore &store);

// The lines a save or radio write produces from a loaded image: decode, normalise, rebuild
// from the template. Empty when the template holds no lines.
ImageList imageForSave(const ImageList &loaded, const ImageList &templateLines);

// The lines a save or radio write produces from a store (normalised on a copy).
ImageList imageForSave(const FieldValueStore &store, const ImageList &templateLines);
