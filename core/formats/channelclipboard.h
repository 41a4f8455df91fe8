#pragma once
// Whole channels on the clipboard: as CSV text in the interchange columns of the CSV export
// (header line included), so they paste into a spreadsheet or another radio tool, and as
// this program's own data, which carries every field of each channel for an exact round
// trip. Pasting writes the channels at a given channel and the ones after it, with the
// validation and the report of a CSV import.

#include "formats/channelcsv.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ChannelClipboard {
// The clipboard type of this program's own channel data.
QString mimeType();

// The non-empty channels among `channels` as CSV (header and one line per channel).
QString csvText(const FieldValueStore &store, const QList<int> &channels);

// All twelve value strings (eleven fields, name) of each of the channels, empty ones
// included, in ascending channel order.
QByteArray data(const FieldValueStore &store, const QList<int> &channels);

// What a paste did: the import report (its line numbers are those of the pasted text)
// and how many channels or rows did not fit below channel 128.
struct PasteResult
{
    CsvImportReport report;
    int firstChannel = 0; // where the paste began
    int count = 0;        // channels or data rows taken from the clipboard, those cut off included
    int cutOff = 0;       // of these, the ones that would have gone past channel 128
};

// Pastes CSV text, or tab-separated text as a spreadsheet copies it, at `first` and the
// channels after it, one channel per data row in row order; the Location column is not
// needed and is replaced by the target channel. A text whose first row names no
// Frequency column is read in the columns of the CSV export. Rows are validated against
// the bands as an import does, and a row that cannot be pasted changes nothing.
PasteResult pasteText(const QString &text, FieldValueStore &store, int first, const BandLimits &bands);

// Pastes this program's own data at `first` and the channels after it, exactly as
// copied. A channel whose values are malformed, or whose frequencies lie outside the
// bands, is skipped and reported; ok false when the data is not channel data at all.
PasteResult pasteData(const QByteArray &data, FieldValueStore &store, int first, const BandLimits &bands);
} // namespace ChannelClipboard
