#pragma once
// Comma-separated text: splitting into records with their line numbers, and writing fields.

#include <QList>
#include <QString>
#include <QStringList>

// One record of a CSV text.
struct CsvRecord
{
    int line = 0;              // line number (1-based) where the record starts
    QStringList cells;         // unquoted cells trimmed, quoted cells exactly as quoted
    bool unterminated = false; // a quoted field was still open at the end of the text
};

// Splits a CSV text (LF, CR LF or CR line ends; fields in double quotes may hold commas,
// line ends and doubled quotes) into records. Blank lines give no record; a leading
// byte-order mark is ignored.
QList<CsvRecord> parseCsv(const QString &text);

// A field as written in a CSV line: quoted when it holds a comma, a quote, a line end
// or leading or trailing blanks.
QString csvField(const QString &value);

// The fields joined by commas (no line end).
QString csvLine(const QStringList &fields);
