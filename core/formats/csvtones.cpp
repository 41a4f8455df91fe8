#include "formats/csvtones.h"

#include "image/tonelists.h"

#include <QRegularExpression>
#include <cmath>

namespace {
bool isDcs(const QString &tone)
{
    return tone.size() == 5 && tone.startsWith(QLatin1Char('D'));
}

bool isCtcss(const QString &tone)
{
    // Any text other than OFF or a DCS code counts as CTCSS, without a look at the tone list.
    return tone != QLatin1String("OFF") && !isDcs(tone);
}

QString dcsCode(const QString &tone)
{
    return tone.mid(1, 3);
}

// N for a normal, R for an inverted DCS code; N when the tone is no DCS code.
QChar polarity(const QString &tone)
{
    return isDcs(tone) && tone.endsWith(QLatin1Char('I')) ? QLatin1Char('R') : QLatin1Char('N');
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A CTCSS column as a tone-list text ("88.5"); empty when it is none.
QString ctcssText(const QString &cell)
{
    static const QRegularExpression number(QStringLiteral("^\\d{1,3}(\\.\\d*)?$"));
    if (!number.match(cell).hasMatch())
        return QString();
    // Only a value with at most one significant decimal names a tone ("88.50" does, "88.55" not).
    const double tenths = cell.toDouble() * 10.0;
    // Example: "88.50" gives 885.0 tenths and the text "88.5", while "88.55" gives 885.5 and is
    // refused. The 1e-6 margin absorbs binary rounding in the multiplication.
    if (std::abs(tenths - std::round(tenths)) > 1e-6)
        return QString();
    const QString text = QString::number(std::round(tenths) / 10.0, 'f', 1);
    return ctcssTones().contains(text) ? text : QString();
}

// A DCS column ("23", "023") as three digits of the code list; empty when it is none.
QString dcsText(const QString &cell)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,3}$"));
    if (!digits.match(cell).hasMatch())
        return QString();
    // Example: "23" becomes "023", which must then be in dcsCodes().
    const QString code = cell.rightJustified(3, QLatin1Char('0'));
    return dcsCodes().contains(code) ? code : QString();
}

// Reads the tone columns one by one, remembering the first problem.
class ColumnReader
{
public:
    // Keeps a reference to the columns, so the reader must not outlive them; in tonesFromColumns
    // both belong to the same call.
    explicit ColumnReader(const CsvToneColumns &c) : m_c(c) {}

    QString ctcss(const QString &column, const QString &cell)
    {
        const QString text = ctcssText(cell);
        // On failure the empty text is still returned and reading goes on; tonesFromColumns checks
        // error() once all columns are read.
        if (text.isEmpty())
            fail(column + QLatin1Char(' ') + quoted(cell) + QStringLiteral(" is not a CTCSS tone of the tone list"));
        return text;
    }

    // DCS code with the polarity letter at position (0 transmit, 1 receive).
    QString dcs(const QString &column, const QString &cell, int position)
    {
        const QString code = dcsText(cell);
        if (code.isEmpty()) {
            fail(column + QLatin1Char(' ') + quoted(cell) + QStringLiteral(" is not a DCS code of the code list"));
            return QString();
        }
        // Both letters are required even when only one side uses DCS; the first is for transmit
        // and the second for receive. Example: code "23" with "NR" gives D023N at position 0 and
        // D023I at position 1.
        const QString pol = m_c.dtcsPolarity.toUpper();
        static const QRegularExpression letters(QStringLiteral("^[NR]{2}$"));
        if (!letters.match(pol).hasMatch()) {
            fail(QStringLiteral("DtcsPolarity ") + quoted(m_c.dtcsPolarity)
                 + QStringLiteral(" is not two letters N or R"));
            return QString();
        }
        return QLatin1Char('D') + code + (pol.at(position) == QLatin1Char('R') ? QLatin1Char('I') : QLatin1Char('N'));
    }

    void fail(const QString &error)
    {
        // Only the first message is kept, so the report names the earliest column that failed.
        if (m_error.isEmpty())
            m_error = error;
    }

    const QString &error() const { return m_error; }

private:
    const CsvToneColumns &m_c;
    QString m_error;
};
} // namespace

