#pragma once
// The values of the YAML form and the stored value strings they stand for, field kind by
// field kind. Each kind has a text (what decode writes; empty when the stored value has no
// normal form) and a reading of a text back to the value string with the window's rules (an
// error for what the window would refuse or replace, a warning for what it keeps as it is).
// The writer uses a normal form only when reading it gives the stored value back, so decode
// and encode reproduce every value; anything else goes in the raw form.

#include "image/fieldvaluestore.h"
#include "image/frequencyrules.h"
#include "image/memorymap.h"

#include <QString>
#include <QStringList>

namespace YamlValues {

// A text read back: the value string, or what is wrong.
struct Read
{
    QString value;
    QString error;   // not empty: the text is refused
    QString warning; // not empty: taken, with something to say
    bool ok() const { return error.isEmpty(); }
};

// ---- the raw form: a number for a field of one byte or less, else its hex digits ----
struct RawShape
{
    int maxNumber = 0; // a number 0..maxNumber
    int hexDigits = 0; // else exactly this many hex digits
    bool isNumber() const { return hexDigits == 0; }
};
RawShape rawShapeOf(const FieldDesc &field);
// The shape of a field of region `region` (0..6) by id.
RawShape rawShapeOf(int region, uint32_t id);
QString rawText(const QString &value, const RawShape &shape);
Read readRaw(const QString &text, const RawShape &shape);

// ---- exact decimals ----
// A plain decimal ("438.125", "7") in units of 10^-decimals; digits past them must be 0.
// -1 when the text is no plain decimal, is more precise or too large.
qint64 decimalUnits(const QString &text, int decimals);
// Units of 10^-decimals as a decimal with at least minDecimals decimals: (43812500, 5, 5) "438.12500".
QString unitsText(qint64 units, int decimals, int minDecimals);

// ---- channel frequencies in MHz, 8 digits in units of 10 Hz ----
QString frequencyText(const QString &value);
Read readFrequency(const QString &text, const BandLimits &bands);
// The frequency in 10 Hz units when the value holds decimal digits only; -1 otherwise.
qint64 storedUnits(const QString &value);
// The value string of a frequency in 10 Hz units.
QString storedFrequency(qint64 units);
// The bands for a message: "136-174 MHz, 400-480 MHz".
QString bandsText(const BandLimits &bands);

// ---- the offset in MHz (no stored field) ----
QString offsetText(qint64 units);
// The offset in 10 Hz units; -1 with the error when the text is no offset.
qint64 readOffset(const QString &text, QString &error);
// True when the window's offset field holds this offset as it is (its 50 kHz steps, five
// characters); else `shown` is what the window would make of it.
bool offsetOnWindowSteps(const QString &text, qint64 units, QString &shown);

// ---- tones: "off", "88.5", "D023N", "D023I" ----
QString toneText(const QString &value);
Read readTone(const QString &text);

// ---- words of a list (index order): the index as a stored byte ----
QString wordText(const QStringList &words, const QString &value);
Read readWord(const QStringList &words, const QString &text);

// ---- true and false: "01" and "00" ----
QString boolText(const QString &value);
Read readBool(const QString &text);
// The receiver-disabled check box of the FM radio is stored inverted: true is "00".
QString invertedBoolText(const QString &value);
Read readInvertedBool(const QString &text);

// ---- texts: channel name, boot message ----
QString nameText(const QString &value);
Read readName(const QString &text);
QString bootMessageText(const QString &value);
Read readBootMessage(const QString &text);

// ---- DTMF codes ----
enum class CodeKind { PttId, AutoDial, StunKill, IdCode };
QString codeText(CodeKind kind, const QString &value);
Read readCode(CodeKind kind, const QString &text);

// The group call code: Off, A, B, C, D, *, # as the DTMF tab's list (stored FF, 0A..0F).
QString groupCallText(const QString &value);
Read readGroupCall(const QString &text);

// ---- band limits in whole MHz, 0 when not set ----
QString bandLimitText(const QString &value);
Read readBandLimit(const QString &text);
// Whole MHz of a stored limit.
int bandLimitNumber(const QString &value);

// ---- FM frequencies in MHz, 65.0..108.0; empty for an empty memory ("0000") ----
QString fmText(const QString &value);
Read readFm(const QString &text);
QString emptyFmValue();

// ---- channels ----
// True when channel n (1..128) holds anything but what an empty channel holds once saved:
// decode lists it, and changes to it need no receive frequency.
bool channelInUse(const FieldValueStore &store, int n);

// ---- messages shared by the reader ----
// "'Huge' is not one of Low, Middle, High"
QString notOneOf(const QString &text, const QStringList &words);
// The characters of a set for a message: "0-9 A-Z @ > = < ; : ? space".
QString describeCharacters(const QString &set, const QString &spaceWord);

// Whether a normal-form text gives the stored value back (the writer's test).
inline bool givesBack(const Read &read, const QString &value) { return read.ok() && read.value == value; }
} // namespace YamlValues
