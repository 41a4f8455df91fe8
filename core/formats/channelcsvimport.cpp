// Import of a channel list from CSV, with a report of every change and skipped row.
#include "formats/channelcsv.h"

#include "formats/csvtext.h"
#include "formats/csvtones.h"
#include "image/channelrecord.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {
// Upper bound, in bytes, on a channel list file; importChannelsFromFile reads at most one byte
// more than this, so a larger file is recognised without loading all of it.
constexpr qint64 MaxCsvFileSize = 16 * 1024 * 1024;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString plural(int n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// MHz with six decimals ("438.125000").
QString mhzText(qint64 units)
{
    // Integer division and % keep the sign of a negative value in both parts, which is why readRow
    // writes a negative transmit frequency as "-" plus the text of its absolute value. Example:
    // 43812500 units are 438125000 Hz, split into 438 and 125000, giving "438.125000".
    const qint64 hz = units * 10;
    return QStringLiteral("%1.%2").arg(hz / 1000000).arg(hz % 1000000, 6, 10, QLatin1Char('0'));
}

QString bandsText(const BandLimits &b)
{
    return QStringLiteral("(%1-%2 MHz, %3-%4 MHz)").arg(b.aStart).arg(b.aEnd).arg(b.bStart).arg(b.bEnd);
}

// A decimal number of MHz read exactly, in 10 Hz units.
struct Mhz
{
    bool ok = false;
    qint64 units = 0;     // whole 10 Hz units, sign included
    bool finer = false;   // digits below 10 Hz were not zero
};

// Reads the text without floating point. It takes up to six whole digits and any number of
// decimals, and a sign only when signAllowed. The first five decimals, padded with zeros, become
// the 10 Hz units, and any non-zero digit after them sets finer. Example: "438.125" gives 438 *
// 100000 + 12500 = 43812500 units; "438.1250001" gives the same units with finer set. An empty
// text, a lone sign or dot, or seven whole digits leave ok false.
Mhz parseMhz(const QString &text, bool signAllowed)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d{0,6})(?:\\.(\\d*))?$"));
    Mhz m;
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return m;
    const bool negative = match.captured(1) == QLatin1String("-");
    // The sign is checked after the match, so "-5" is refused as a frequency but read as -5 MHz as
    // an offset.
    if (!match.captured(1).isEmpty() && !signAllowed)
        return m;
    const QString fraction = match.captured(3);
    const qint64 whole = match.captured(2).toLongLong();
    const qint64 decimals = fraction.left(5).leftJustified(5, QLatin1Char('0')).toLongLong();
    m.ok = true;
    m.units = (whole * 100000 + decimals) * (negative ? -1 : 1);
    m.finer = fraction.mid(5).contains(QRegularExpression(QStringLiteral("[1-9]")));
    return m;
}

bool onGrid(qint64 units)
{
    // 500 units are 5 kHz and 625 units are 6.25 kHz; a value is on the grid when it is a multiple
    // of either.
    return units % 500 == 0 || units % 625 == 0;
}

// Down to the 5 kHz or 6.25 kHz grid, whichever is higher (as the channel editor snaps).
qint64 snapped(qint64 units)
{
    // Each term rounds down to a multiple of one step, and the larger of the two is the nearer one
    // below. Example: 14552300 gives 14552000 on the 5 kHz step and 14551875 on the 6.25 kHz step,
    // so the result is 14552000.
    return qMax(units - units % 500, units - units % 625);
}

// The header's columns by lower-case name; the first of two equal names wins.
class Columns
{
public:
    // Header names are trimmed and lower-cased, so a header " frequency " still finds the
    // Frequency column; has() and cell() lower-case the name they are asked for.
    explicit Columns(const QStringList &header)
    {
        for (int i = 0; i < header.size(); ++i) {
            const QString key = header.at(i).trimmed().toLower();
            if (!m_index.contains(key))
                m_index.insert(key, i);
        }
    }

    bool has(const QString &name) const { return m_index.contains(name.toLower()); }

