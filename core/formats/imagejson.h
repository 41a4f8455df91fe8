#pragma once
// The decoded content of an image as JSON: non-empty channels, function settings,
// boot message, band limits, FM channels and DTMF codes, with values as the editors show them
// and the window's English words for the options (whatever the interface language). Settings
// are keyed by the settings table's stable keys.

#include "image/fieldvaluestore.h"

#include <QByteArray>

// The JSON document (UTF-8, keys in a fixed order, ending with a line end).
QByteArray imageToJson(const FieldValueStore &store);
