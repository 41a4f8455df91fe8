#pragma once
// The readable text of an image: a table of the non-empty channels, then the settings,
// boot message, bands, FM channels and DTMF codes. Settings are named by the window's labels
// and values said in its words, in the installed translation (kq83-cli installs English).

#include "image/fieldvaluestore.h"

#include <QString>

// The whole text, ending with a line end.
QString showText(const FieldValueStore &store);