    // The row's cell of the column; empty when the column or the cell is missing.
    QString cell(const CsvRecord &row, const QString &name) const
    {
        const int i = m_index.value(name.toLower(), -1);
        // A row that ends early reads as empty cells for its missing columns rather than failing.
        return i >= 0 && i < row.cells.size() ? row.cells.at(i) : QString();
    }

private:
    QHash<QString, int> m_index;
};

// One data row turned into a channel, or the reason it cannot be.
struct RowResult
{
    bool ok = false;
    QString error;
    ChannelRecord channel;
    QStringList notes;
};

// The name in the name set: upper case, other characters as spaces, at most 7 characters.
QString nameNote(const QString &cell, QString &name)
{
    const QString allowed = channelNameCharacters();
    bool lowered = false;
    bool replaced = false;
    name.clear();
    // Walks code points, so a character outside the BMP becomes one space, not two. Lower-case
    // ASCII letters are upper-cased. Other characters are kept only when they are ASCII and in
    // channelNameCharacters(); anything else becomes a space.
    for (uint code : cell.toUcs4()) {
        if (code >= 'a' && code <= 'z') {
            name += QChar(char16_t(code - 'a' + 'A'));
            lowered = true;
        } else if (code < 0x80 && allowed.contains(QChar(char16_t(code)))) {
            name += QChar(char16_t(code));
        } else {
            name += QLatin1Char(' ');
            replaced = true;
        }
    }
    // The length is cut after replacement, so the 7-character limit counts the replacing spaces
    // too.
    const bool cut = name.size() > 7;
    name = name.left(7);
    QStringList changes;
    if (lowered)
        changes << QStringLiteral("lower-case letters made upper case");
    if (replaced)
        changes << QStringLiteral("characters outside the name set replaced by spaces");
    if (cut)
        changes << QStringLiteral("cut to 7 characters");
    // An empty return means the cell was taken unchanged; the name reaches the caller through the
    // out parameter either way.
    if (changes.isEmpty())
        return QString();
    return QStringLiteral("Name %1 imported as %2 (%3)").arg(quoted(cell), quoted(name), changes.join(QStringLiteral(", ")));
}

// A power cell in watts ("0.5W", "5 W", any case): true with the number of watts.
bool wattsOf(const QString &text, double *watts)
{
    // readRow passes the cell lower-cased, and the pattern accepts both cases anyway. "5", "5."
    // and ".5" are numbers here, and the W is required.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)\\s*[wW]\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    *watts = m.captured(1).toDouble(&ok);
    return ok;
}

