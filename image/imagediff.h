#pragma once
// Field-by-field comparison of two decoded images, named as the editors and the JSON name them.

#include "image/fieldvaluestore.h"

#include <QList>
#include <QString>

// One field whose value differs.
struct FieldDifference
{
    QString field;      // "channel 5 rxFrequency", "setting emiLigcomboBox", "fm channel 3", ...
    QString radioValue; // the value in the first store, as shown (or as stored when both show alike)
    QString fileValue;  // the value in the second store
    bool quoted = true; // values are shown in quotes (a whole-channel summary is not)

    // "channel 5 rxFrequency: radio "438.12500", file "438.13500"";
    // "channel 7: radio 145.50000 "CH 007", file empty".
    QString toString() const;
};

// Every field of every region that differs between the two stores, in slot order. A channel
// that is empty in one store and not in the other is one difference ("channel 5"); the fields
// of a channel empty in both are not compared.
QList<FieldDifference> compareStores(const FieldValueStore &radio, const FieldValueStore &file);
