/*
 * Converts each kind of field value between its stored form and the text the YAML form uses, in
 * both directions. A *Text function gives the YAML text of a stored value. A read* function checks
 * a YAML text by the window's rules and returns a Read holding either a stored value (possibly
 * with a warning) or an error. decimalUnits is the exact decimal parser behind frequencies,
 * offsets, tones, band limits, FM, raw numbers and memory keys, and unitsText turns units back
 * into text. rawShapeOf and readRaw handle the {raw: ...} form from a field's description.
 */
#include "formats/yamlvalues.h"

#include "formats/yamlkeys.h"
#include "formats/yamlproblem.h"
#include "image/channelrecord.h"
#include "image/charactersets.h"
#include "image/fieldcodec.h"
#include "image/regionvalues.h"
#include "image/tonelists.h"

#include <QRegularExpression>
#include <cstdlib>

using namespace YamlValues;

namespace {
Read valueRead(const QString &value)
{
    Read read;
    read.value = value;
    return read;
}

Read errorRead(const QString &error)
{
    Read read;
    read.error = error;
    return read;
}

// Computes 10 to the power n by repeated multiplication; for example, 5 gives 100000.
qint64 powerOfTen(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The characters of the text that the set lacks, each once.
QString charactersNotIn(const QString &text, const QString &set)
{
    QString missing;
    for (QChar c : text) {
        if (!set.contains(c) && !missing.contains(c))
            missing += c;
    }
    return missing;
}

QString spaceWord()
{
    return YamlProblem::tr("空格");
}

// A text of at most `length` characters of the set, or what is wrong with it.
QString textProblem(const QString &text, int length, const QString &set)
{
    // Foreign characters are reported before length, so "ABCDEFGH!" with a 7-character limit gets
    // the character message.
    const QString missing = charactersNotIn(text, set);
    if (!missing.isEmpty())
        return YamlProblem::tr("“%1”含有不允许的字符 %2（允许：%3）")
            .arg(text, describeCharacters(missing, spaceWord()), describeCharacters(set, spaceWord()));
    if (text.size() > length)
        return YamlProblem::tr("“%1”超过 %2 个字符").arg(text).arg(length);
    return QString();
}

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}
} // namespace

// ---- raw form ----

RawShape YamlValues::rawShapeOf(const FieldDesc &field)
{
    // The span counts positions from `from` to `to` in either order, so 3 to 0 gives 4. A
    // 4-position bit field takes 0 to 15, a single-position field takes 0 to 255, and a wider
    // field takes 2 hex digits per position.
    const int span = std::abs(int(field.to) - int(field.from)) + 1;
    RawShape shape;
    if (field.kind == BitField)
        shape.maxNumber = (1 << span) - 1;
    else if (span == 1)
        shape.maxNumber = 255;
    else
        shape.hexDigits = 2 * span;
    return shape;
}

RawShape YamlValues::rawShapeOf(int region, uint32_t id)
{
    const FieldDesc *field = findFieldDesc(region, id);
    // Q_ASSERT stops a debug build on an unknown field. Otherwise a default RawShape is returned.
    Q_ASSERT(field);
    return field ? rawShapeOf(*field) : RawShape();
}

QString YamlValues::rawText(const QString &value, const RawShape &shape)
{
    // A number shape shows the stored hex value in decimal through hexValue. Any other shape shows
    // the value uppercased.
    return shape.isNumber() ? QString::number(hexValue(value, 0)) : value.toUpper();
}

Read YamlValues::readRaw(const QString &text, const RawShape &shape)
{
    if (shape.isNumber()) {
        // For example, with maxNumber 15, "16" is an error and "3" stores hexByteText(3).
        const qint64 n = decimalUnits(text, 0);
        if (n < 0 || n > shape.maxNumber)
            return errorRead(YamlProblem::tr("原始值“%1”不是 0 到 %2 之间的整数").arg(text).arg(shape.maxNumber));
        return valueRead(hexByteText(int(n)));
    }
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    // A hex text needs exactly hexDigits digits and is stored uppercase; "12e4ffff" becomes
    // "12E4FFFF" for 8 digits.
    if (text.size() != shape.hexDigits || !hex.match(text).hasMatch())
        return errorRead(YamlProblem::tr("原始值“%1”不是 %2 位十六进制数字").arg(text).arg(shape.hexDigits));
    return valueRead(text.toUpper());
}

// ---- exact decimals ----

