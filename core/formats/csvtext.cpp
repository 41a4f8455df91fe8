/*
 * Splits CSV text into records of cells, tracking the line each record starts on, and builds CSV
 * lines back from fields. parseCsv scans one character at a time. It reads each cell as optional
 * blanks, an optional quoted part, and then unquoted text up to the next comma or line end.
 * csvField quotes exactly the values that this parsing would otherwise trim or split, and csvLine
 * joins them with commas.
 */
#include "formats/csvtext.h"

namespace {
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
} // namespace

QList<CsvRecord> parseCsv(const QString &text)
{
    QList<CsvRecord> records;
    // Skipping U+FEFF keeps it out of the first header name.
    int i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    int line = 1;
    const int size = text.size();

    while (i < size) {
        CsvRecord record;
        record.line = line;
        bool anyQuoted = false;
        bool endOfRecord = false;
        while (!endOfRecord) {
            // One cell: optional blanks, then a quoted or an unquoted field.
            QString cell;
            bool quoted = false;
            int j = i;
            // Blanks before an opening quote are skipped, so ' "a,b"' is still read as a quoted
            // field.
            while (j < size && isBlank(text.at(j)))
                ++j;
            if (j < size && text.at(j) == QLatin1Char('"')) {
                quoted = true;
                anyQuoted = true;
                i = j + 1;
                bool closed = false;
                while (i < size) {
                    const QChar c = text.at(i);
                    if (c == QLatin1Char('"')) {
                        if (i + 1 < size && text.at(i + 1) == QLatin1Char('"')) {
                            cell += c;
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    // Line ends inside quotes belong to the field but still count as lines.
                    if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && !(i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))))
                        ++line;
                    cell += c;
                    ++i;
                }
                // An open quote consumes the rest of the text into this cell, so this record is
                // the last one.
                if (!closed)
                    record.unterminated = true;
            }
            // Unquoted text, or anything left between a closing quote and the next separator.
            QString rest;
            while (i < size) {
                const QChar c = text.at(i);
                if (c == QLatin1Char(',') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                    break;
                rest += c;
                ++i;
            }
            // Text after a closing quote is appended trimmed: '"ab" cd' gives "abcd".
            if (quoted)
                cell += rest.trimmed();
            else
                cell = rest.trimmed();
            record.cells << cell;

            // A comma at the very end still yields a final empty cell on the next pass, so "a,"
            // gives two cells.
            if (i >= size) {
                endOfRecord = true;
            } else if (text.at(i) == QLatin1Char(',')) {
                ++i;
            } else {
                // CR LF, LF or CR ends the record.
                if (text.at(i) == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                ++i;
                ++line;
                endOfRecord = true;
            }
        }
        // A line with nothing or only blanks gives one empty unquoted cell and is dropped, while a
        // line holding just two quote characters is kept because it was quoted. The line counter
        // has already moved past the dropped line.
        const bool blank = !anyQuoted && record.cells.size() == 1 && record.cells.first().isEmpty();
        if (!blank)
            records << record;
    }
    return records;
}

QString csvField(const QString &value)
{
    // Blanks at either end need quotes because parseCsv trims unquoted cells. Example: a"b is
    // written as "a""b".
    const bool needsQuotes = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))
        || (!value.isEmpty() && (isBlank(value.front()) || isBlank(value.back())));
    if (!needsQuotes)
        return value;
    QString escaped = value;
    escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString csvLine(const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields)
        out << csvField(f);
    return out.join(QLatin1Char(','));
}
