#pragma once
// Rules for channel frequencies: band test, step grid, offsets and transmit frequency.
// Widget-free, so the channel editor, the CSV import and the command-line tool share them.

#include <QString>

// The two bands a channel frequency must lie in, in whole MHz; upper limits are excluded.
struct BandLimits
{
    int aStart = 0;
    int aEnd = 0;
    int bStart = 0;
    int bEnd = 0;

    // Limits from the texts of the band widgets (an empty or odd text counts as 0).
    static BandLimits fromTexts(const QString &aStart, const QString &aEnd,
                                const QString &bStart, const QString &bEnd);
    // True when the frequency in 10 Hz units lies in band A or band B.
    bool contains(qint64 value) const;
    // The lower edge of band A in 10 Hz units, as 8 digits.
    QString replacementValue() const;
};

// A frequency text as a whole number of 10 Hz units; -1 when it is no number or too large.
qint64 frequencyUnits(const QString &text);

// The value string (8 digits) of a frequency text; the lower edge of band A when out of band.
QString frequencyValue(const QString &text, const BandLimits &bands);

// True when the text is a frequency inside one of the bands.
bool frequencyInBands(const QString &text, const BandLimits &bands);

// The display text of the frequency snapped down to the 5 kHz or 6.25 kHz grid, whichever is higher.
QString snapFrequency(const QString &text, const BandLimits &bands);

// An offset text in MHz rounded to 50 kHz steps, as at most 5 characters ("5.000", "0.550").
QString formatOffset(const QString &text);

// The display text of receive +/- offset (receive taken through the band rule; result not band-checked).
QString computeTransmit(const QString &receiveText, const QString &offsetText, int sign,
                        const BandLimits &bands);

// The offset the channel editor shows for a stored channel, in MHz ("%lf"; the field keeps
// five characters): how far the transmit frequency lies above (direction 2) or below
// (direction 1) the receive frequency, and 0 for direction 0 with equal frequencies.
// Empty when no offset of that direction gives the transmit frequency (it lies on the other
// side, as after an out-of-band replacement, or differs without a direction), or when a
// text is no frequency: an offset shown is never negative.
QString shownOffset(const QString &receiveText, const QString &transmitText, int direction);

// The display text ("ddd.ddddd") of a frequency in 10 Hz units; empty when not positive.
QString frequencyDisplayText(qint64 value);