// Checks run in a fixed order, and the first failure ends the row with ok false. Notes reach
// r.notes only at the end, so a rejected row carries none. Location, Frequency, Duplex/Offset, the
// tones and Mode can reject a row; Name, Skip and Power never do, and they get a note when
// changed.
RowResult readRow(const Columns &cols, const CsvRecord &row, const BandLimits &bands)
{
    RowResult r;
    auto cell = [&](const char *name) { return cols.cell(row, QLatin1String(name)); };
    // fail stores the message and returns a copy of r, whose ok is still false at every call.
    auto fail = [&](const QString &error) { r.error = error; return r; };

    if (row.unterminated)
        return fail(QStringLiteral("a quoted field has no closing quote"));

    // Location.
    bool numberOk = false;
    // toInt refuses text such as "12a" or "1.0", so only whole numbers become channel numbers.
    const int number = cell("Location").toInt(&numberOk);
    if (!numberOk || number < 1 || number > 128)
        return fail(QStringLiteral("Location %1 is not a channel number 1-128").arg(quoted(cell("Location"))));
    // Fields that are not set below keep what newChannel gives them.
    r.channel = ChannelRecord::newChannel(number, bands);

    // Receive frequency.
    const QString freqCell = cell("Frequency");
    const Mhz rx = parseMhz(freqCell, false);
    if (!rx.ok)
        return fail(QStringLiteral("Frequency %1 is not a frequency in MHz").arg(quoted(freqCell)));
    // The band check uses the value as written, before snapping.
    if (!bands.contains(rx.units))
        return fail(QStringLiteral("Frequency %1 MHz is outside the bands %2").arg(freqCell, bandsText(bands)));
    qint64 rxUnits = rx.units;
    QString rxNote;
    // A value that is on the grid but had digits below 10 Hz is still "snapped" so that the note
    // reports the dropped digits. Example: "145.5200001" reads as 14552000 units with finer set;
    // snapping keeps the units, and the note is made.
    if (!onGrid(rxUnits) || rx.finer) {
        rxUnits = snapped(rxUnits);
        rxNote = QStringLiteral("Frequency %1 snapped to %2 (5/6.25 kHz grid)").arg(freqCell, mhzText(rxUnits));
    }

    // Offset direction and transmit frequency.
    const QString duplex = cell("Duplex").toLower();
    const QString offsetCell = cell("Offset");
    // With an empty Duplex the transmit frequency is the already snapped receive one, so it gets
    // no note of its own.
    qint64 txUnits = rxUnits;
    bool txFiner = false;
    if (duplex.isEmpty()) {
        r.channel.offsetDirection = 0;
    } else if (duplex == QLatin1String("+") || duplex == QLatin1String("-")) {
        const Mhz offset = parseMhz(offsetCell, true);
        if (!offset.ok)
            return fail(QStringLiteral("Offset %1 is not a number of MHz").arg(quoted(offsetCell)));
        const bool plus = duplex == QLatin1String("+");
        r.channel.offsetDirection = plus ? 2 : 1;
        // The offset is applied to the snapped receive frequency, and a negative offset reverses
        // the direction. Example: rx 14560000 with "-" and Offset "0.6" (60000 units) gives
        // 14500000 units.
        txUnits = plus ? rxUnits + offset.units : rxUnits - offset.units;
        txFiner = offset.finer;
    } else if (duplex == QLatin1String("split")) {
        // For split, the Offset column holds the transmit frequency itself, so no sign is allowed.
        const Mhz tx = parseMhz(offsetCell, false);
        if (!tx.ok)
            return fail(QStringLiteral("Offset %1 is not a transmit frequency in MHz").arg(quoted(offsetCell)));
        r.channel.offsetDirection = 3;
        txUnits = tx.units;
        txFiner = tx.finer;
    } else {
        return fail(QStringLiteral("Duplex %1 is not one of \"\", \"+\", \"-\", \"split\"").arg(quoted(cell("Duplex"))));
    }
    // Like the receive check, this runs before snapping, and it also catches a negative result of
    // a "-" offset.
    if (!bands.contains(txUnits))
        return fail(QStringLiteral("transmit frequency %1 MHz is outside the bands %2")
                        .arg(txUnits < 0 ? QStringLiteral("-") + mhzText(-txUnits) : mhzText(txUnits), bandsText(bands)));
    QString txNote;
    // duplex.size() > 0 keeps simplex channels from reporting a second snap. When the offset had
    // digits below 10 Hz, the note quotes the Offset cell, because the computed value has already
    // lost them.
    if (duplex.size() > 0 && (!onGrid(txUnits) || txFiner)) {
        const qint64 before = txUnits;
        txUnits = snapped(txUnits);
        txNote = QStringLiteral("transmit frequency %1 snapped to %2 (5/6.25 kHz grid)")
                     .arg(txFiner ? quoted(offsetCell) + QStringLiteral(" offset") : mhzText(before), mhzText(txUnits));
    }
    // Both frequencies are stored as display text, which the exporter reads back with
    // displayUnits.
    r.channel.rxFrequency = frequencyDisplayText(rxUnits);
    r.channel.txFrequency = frequencyDisplayText(txUnits);

    // Tones.
    CsvToneColumns tones;
    tones.tone = cell("Tone");
    tones.rToneFreq = cell("rToneFreq");
    tones.cToneFreq = cell("cToneFreq");
    tones.dtcsCode = cell("DtcsCode");
    tones.dtcsPolarity = cell("DtcsPolarity");
    tones.rxDtcsCode = cell("RxDtcsCode");
    tones.crossMode = cell("CrossMode");
    QString toneError;
    // On failure tonesFromColumns leaves both tones as newChannel set them and returns the first
    // problem it found.
    if (!tonesFromColumns(tones, r.channel.rxTone, r.channel.txTone, toneError))
        return fail(toneError);

    // Bandwidth.
    QString modeNote;
    const QString mode = cell("Mode").toUpper();
    if (mode == QLatin1String("NFM")) {
        r.channel.narrow = true;
    } else if (mode == QLatin1String("FM")) {
        r.channel.narrow = false;
    } else if (mode.isEmpty()) {
        // A present Mode column with an empty cell gets a note for the row. A missing column was
        // already reported once for the header by importChannels, so no row repeats it.
        if (cols.has(QStringLiteral("Mode")))
            modeNote = QStringLiteral("Mode \"\" imported as FM (wide)");
    } else {
        return fail(QStringLiteral("Mode %1 is not FM or NFM").arg(quoted(cell("Mode"))));
    }

    // Everything below is imported in any case; what had to be changed is reported.
    QString name;
    const QString nameChange = nameNote(cell("Name"), name);
    r.channel.name = name;

    const QString skip = cell("Skip").toUpper();
    // Only "S" takes the channel out of the scan. "P" and an empty cell keep it scanned without a
    // note; any other value keeps it scanned with a note.
    r.channel.scan = skip != QLatin1String("S");
    QString skipNote;
    if (!skip.isEmpty() && skip != QLatin1String("S") && skip != QLatin1String("P"))
        skipNote = QStringLiteral("Skip %1 imported as scanned").arg(quoted(cell("Skip")));

    const QString power = cell("Power").toLower();
    QString powerNote;
    double watts = 0;
    if (power == QLatin1String("low")) {
        r.channel.power = 0;
    } else if (power == QLatin1String("mid")) {
        r.channel.power = 1;
    } else if (power == QLatin1String("high")) {
        r.channel.power = 2;
    } else if (wattsOf(power, &watts)) {
        // A power in watts goes to the radio's nearest level.
        r.channel.power = watts < 1.5 ? 0 : (watts < 3.5 ? 1 : 2);
        // levels is indexed by the level just set, 0 to 2. Example: "0.5W" gives Low, "2 W" gives
        // Mid and "5W" gives High.
        static const char *const levels[] = {"Low", "Mid", "High"};
        powerNote = QStringLiteral("Power %1 imported as %2").arg(quoted(cell("Power")), QLatin1String(levels[r.channel.power]));
    } else {
        // Unknown text and an empty cell both give High. The note is left out when the whole
        // column is missing, since the header note covers that case.
        r.channel.power = 2;
        if (cols.has(QStringLiteral("Power")))
            powerNote = QStringLiteral("Power %1 imported as High").arg(quoted(cell("Power")));
    }

    // Notes are listed in this fixed order, not in the order of the columns in the file.
    for (const QString &note : {nameChange, rxNote, txNote, modeNote, skipNote, powerNote}) {
        if (!note.isEmpty())
            r.notes << note;
    }
    r.ok = true;
    return r;
}
} // namespace

