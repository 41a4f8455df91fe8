#pragma once
// One memory channel as a plain record of the values the channel editor shows: the one
// conversion between a channel's slots and its values, used by the channel editor, the
// show command, JSON, CSV and the save path.

#include "image/frequencyrules.h"
#include "image/charactersets.h"
#include "image/fieldvaluestore.h"

#include <QString>

struct ChannelRecord
{
    int number = 0;            // channel number 1..128
    QString name;              // up to 7 characters of the name set
    QString rxFrequency;       // display text "ddd.ddddd"; empty for an empty channel
    QString txFrequency;       // display text "ddd.ddddd"
    QString rxTone = QStringLiteral("OFF"); // a text of the tone list
    QString txTone = QStringLiteral("OFF"); // a text of the tone list
    int offsetDirection = 0;   // 0 none, 1 minus, 2 plus, 3 separate transmit frequency
    int pttIdMode = 0;         // field 1004: 0 off, 1 before, 2 end, 3 before and after transmit;
                               // below 0 (an editor showing no option) the stored value stays
    bool busyLockout = false;
    bool dtmfSignalling = false;
    int power = 2;             // 0 low, 1 medium, 2 high (the stored number); below 0 as pttIdMode
    bool narrow = false;
    bool scan = false;

    // True when the channel has no receive frequency (the editor shows an empty row).
    bool isEmpty() const { return rxFrequency.isEmpty(); }

    // The channel as the editor shows it; tones outside the tone list read "OFF".
    static ChannelRecord fromStore(const FieldValueStore &store, int number);

    // A channel the editor creates on an empty row: band A lower edge, no offset,
    // tones off, high power, wide, not scanned, PTT-ID off, name "CH nnn".
    static ChannelRecord newChannel(int number, const BandLimits &bands);

    // Writes all eleven fields and the name as the editor stores them (frequencies
    // through the band rule, tones via their value strings, the name via its codes).
    void toStore(FieldValueStore &store, const BandLimits &bands) const;
    // Writes the eleven fields as the channel editor stores a change. What the editor shows
    // unchanged stays as stored: a frequency text that still reads as the stored value (so an
    // out-of-band frequency survives edits of other fields), an empty tone text (no tone of
    // the list shown) and an option number below 0.
    void fieldsToStore(FieldValueStore &store, const BandLimits &bands) const;
    // Writes the name alone (the editor stores each change of the name).
    void nameToStore(FieldValueStore &store) const;

    // The text of the tone list that stores exactly this tone value ("FFFF" is "OFF");
    // empty when no text does, so the editor shows no tone and keeps the value.
    static QString exactToneText(const QString &value);

private:
    // The eleven fields; keepUnchanged as fieldsToStore does.
    void writeFields(FieldValueStore &store, const BandLimits &bands, bool keepUnchanged) const;
};

// Writes the values of an empty channel into the channel's eleven fields and its name.
void clearChannel(FieldValueStore &store, int number);

// The band limits held in the store's boot and band fields (missing limits count as 0).
BandLimits bandLimitsOf(const FieldValueStore &store);

// True when the text consists only of characters a channel name may hold.
bool isValidChannelName(const QString &name);
