#pragma once
// Image lines: one 16-byte block of radio memory as 40 hex characters
// (command, address high, address low, length, 16 data bytes).

#include <QList>
#include <QString>

// The ordered list of image lines the program works on.
using ImageList = QList<QString>;

// One image line cut into its parts.
struct ParsedLine
{
    int high = 0;          // address high byte
    int low = 0;           // address low byte
    bool addressOk = false; // false when characters 2-5 are not four hex digits
    QString data;          // characters 8-39 (shorter when the line is shorter)

    // The 16-bit block address.
    int address() const { return high * 256 + low; }
};

// Splits a line into address and data text.
ParsedLine parseImageLine(const QString &line);

// The 8-character read request line: "52" for R (any case) else "57", address, "10" in lower-case hex.
QString makeReadRequest(QChar letter, int high, int low);

// A text line read from a file as an image line: a longer line whose first 40 characters are
// hex digits (a trailing blank, or the two checksum digits a radio read appends) is those 40
// characters; every other line is returned as it stands.
QString imageLineOf(const QString &text);

// True when the line is exactly 40 hex digits.
bool isWellFormedImageLine(const QString &line);