CsvToneColumns toneColumnsFor(const QString &rxTone, const QString &txTone)
{
    CsvToneColumns c;
    const bool rxOff = rxTone == QLatin1String("OFF");
    const bool txOff = txTone == QLatin1String("OFF");
    // Transmit letter first, then receive, matching positions 0 and 1 in ColumnReader::dcs; a side
    // without DCS gives N.
    const QString pol = QString(polarity(txTone)) + polarity(rxTone);

    if (rxOff && txOff)
        return c;
    // Cases go from plain to cross. Receive off with CTCSS transmit gives Tone, and one CTCSS
    // value on both sides gives TSQL. One DCS code on both sides gives DTCS, even when the
    // polarities differ.
    if (rxOff && isCtcss(txTone)) {
        c.tone = QStringLiteral("Tone");
        c.rToneFreq = txTone;
    } else if (isCtcss(txTone) && txTone == rxTone) {
        c.tone = QStringLiteral("TSQL");
        c.cToneFreq = txTone;
    } else if (isDcs(txTone) && isDcs(rxTone) && dcsCode(txTone) == dcsCode(rxTone)) {
        c.tone = QStringLiteral("DTCS");
        c.dtcsCode = dcsCode(txTone);
        c.dtcsPolarity = pol;
    } else {
        // Every other combination is one of the cross modes.
        c.tone = QStringLiteral("Cross");
        c.dtcsPolarity = pol;
        const QString tx = txOff ? QString() : isDcs(txTone) ? QStringLiteral("DTCS") : QStringLiteral("Tone");
        const QString rx = rxOff ? QString() : isDcs(rxTone) ? QStringLiteral("DTCS") : QStringLiteral("Tone");
        // Example: transmit "88.5" with receive "D023N" gives "Tone->DTCS", rToneFreq 88.5,
        // RxDtcsCode 023 and polarity NN. An OFF side leaves its half of the arrow empty, as in
        // "DTCS->".
        c.crossMode = tx + QStringLiteral("->") + rx;
        if (isCtcss(txTone))
            c.rToneFreq = txTone;
        else if (isDcs(txTone))
            c.dtcsCode = dcsCode(txTone);
        if (isCtcss(rxTone))
            c.cToneFreq = rxTone;
        else if (isDcs(rxTone))
            c.rxDtcsCode = dcsCode(rxTone);
    }
    return c;
}

bool tonesFromColumns(const CsvToneColumns &columns, QString &rxTone, QString &txTone, QString &error)
{
    ColumnReader read(columns);
    const QString off = QStringLiteral("OFF");
    // Mode names are compared in upper case, so "tsql" and "Tsql" are accepted.
    const QString mode = columns.tone.toUpper();
    QString rx = off;
    QString tx = off;

    if (mode.isEmpty()) {
        // No tones.
    } else if (mode == QLatin1String("TONE")) {
        tx = read.ctcss(QStringLiteral("rToneFreq"), columns.rToneFreq);
    } else if (mode == QLatin1String("TSQL")) {
        tx = rx = read.ctcss(QStringLiteral("cToneFreq"), columns.cToneFreq);
    } else if (mode == QLatin1String("DTCS")) {
        tx = read.dcs(QStringLiteral("DtcsCode"), columns.dtcsCode, 0);
        // DTCS reads the single DtcsCode for both sides; only the polarity letter differs.
        rx = read.dcs(QStringLiteral("DtcsCode"), columns.dtcsCode, 1);
    } else if (mode == QLatin1String("CROSS")) {
        const QString cross = columns.crossMode.toUpper();
        const int arrow = cross.indexOf(QLatin1String("->"));
        const QString txKind = arrow < 0 ? QString() : cross.left(arrow);
        const QString rxKind = arrow < 0 ? QString() : cross.mid(arrow + 2);
        // At least one side must be named, and each named side must be TONE or DTCS. "TONE->" is
        // refused because toneColumnsFor writes that case as mode Tone, while "DTCS->" and
        // "->TONE" are accepted.
        const bool known = arrow >= 0 && (!txKind.isEmpty() || !rxKind.isEmpty())
            && (txKind.isEmpty() || txKind == QLatin1String("TONE") || txKind == QLatin1String("DTCS"))
            && (rxKind.isEmpty() || rxKind == QLatin1String("TONE") || rxKind == QLatin1String("DTCS"))
            && cross != QLatin1String("TONE->");
        if (!known) {
            error = QStringLiteral("CrossMode ") + quoted(columns.crossMode) + QStringLiteral(" is not a known cross mode");
            return false;
        }
        if (txKind == QLatin1String("TONE"))
            tx = read.ctcss(QStringLiteral("rToneFreq"), columns.rToneFreq);
        else if (txKind == QLatin1String("DTCS"))
            tx = read.dcs(QStringLiteral("DtcsCode"), columns.dtcsCode, 0);
        if (rxKind == QLatin1String("TONE"))
            rx = read.ctcss(QStringLiteral("cToneFreq"), columns.cToneFreq);
        else if (rxKind == QLatin1String("DTCS"))
            rx = read.dcs(QStringLiteral("RxDtcsCode"), columns.rxDtcsCode, 1);
    } else {
        error = QStringLiteral("Tone ") + quoted(columns.tone)
            + QStringLiteral(" is not one of \"\", \"Tone\", \"TSQL\", \"DTCS\", \"Cross\"");
        return false;
    }
    // The first problem is returned only after every column has been read, and rxTone and txTone
    // are left unchanged on any failure.
    if (!read.error().isEmpty()) {
        error = read.error();
        return false;
    }
    rxTone = rx;
    txTone = tx;
    return true;
}
