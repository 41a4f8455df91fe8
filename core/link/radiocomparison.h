#pragma once
// The one comparison of a radio's memory with an image: the window's Compare with Radio and
// kq83-cli verify both use it.

#include "image/imagediff.h"
#include "image/imageline.h"

#include <QList>
#include <QString>

// Every field in which the radio's image lines (read blocks cut to 40 characters) differ from
// the image a write would send (rebuilt from the template), named as kq83-cli verify names it.
QList<FieldDifference> compareRadioWithImage(const ImageList &radioLines, const ImageList &expectedLines);

// Where a difference lies: "Channel 5", "VHF Light", "FM channel 3", "Band A".
QString differencePlace(const FieldDifference &difference);

// The field within that place: "RX Freq", "start"; empty for a whole channel or a setting.
QString differenceField(const FieldDifference &difference);