QString CsvIssue::toString() const
{
    if (skipped)
        return QStringLiteral("line %1: row skipped: %2").arg(line).arg(text);
    if (channel > 0)
        return QStringLiteral("line %1: channel %2: %3").arg(line).arg(channel).arg(text);
    return QStringLiteral("line %1: %2").arg(line).arg(text);
}

int CsvImportReport::skippedCount() const
{
    int n = 0;
    for (const CsvIssue &issue : issues)
        n += issue.skipped ? 1 : 0;
    return n;
}

QString CsvImportReport::summary() const
{
    if (!ok)
        return QStringLiteral("no channels imported");
    // Every issue that did not skip a row counts as a change, including header notes about a
    // missing Mode or Power column and notes about replaced channels.
    const int changes = issues.size() - skippedCount();
    return QStringLiteral("%1 imported, %2 skipped, %3 reported")
        .arg(plural(imported.size(), "channel", "channels"), plural(skippedCount(), "row", "rows"),
             plural(changes, "change", "changes"));
}

QStringList CsvImportReport::lines() const
{
    QStringList out;
    // The error leads the list only for a failed import; the summary ends the list in both cases.
    if (!ok)
        out << error;
    for (const CsvIssue &issue : issues)
        out << issue.toString();
    out << summary();
    return out;
}

