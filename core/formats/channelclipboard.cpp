/*
 * Moves selected channels between a FieldValueStore and the clipboard in two forms. csvText runs
 * the CSV export on a copy with all other channels cleared. data writes a header line, then one
 * line of twelve raw value strings per channel. pasteText parses CSV or tab-separated text, fills
 * a Location column with consecutive target channels, rebuilds one CSV line per row and passes the
 * text to importChannels, then maps the report's line numbers back to the pasted text. pasteData
 * checks the header and writes each well-formed, in-band row straight into the store.
 */
#include "formats/channelclipboard.h"

#include "formats/csvtext.h"
#include "image/channelorder.h"
#include "image/channelrecord.h"
#include "image/fieldcodec.h"

#include <QRegularExpression>

namespace ChannelClipboard {
namespace {
const QByteArray kDataHeader = QByteArrayLiteral("KQ83 channels 1");
constexpr int kValuesPerChannel = Slots::ChannelFields + 1;
// Length of each value string: the eleven fields in slot order, then the name.
const int kValueLengths[kValuesPerChannel] = {8, 8, 4, 4, 2, 2, 2, 2, 2, 2, 2, 14};

// A row of empty cells is blank only if its quote closed; an unterminated row is kept so it can be
// reported.
bool isBlank(const CsvRecord &row)
{
    for (const QString &cell : row.cells) {
        if (!cell.isEmpty())
            return false;
    }
    return !row.unterminated;
}

// Splits tab-separated text into rows of cells; a cell in double quotes may hold tabs,
// line ends and doubled quotes, as spreadsheets write them. Blank rows are dropped.
QList<CsvRecord> parseTabSeparated(const QString &text)
{
    QList<CsvRecord> rows;
    CsvRecord row;
    row.line = 1;
    QString cell;
    bool inQuotes = false;
    bool wasQuoted = false;
    int line = 1;
    // Past the end it yields a null QChar, so looking ahead from the last character is harmless.
    const auto next = [&](int i) { return i + 1 < text.size() ? text.at(i + 1) : QChar(); };
    const auto endCell = [&] {
        // Unquoted cells are trimmed; quoted ones keep their blanks.
        row.cells.append(wasQuoted ? cell : cell.trimmed());
        cell.clear();
        wasQuoted = false;
    };
    const auto endRow = [&] {
        endCell();
        if (!isBlank(row))
            rows.append(row);
        row = CsvRecord();
        // line is already past the line end, so the new row records the line it starts on, even
        // after line ends inside quotes.
        row.line = line;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"') && next(i) == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                cell += c;
            }
            continue;
        }
        // A quote opens a quoted cell only at its start (blanks allowed); elsewhere it is plain
        // text, and text after a closing quote joins the cell.
        if (c == QLatin1Char('"') && !wasQuoted && cell.trimmed().isEmpty()) {
            inQuotes = true;
            wasQuoted = true;
            cell.clear();
        } else if (c == QLatin1Char('\t')) {
            endCell();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // CR LF is one line end; a lone CR also ends a row.
            if (c == QLatin1Char('\r') && next(i) == QLatin1Char('\n'))
                ++i;
            ++line;
            endRow();
        } else {
            cell += c;
        }
    }
    row.unterminated = inQuotes;
    // The last row needs no line end. Example: a, tab, then "b<tab>c" in quotes gives one row with
    // cells a and b<tab>c.
    if (inQuotes || !cell.isEmpty() || !row.cells.isEmpty())
        endRow();
    return rows;
}

