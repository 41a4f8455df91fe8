#pragma once
// Field-by-field comparison of two decoded images, in the window's words: fields are named
// by their labels ("Channel 5 RX Freq", "VHF Light") and values said as the editors show
// them ("Purple", "Middle", "446.00625"), in the installed translation.

#include "image/fieldvaluestore.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// One field whose value differs.
struct FieldDifference
{
    Q_DECLARE_TR_FUNCTIONS(FieldDifference)

public:
    QString place;      // the channel, setting or other field: "Channel 5", "VHF Light", "FM channel 3"
    QString field;      // the field of a channel or the edge of a band ("RX Freq", "start"); often empty
    QString radioValue; // the value in the first store, as shown (or as stored when both show alike)
    QString fileValue;  // the value in the second store
    bool quoted = false; // typed texts (names, the boot message, codes) and stored values go in quotes

    // The place and the field: "Channel 5 RX Freq", "VHF Light".
    QString name() const;
    // "VHF Light: radio Purple, file Orange"; "Channel 5 Channel Name: radio "A B", file "AB"".
    QString toString() const;
};

// Every field of every region that differs between the two stores, in slot order. A channel
// that is empty in one store and not in the other is one difference ("Channel 5"); the fields
// of a channel empty in both are not compared.
QList<FieldDifference> compareStores(const FieldValueStore &radio, const FieldValueStore &file);