CsvImportReport importChannels(const QString &csv, FieldValueStore &store, const BandLimits &bands)
{
    CsvImportReport report;
    const QList<CsvRecord> records = parseCsv(csv);
    // A text made only of blank lines parses to no records and gets this error too.
    if (records.isEmpty()) {
        report.error = QStringLiteral("not a channel list: the file holds no lines");
        return report;
    }

    // The header names the columns; Location and Frequency must be among them.
    const CsvRecord &header = records.first();
    const Columns cols(header.cells);
    // Only these two columns are required; any other column may be missing, and readRow then uses
    // defaults and notes.
    for (const char *required : {"Location", "Frequency"}) {
        if (!cols.has(QLatin1String(required))) {
            report.error = QStringLiteral("line %1: not a channel list: the header has no %2 column")
                               .arg(header.line).arg(QLatin1String(required));
            return report;
        }
    }
    // From here on the import counts as done, even if every row is then skipped.
    report.ok = true;
    if (!cols.has(QStringLiteral("Mode")))
        report.issues << CsvIssue{header.line, 0, false, QStringLiteral("no Mode column: channels are imported as FM (wide)")};
    if (!cols.has(QStringLiteral("Power")))
        report.issues << CsvIssue{header.line, 0, false, QStringLiteral("no Power column: channels are imported at High power")};

    // Read every row first; only rows that can be imported are written.
    QList<ChannelRecord> channels;
    // Maps each channel number to the line of its latest row, so a third row for the same number
    // names the second row's line.
    QHash<int, int> lineOfChannel;
    for (int i = 1; i < records.size(); ++i) {
        const CsvRecord &row = records.at(i);
        bool allEmpty = true;
        for (const QString &c : row.cells)
            allEmpty = allEmpty && c.isEmpty();
        // An unterminated row is kept even when its cells are empty, so that readRow reports the
        // open quote.
        if (allEmpty && !row.unterminated)
            continue; // a row of empty cells, as spreadsheets leave at the end
        // rowCount includes rows that are skipped for an error but not rows made only of empty
        // cells.
        ++report.rowCount;
        const RowResult r = readRow(cols, row, bands);
        if (!r.ok) {
            report.issues << CsvIssue{row.line, 0, true, r.error};
            continue;
        }
        const int n = r.channel.number;
        if (lineOfChannel.contains(n)) {
            report.issues << CsvIssue{row.line, n, false,
                                      QStringLiteral("replaces the channel of line %1").arg(lineOfChannel.value(n))};
        } else {
            // imported holds each channel number once, in the order of its first row.
            report.imported << n;
        }
        lineOfChannel.insert(n, row.line);
        for (const QString &note : r.notes)
            report.issues << CsvIssue{row.line, n, false, note};
        channels << r.channel;
    }

    // Nothing reaches the store until every row has been read. Channels are written in file order,
    // so for a repeated Location the later row's toStore call comes last.
    for (const ChannelRecord &c : qAsConst(channels))
        c.toStore(store, bands);
    return report;
}

CsvImportReport importChannelsFromFile(const QString &fileName, FieldValueStore &store, const BandLimits &bands)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        CsvImportReport report;
        report.readError = file.errorString();
        report.error = QStringLiteral("cannot read %1: %2").arg(fileName, report.readError);
        return report;
    }
    // Reads one byte past the limit, and getting that byte means the file is larger. A file of
    // exactly the limit is accepted.
    const QByteArray bytes = file.read(MaxCsvFileSize + 1);
    if (bytes.size() > MaxCsvFileSize) {
        CsvImportReport report;
        report.error = QStringLiteral("%1 is too large for a channel list").arg(fileName);
        return report;
    }
    // The bytes are decoded as UTF-8, with no other encoding tried.
    return importChannels(QString::fromUtf8(bytes), store, bands);
}
