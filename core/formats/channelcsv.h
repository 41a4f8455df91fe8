#pragma once
// Channel lists as CSV in the column layout radio programming tools exchange:
// export of the non-empty channels, and import with a report of every change and skipped row.

#include "image/frequencyrules.h"
#include "formats/imagefile.h"
#include "image/fieldvaluestore.h"

#include <QList>
#include <QString>
#include <QStringList>

// The header line's columns, in export order.
QStringList channelCsvColumns();

// An exported channel list.
struct CsvExportResult
{
    QString text;         // header and one line per non-empty channel, CR LF line ends
    int channelCount = 0; // channels written
};

// The non-empty channels of the store as CSV.
CsvExportResult exportChannels(const FieldValueStore &store);

// Writes the channel list to a file (UTF-8, safe save); channelCount tells how many were written.
FileWriteResult exportChannelsToFile(const QString &fileName, const FieldValueStore &store,
                                     int *channelCount = nullptr);

// One entry of an import report.
struct CsvIssue
{
    int line = 0;         // line of the CSV file the entry is about
    int channel = 0;      // channel number concerned, 0 when none is known
    bool skipped = false; // true: the row was not imported; false: imported with a change
    QString text;         // what was changed, or why the row was skipped

    // "line 7: row skipped: ..." or "line 4: channel 5: ...".
    QString toString() const;
};

// What an import did.
struct CsvImportReport
{
    bool ok = false;         // false: the text is no channel list and nothing changed
    QString error;           // why it is no channel list ("line 1: ...")
    QString readError;       // the system's reason when the file could not be read, else empty
    QList<int> imported;     // channel numbers written, in row order (a repeated number once)
    QList<CsvIssue> issues;  // changes and skipped rows, in line order
    int rowCount = 0;        // data rows read

    // Number of rows that were skipped.
    int skippedCount() const;
    // True when nothing was skipped and the text was a channel list.
    bool complete() const { return ok && skippedCount() == 0; }
    // "12 channels imported, 1 row skipped, 2 changes reported".
    QString summary() const;
    // The error or every issue as text, then the summary.
    QStringList lines() const;
};

// Imports the rows of a CSV text into the store: each row's channel is written at its
// Location, other channels stay as they are, and a row that cannot be imported changes
// nothing. Frequencies are checked against the bands. Changes nothing when the text is
// no channel list.
CsvImportReport importChannels(const QString &csv, FieldValueStore &store, const BandLimits &bands);

// Reads the file (UTF-8) and imports it; a file that cannot be read gives a report with ok false.
CsvImportReport importChannelsFromFile(const QString &fileName, FieldValueStore &store,
                                       const BandLimits &bands);