bool isHeader(const CsvRecord &row)
{
    for (const QString &cell : row.cells) {
        if (cell.trimmed().compare(QLatin1String("Frequency"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A cell as one CSV field on one line: line ends inside a cell become blanks.
QString oneLineField(QString value)
{
    // CR LF is replaced first so it becomes one blank, not two.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return csvField(value);
}

bool isHexOfLength(const QString &value, int length)
{
    // Only upper-case hex digits match.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]*$"));
    // A field of a block that never arrived is empty; shorter values are kept as they are.
    return value.size() <= length && hex.match(value).hasMatch();
}
} // namespace

QString mimeType()
{
    return QStringLiteral("application/x-kq83-channels");
}

QString csvText(const FieldValueStore &store, const QList<int> &channels)
{
    // Only the chosen channels are non-empty in the copy the export reads.
    FieldValueStore chosen = store;
    // Clearing touches only the copy; the caller's store stays unchanged.
    const QList<int> wanted = ChannelOrder::normalised(channels);
    QList<int> others;
    for (int n = 1; n <= ChannelOrder::Channels; ++n) {
        if (!wanted.contains(n))
            others.append(n);
    }
    ChannelOrder::clear(chosen, others);
    return exportChannels(chosen).text;
}

QByteArray data(const FieldValueStore &store, const QList<int> &channels)
{
    // Every listed channel gets a line, empty values included, so pasteData reproduces it exactly.
    QByteArray out = kDataHeader + '\n';
    for (int n : ChannelOrder::normalised(channels)) {
        QStringList values;
        for (int k = 0; k < Slots::ChannelFields; ++k)
            values.append(store.value(Slots::channel(n, k)));
        values.append(store.value(Slots::name(n)));
        out += values.join(QLatin1Char(',')).toLatin1() + '\n';
    }
    return out;
}

PasteResult pasteText(const QString &text, FieldValueStore &store, int first, const BandLimits &bands)
{
    PasteResult result;
    result.firstChannel = first;
    QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    // Only the first line decides: a tab there selects the tab-separated parser.
    const bool tabs = firstLine.contains(QLatin1Char('\t'));
    QList<CsvRecord> rows = tabs ? parseTabSeparated(text) : parseCsv(text);
    // report.ok stays false, so nothing changes.
    if (rows.isEmpty()) {
        result.report.error = QStringLiteral("not a channel list: the clipboard holds no text");
        return result;
    }

    // The header names the columns; without one the columns are those of the export.
    QStringList header = channelCsvColumns();
    int headerLine = 0;
    if (isHeader(rows.first())) {
        header = rows.first().cells;
        headerLine = rows.first().line;
        rows.removeFirst();
    }
    int location = -1;
    for (int i = 0; i < header.size(); ++i) {
        if (header.at(i).trimmed().compare(QLatin1String("Location"), Qt::CaseInsensitive) == 0) {
            location = i;
            break;
        }
    }
    // The added Location column gets an empty cell in every row, filled with the target channel
    // below.
    if (location < 0) {
        header.prepend(QStringLiteral("Location"));
        location = 0;
        for (CsvRecord &row : rows)
            row.cells.prepend(QString());
    }

    // One line per record, so the import's line numbers can be taken back to the text's.
    QStringList lines{csvLine(header)};
    QList<int> originalLine{headerLine > 0 ? headerLine : 1};
    int target = first;
    QList<QPair<int, int>> unterminated; // line and channel of rows whose quote never closes
    for (const CsvRecord &row : qAsConst(rows)) {
        if (isBlank(row))
            continue;
        ++result.count;
        if (target > ChannelOrder::Channels) {
            ++result.cutOff;
            continue;
        }
        // The row still uses up its channel, so later rows land where they would have.
        if (row.unterminated) {
            // The quote runs to the end of the text: the row is reported, not guessed at.
            unterminated.append({row.line, target++});
            continue;
        }
        QStringList cells = row.cells;
        // Short rows are padded so the Location cell exists.
        while (cells.size() <= location)
            cells.append(QString());
        cells[location] = QString::number(target++);
        QStringList fields;
        for (const QString &cell : qAsConst(cells))
            fields.append(oneLineField(cell));
        lines.append(fields.join(QLatin1Char(',')));
        originalLine.append(row.line);
    }

    result.report = importChannels(lines.join(QStringLiteral("\r\n")), store, bands);
    for (CsvIssue &issue : result.report.issues)
        issue.line = originalLine.value(issue.line - 1, issue.line);
    // Added only when the import accepted the text; they follow the import's own issues and raise
    // rowCount.
    if (result.report.ok) {
        for (const auto &row : qAsConst(unterminated)) {
            ++result.report.rowCount;
            result.report.issues << CsvIssue{row.first, 0, true, QStringLiteral("a quoted field has no closing quote")};
        }
    }
    return result;
}

PasteResult pasteData(const QByteArray &bytes, FieldValueStore &store, int first, const BandLimits &bands)
{
    PasteResult result;
    result.firstChannel = first;
    CsvImportReport &report = result.report;
    // lines[0] is the header, so entry i is line i + 1 of the text.
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first().trimmed() != kDataHeader) {
        report.error = QStringLiteral("not channel data of this program");
        return result;
    }
    // From here the data counts as channel data even if every row is skipped.
    report.ok = true;
    int target = first;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        ++result.count;
        ++report.rowCount;
        if (target > ChannelOrder::Channels) {
            ++result.cutOff;
            continue;
        }
        const int lineNumber = i + 1;
        const QStringList values = QString::fromLatin1(line).split(QLatin1Char(','));
        // Exactly twelve values, each upper-case hex no longer than its kValueLengths entry.
        bool wellFormed = values.size() == kValuesPerChannel;
        for (int k = 0; wellFormed && k < kValuesPerChannel; ++k)
            wellFormed = isHexOfLength(values.at(k), kValueLengths[k]);
        if (!wellFormed) {
            report.issues << CsvIssue{lineNumber, 0, true, QStringLiteral("malformed channel data")};
            // A skipped row still uses up its channel, keeping later rows at their copied offsets.
            ++target;
            continue;
        }
        const QString rx = freqDigitsToText(values.at(ChRxFreq));
        const QString tx = freqDigitsToText(values.at(ChTxFreq));
        // The band check runs only when the receive value converts to non-empty text.
        if (!rx.isEmpty() && (!frequencyInBands(rx, bands) || !frequencyInBands(tx, bands))) {
            report.issues << CsvIssue{lineNumber, 0, true,
                                      QStringLiteral("frequency %1 / %2 MHz is outside the bands (%3-%4 MHz, %5-%6 MHz)")
                                          .arg(rx, tx.isEmpty() ? QStringLiteral("-") : tx)
                                          .arg(bands.aStart).arg(bands.aEnd).arg(bands.bStart).arg(bands.bEnd)};
            ++target;
            continue;
        }
        // Values are stored exactly as copied, empty ones included.
        for (int k = 0; k < Slots::ChannelFields; ++k)
            store.setValue(Slots::channel(target, k), values.at(k));
        store.setValue(Slots::name(target), values.at(Slots::ChannelFields));
        report.imported << target;
        ++target;
    }
    return result;
}
} // namespace ChannelClipboard
