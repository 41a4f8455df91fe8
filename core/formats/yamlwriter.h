#pragma once
// The YAML form of a saved image: bands, the channels in use, the function settings, the boot
// message, the DTMF codes, the FM radio and the pass-through block, each section headed by a
// comment. Every value in the window's English words where it has a normal form that gives the
// stored value back, else in the raw form, so reading the text rebuilds the same bytes.

#include "image/fieldvaluestore.h"

#include <QByteArray>

// The store must hold a saved image (decoded from the lines a save writes).
QByteArray imageToYaml(const FieldValueStore &saved);
