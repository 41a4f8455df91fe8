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

// Where a difference lies: "channel 5", "setting", "fm", "dtmf", "band", "bootMessage", "field".
QString differencePlace(const FieldDifference &difference);

// The field within that place: "rxFrequency", "emiLigcomboBox", "channel 4"; empty for a whole channel.
QString differenceField(const FieldDifference &difference);