qint64 YamlValues::decimalUnits(const QString &text, int decimals)
{
    // Only plain non-negative decimals match, with no sign, exponent, blank or leading dot. "-1",
    // "1e3" and ".5" all give -1.
    static const QRegularExpression plain(QStringLiteral("^([0-9]+)(?:\\.([0-9]+))?$"));
    const QRegularExpressionMatch m = plain.match(text);
    if (!m.hasMatch())
        return -1;
    QString whole = m.captured(1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    QString fraction = m.captured(2);
    // More than nine whole digits, after leading zeros are dropped, is refused. This keeps the
    // product below well inside qint64.
    if (whole.size() > 9)
        return -1;
    if (fraction.size() > decimals) {
        // Extra decimals are allowed only when they are all zero. With 1 decimal, "88.50" gives
        // 885 but "88.55" gives -1.
        if (fraction.mid(decimals).count(QLatin1Char('0')) != fraction.size() - decimals)
            return -1;
        fraction.truncate(decimals);
    }
    while (fraction.size() < decimals)
        fraction += QLatin1Char('0');
    // For example, "145.5" with 5 decimals gives 145 * 100000 + 50000 = 14550000.
    return whole.toLongLong() * powerOfTen(decimals) + (decimals > 0 ? fraction.toLongLong() : 0);
}

QString YamlValues::unitsText(qint64 units, int decimals, int minDecimals)
{
    const qint64 scale = powerOfTen(decimals);
    // The fraction is padded to `decimals` digits, then trailing zeros are dropped down to
    // minDecimals. 14550000 with 5 and 5 gives "145.50000", with 5 and 0 gives "145.5", and 650
    // with 1 and 1 gives "65.0".
    QString fraction = QStringLiteral("%1").arg(units % scale, decimals, 10, QLatin1Char('0'));
    while (fraction.size() > minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    const QString whole = QString::number(units / scale);
    return fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
}

// ---- channel frequencies ----

qint64 YamlValues::storedUnits(const QString &value)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{8}$"));
    // A stored frequency is eight decimal digits in units of 0.00001 MHz. Anything else gives -1.
    return digits.match(value).hasMatch() ? value.toLongLong() : -1;
}

QString YamlValues::storedFrequency(qint64 units)
{
    return QStringLiteral("%1").arg(units, 8, 10, QLatin1Char('0'));
}

QString YamlValues::frequencyText(const QString &value)
{
    const qint64 units = storedUnits(value);
    // A zero or unreadable value gives an empty text.
    return units > 0 ? unitsText(units, 5, 5) : QString();
}

QString YamlValues::bandsText(const BandLimits &bands)
{
    return QStringLiteral("%1-%2 MHz, %3-%4 MHz").arg(bands.aStart).arg(bands.aEnd).arg(bands.bStart).arg(bands.bEnd);
}

Read YamlValues::readFrequency(const QString &text, const BandLimits &bands)
{
    const qint64 units = decimalUnits(text, 5);
    // Zero and anything of 1000 MHz or more are refused before the band check.
    if (units <= 0 || units > 99999999)
        return errorRead(YamlProblem::tr("“%1”不是以 MHz 为单位的频率（小数点前最多 3 位、后最多 5 位）").arg(text));
    if (!bands.contains(units))
        return errorRead(YamlProblem::tr("%1 MHz 超出频段范围（%2）").arg(text, bandsText(bands)));
    Read read = valueRead(storedFrequency(units));
    // The window snaps a typed frequency; one read from a radio may lie off the grid and is kept.
    if (units % 500 != 0 && units % 625 != 0)
        read.warning = YamlProblem::tr("%1 MHz 不在 5/6.25 kHz 步进上，按原样保留").arg(text);
    return read;
}

// ---- offset ----

QString YamlValues::offsetText(qint64 units)
{
    return unitsText(units, 5, 0);
}

qint64 YamlValues::readOffset(const QString &text, QString &error)
{
    const qint64 units = decimalUnits(text, 5);
    // Returns the units, or -1 together with an error text.
    if (units < 0)
        error = YamlProblem::tr("“%1”不是以 MHz 为单位的差频（最多 5 位小数）").arg(text);
    return units;
}

bool YamlValues::offsetOnWindowSteps(const QString &text, qint64 units, QString &shown)
{
    // The text goes through formatOffset and loses any trailing dot. It counts as on the window's
    // steps only when the result reads back as the same units.
    shown = formatOffset(text);
    if (shown.endsWith(QLatin1Char('.')))
        shown.chop(1);
    return decimalUnits(shown, 5) == units;
}

// ---- tones ----

QString YamlValues::toneText(const QString &value)
{
    const QString text = ChannelRecord::exactToneText(value);
    // The stored off tone is written in lowercase. readTone accepts off in any case.
    return text == QLatin1String("OFF") ? QStringLiteral("off") : text;
}

Read YamlValues::readTone(const QString &text)
{
    if (text.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
        return valueRead(QStringLiteral("FFFF"));
    QString tone = text.toUpper();
    // A numeric tone is normalized to one decimal, so "67", "67.0" and "67.00" all become "67.0".
    // DCS texts such as D023N fail decimalUnits and stay as uppercased.
    const qint64 tenths = decimalUnits(tone, 1);
    if (tenths >= 0)
        tone = unitsText(tenths, 1, 1); // 67 is the tone 67.0
    // "OFF" is refused here even if the tone list holds it; off is handled above and stored as
    // FFFF.
    if (tone == QLatin1String("OFF") || !toneList().contains(tone))
        return errorRead(YamlProblem::tr("“%1”不是亚音：请写 off、CTCSS 亚音（如 88.5）或 DCS 码（如 D023N、D023I）")
                             .arg(text));
    return valueRead(textToTone(tone));
}

// ---- words ----

QString YamlValues::wordText(const QStringList &words, const QString &value)
{
    // The stored byte is an index into the word list. An unreadable or out-of-range value gives an
    // empty text.
    return words.value(hexValue(value, -1));
}

Read YamlValues::readWord(const QStringList &words, const QString &text)
{
    for (int i = 0; i < words.size(); ++i) {
        // Matching ignores case, and the word's index is stored as a byte text. With Low, Middle,
        // High, "high" stores hexByteText(2).
        if (words.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return valueRead(hexByteText(i));
    }
    return errorRead(notOneOf(text, words));
}

QString YamlValues::notOneOf(const QString &text, const QStringList &words)
{
    return YamlProblem::tr("“%1”不是以下之一：%2").arg(text, words.join(QStringLiteral(", ")));
}

// ---- true and false ----

QString YamlValues::boolText(const QString &value)
{
    const int v = hexValue(value, -1);
    // Any stored value other than 0 or 1 gives an empty text.
    return v == 1 ? QStringLiteral("true") : v == 0 ? QStringLiteral("false") : QString();
}

Read YamlValues::readBool(const QString &text)
{
    const QString t = text.toLower();
    // yes/no and on/off are accepted alongside true/false, in any case.
    if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("on"))
        return valueRead(QStringLiteral("01"));
    if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("off"))
        return valueRead(QStringLiteral("00"));
    return errorRead(YamlProblem::tr("“%1”不是 true 或 false").arg(text));
}

QString YamlValues::invertedBoolText(const QString &value)
{
    const int v = hexValue(value, -1);
    return v == 0 ? QStringLiteral("true") : v == 1 ? QStringLiteral("false") : QString();
}

Read YamlValues::readInvertedBool(const QString &text)
{
    Read read = readBool(text);
    // The field stores the opposite value: true becomes 00 and false becomes 01.
    if (read.ok())
        read.value = read.value == QLatin1String("01") ? QStringLiteral("00") : QStringLiteral("01");
    return read;
}

// ---- texts ----

QString YamlValues::nameText(const QString &value)
{
    return ChannelValues::decodeName(value);
}

Read YamlValues::readName(const QString &text)
{
    const QString problem = textProblem(text, ChannelValues::NameLength, channelNameCharacters());
    return problem.isEmpty() ? valueRead(ChannelValues::encodeName(text)) : errorRead(problem);
}

QString YamlValues::bootMessageText(const QString &value)
{
    // The spaces a save fills the message with are no part of it.
    return withoutTrailingSpaces(BootBandValues::decodeBootMessage(value));
}

Read YamlValues::readBootMessage(const QString &text)
{
    // Trailing spaces are stripped before the check, so "HELLO   " counts as 5 characters.
    const QString message = withoutTrailingSpaces(text);
    const QString problem = textProblem(message, BootBandValues::BootMessageLength, bootMessageCharacters());
    return problem.isEmpty() ? valueRead(BootBandValues::encodeBootMessage(message)) : errorRead(problem);
}

// ---- DTMF codes ----

QString YamlValues::codeText(CodeKind kind, const QString &value)
{
    using namespace DtmfValues;
    switch (kind) {
    case CodeKind::PttId:
    case CodeKind::AutoDial: return packedToText(value);
    case CodeKind::StunKill: return countedToText(value);
    // The ID code falls through to idCodeToText after the switch.
    case CodeKind::IdCode: break;
    }
    return idCodeToText(value);
}

Read YamlValues::readCode(CodeKind kind, const QString &text)
{
    using namespace DtmfValues;
    QString problem;
    QString value;
    switch (kind) {
    case CodeKind::PttId:
        problem = textProblem(text, PackedCodeLength, dtmfCodeCharacters());
        // The check and the encoding both run. The encoded value is returned only when no problem
        // was found.
        value = textToPacked(text);
        break;
    case CodeKind::AutoDial:
        problem = textProblem(text, PackedCodeLength, dtmfAutoDialCharacters());
        value = textToPacked(text);
        break;
    case CodeKind::StunKill:
        problem = textProblem(text, CountedCodeLength, dtmfStunKillCharacters());
        value = textToCounted(text);
        break;
    case CodeKind::IdCode:
        problem = textProblem(text, IdCodeLength, dtmfIdCharacters());
        value = textToIdCode(text);
        break;
    }
    return problem.isEmpty() ? valueRead(value) : errorRead(problem);
}

QString YamlValues::groupCallText(const QString &value)
{
    return YamlWords::groupCallWords().value(DtmfValues::groupCallToIndex(value));
}

Read YamlValues::readGroupCall(const QString &text)
{
    Read read = readWord(YamlWords::groupCallWords(), text);
    if (read.ok())
        read.value = DtmfValues::indexToGroupCall(hexValue(read.value, 0));
    return read;
}

// ---- band limits ----

int YamlValues::bandLimitNumber(const QString &value)
{
    return BootBandValues::decodeBandLimit(value).toInt();
}

QString YamlValues::bandLimitText(const QString &value)
{
    return QString::number(bandLimitNumber(value));
}

Read YamlValues::readBandLimit(const QString &text)
{
    const qint64 mhz = decimalUnits(text, 0);
    // Only whole MHz are accepted: "430.0" reads as 430, but "430.5" is an error.
    if (mhz < 0 || mhz > 999)
        return errorRead(YamlProblem::tr("“%1”不是 0 到 999 之间的整数 MHz").arg(text));
    return valueRead(BootBandValues::encodeBandLimit(QString::number(mhz)));
}

// ---- FM ----

QString YamlValues::emptyFmValue()
{
    return QStringLiteral("0000");
}

QString YamlValues::fmText(const QString &value)
{
    const qint64 tenths = decimalUnits(FmValues::slotToText(value), 1);
    return tenths > 0 ? unitsText(tenths, 1, 1) : QString();
}

Read YamlValues::readFm(const QString &text)
{
    const qint64 tenths = decimalUnits(text, 1);
    // The range is 650 to 1080 tenths. "100.15" fails the one-decimal rule, and "64.9" gives 649,
    // which is below the range.
    if (tenths < 650 || tenths > 1080)
        return errorRead(YamlProblem::tr("“%1”不是 65.0 到 108.0 MHz 之间最多 1 位小数的频率").arg(text));
    // The tenths are rewritten as text with one decimal before encoding, so "88" and "88.00" both
    // store as "88.0".
    return valueRead(FmValues::textToSlot(unitsText(tenths, 1, 1)));
}

// ---- channels ----

bool YamlValues::channelInUse(const FieldValueStore &store, int n)
{
    // An empty channel: the empty-channel values, its name six 0x00 bytes (the seventh erased
    // once saved). A channel whose block the template lacks is not saved.
    static const QString savedEmptyName = [] {
        // Computed once: the empty name value is written into a 32-character run of F and
        // extracted again.
        const FieldDesc *name = findFieldDesc(4, 5000);
        return extractField(insertField(QString(32, QLatin1Char('F')), *name, ChannelValues::emptyNameValue()), *name);
    }();
    bool empty = true;
    bool absent = true;
    for (int k = 0; k < Slots::ChannelFields; ++k) {
        const QString value = store.value(Slots::channel(n, k));
        empty = empty && value == ChannelValues::emptyFieldValue(k);
        absent = absent && value.isEmpty();
    }
    const QString name = store.value(Slots::name(n));
    // A channel whose fields are all empty strings is not in use. Neither is a channel with all
    // empty-channel values and an empty name in either form. With all empty-channel values and the
    // name "ABC", the channel is in use.
    return !absent && !(empty && (name == savedEmptyName || name == ChannelValues::emptyNameValue()));
}

// ---- characters for a message ----

QString YamlValues::describeCharacters(const QString &set, const QString &spaceWord)
{
    QStringList parts;
    QString rest = set;
    const auto run = [&](QChar first, QChar last) {
        // A range is named only when every character in it is in the set. A set holding every
        // digit except 7 lists the digits one by one instead of as 0-9.
        for (ushort c = first.unicode(); c <= last.unicode(); ++c) {
            if (!rest.contains(QChar(c)))
                return;
        }
        parts << QStringLiteral("%1-%2").arg(first).arg(last);
        for (ushort c = first.unicode(); c <= last.unicode(); ++c)
            rest.remove(QChar(c));
    };
    // Only the runs 0-9, A-Z and a-z are tried, in that order. The remaining characters follow
    // singly.
    run(QLatin1Char('0'), QLatin1Char('9'));
    run(QLatin1Char('A'), QLatin1Char('Z'));
    run(QLatin1Char('a'), QLatin1Char('z'));
    QString seen;
    for (QChar c : qAsConst(rest)) {
        if (seen.contains(c))
            continue;
        seen += c;
        // A blank is shown as the given word, and control characters and DEL as \xHH.
        if (c == QLatin1Char(' '))
            parts << spaceWord;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            parts << QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            parts << QString(c);
    }
    return parts.join(QLatin1Char(' '));
}
