/*
 * Builds the draft-07 JSON Schema of the YAML form from the same tables the reader uses: key lists
 * from YamlKeys, words from YamlWords, character sets, and each field's raw shape from rawShapeOf.
 * Small helpers build closed objects, integer ranges, enums and text patterns. field() joins a
 * value's normal form and its {raw: ...} form with anyOf. Each section function assembles its
 * properties, and yamlSchemaJson puts the sections under the root object and serializes it as
 * indented JSON.
 */
#include "formats/yamlschema.h"

#include "formats/yamlkeys.h"
#include "formats/yamlvalues.h"
#include "image/charactersets.h"
#include "image/englishtexts.h"
#include "image/memorymap.h"
#include "image/regionvalues.h"
#include "image/settingstable.h"
#include "image/tonelists.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace YamlValues;

namespace {
QJsonObject object(const QJsonObject &properties, const QString &description = QString())
{
    // additionalProperties false closes every object, matching forEachKey's errors for unknown
    // keys.
    QJsonObject o{{"type", "object"}, {"properties", properties}, {"additionalProperties", false}};
    if (!description.isEmpty())
        o.insert("description", description);
    return o;
}

QJsonObject described(QJsonObject schema, const QString &description)
{
    schema.insert("description", description);
    return schema;
}

QJsonObject integer(int maximum)
{
    return {{"type", "integer"}, {"minimum", 0}, {"maximum", maximum}};
}

QJsonObject rawForm(const RawShape &shape)
{
    // The raw form mirrors readRaw. A number shape takes an integer from 0 to maxNumber; any other
    // shape takes exactly hexDigits hex digits, for example 8 digits for a four-byte field.
    const QJsonObject raw = shape.isNumber()
        ? integer(shape.maxNumber)
        : QJsonObject{{"type", "string"}, {"pattern", QStringLiteral("^[0-9A-Fa-f]{%1}$").arg(shape.hexDigits)}};
    return {{"type", "object"},
            {"properties", QJsonObject{{YamlKeys::Raw, raw}}},
            {"required", QJsonArray{YamlKeys::Raw}},
            {"additionalProperties", false},
            {"description", "The stored value, written back as it stands"}};
}

// A field: its normal form or its raw form.
QJsonObject field(const QJsonObject &normal, const RawShape &shape, const QString &description)
{
    return {{"anyOf", QJsonArray{normal, rawForm(shape)}}, {"description", description}};
}

// The words, and those that are whole numbers also as numbers (a plain 5 in YAML is a number).
QJsonObject words(const QStringList &list)
{
    QJsonArray values;
    for (const QString &word : list) {
        values << word;
        // A word such as "5" is also listed as the number 5, because an unquoted 5 in YAML is an
        // integer. "05" or "5.0" stay strings only, since QString::number must give back the same
        // word.
        const qint64 number = decimalUnits(word, 0);
        if (number >= 0 && QString::number(number) == word)
            values << double(number);
    }
    return {{"enum", values}};
}

// A character class of the set for a pattern.
QString characterClass(const QString &set)
{
    QString out = QStringLiteral("[");
    QString seen;
    for (QChar c : set) {
        if (seen.contains(c))
            continue;
        seen += c;
        if (QStringLiteral("\\]^-[").contains(c))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char(']');
}

QJsonObject text(const QString &set, int length, const QString &tail = QString())
{
    // The pattern allows 0 up to length characters of the set, followed by the tail. For length 7
    // it reads ^[...]{0,7}$.
    const QString pattern = QStringLiteral("^%1{0,%2}%3$").arg(characterClass(set)).arg(length).arg(tail);
    return {{"type", "string"}, {"pattern", pattern}};
}

QJsonObject numberRange(double minimum, double maximum)
{
    return {{"type", "number"}, {"minimum", minimum}, {"maximum", maximum}};
}

QJsonObject frequency()
{
    // A frequency may be a YAML number or a string such as "145.50000" with at most three whole
    // and five decimal digits. Both stay within readFrequency's limit of 99999999 units of 0.00001
    // MHz.
    const QJsonObject number{{"type", "number"}, {"exclusiveMinimum", 0}, {"maximum", 999.99999}};
    const QJsonObject text{{"type", "string"}, {"pattern", "^[0-9]{1,3}(\\.[0-9]{1,5})?$"}};
    return {{"anyOf", QJsonArray{number, text}}};
}

QJsonObject tones()
{
    // "off" and the tone list's texts are enumerated as strings. Each CTCSS tone is added again as
    // a number, because an unquoted 88.5 in YAML is a float.
    QJsonArray values{"off"};
    for (const QString &tone : toneList())
        values << tone;
    for (const QString &tone : ctcssTones())
        values << tone.toDouble();
    return {{"enum", values}};
}

RawShape channelShape(int k)
{
    return rawShapeOf(ChannelRegion, uint32_t(1000 + k));
}

QJsonObject channel()
{
    using YamlKeys::ChannelKey;
    const QJsonObject boolean{{"type", "boolean"}};
    const auto key = [](ChannelKey k) { return YamlKeys::channelKey(k); };
    QJsonObject p;
    p.insert(key(ChannelKey::Name), field(text(channelNameCharacters(), ChannelValues::NameLength),
                                          rawShapeOf(NameRegion, 5000), "Name, up to 7 characters"));
    p.insert(key(ChannelKey::Rx),
             field(frequency(), channelShape(ChRxFreq), "Receive frequency in MHz, in band A or B"));
    p.insert(key(ChannelKey::Tx),
             field(frequency(), channelShape(ChTxFreq), "Transmit frequency in MHz, in band A or B"));
    p.insert(key(ChannelKey::OffsetDirection),
             field(words(YamlWords::offsetDirectionWords()), channelShape(ChOffsetDir),
                   "Where tx lies: as rx, below (Minus), above (Plus) or set apart"));
    // The offset has no raw form. It is a plain number of MHz that readOffset reads with up to
    // five decimals.
    p.insert(key(ChannelKey::Offset), described(numberRange(0, 999.99999), "How far tx lies from rx, in MHz"));
    p.insert(key(ChannelKey::RxTone), field(tones(), channelShape(ChRxTone), "Receive tone (decode)"));
    p.insert(key(ChannelKey::TxTone), field(tones(), channelShape(ChTxTone), "Transmit tone (encode)"));
    p.insert(key(ChannelKey::Power), field(words(YamlWords::powerWords()), channelShape(ChPower), "Transmit power"));
    p.insert(key(ChannelKey::Bandwidth),
             field(words(YamlWords::bandwidthWords()), channelShape(ChNarrow), "Bandwidth"));
    p.insert(key(ChannelKey::Scan), field(boolean, channelShape(ChScan), "Scanned"));
    p.insert(key(ChannelKey::BusyLockout),
             field(boolean, channelShape(ChBusyLock), "No transmitting on a busy channel"));
    p.insert(key(ChannelKey::DtmfSignalling), field(boolean, channelShape(ChDtmfSignal), "DTMF signalling"));
    p.insert(key(ChannelKey::PttId), field(words(YamlWords::pttIdWords()), channelShape(ChDtmfSend),
                                           "PTT-ID: sent before transmitting (BOT), at the end (EOT), both or not"));
    // A channel, or null to empty it.
    QJsonObject o = object(p, "A channel; a new channel needs rx; null empties the channel");
    // The type becomes ["object", "null"] so that a channel written as null validates, which
    // empties it when read.
    o.insert("type", QJsonArray{"object", "null"});
    return o;
}

QJsonObject channels()
{
    // The pattern matches 1 to 128 with optional leading zeros. 12[0-8] covers 120-128, 1[01][0-9]
    // covers 100-119, 0?[1-9][0-9] covers 10-99, and 0{0,2}[1-9] covers 1-9. "07" and "007" match;
    // "0" and "129" do not.
    const QString number = QStringLiteral("(12[0-8]|1[01][0-9]|0?[1-9][0-9]|0{0,2}[1-9])");
    // A key is one number or a range "a-b", with blanks allowed around each part, such as " 10 -
    // 20 ".
    const QString key = QStringLiteral("^ *%1 *(- *%1 *)?$").arg(number);
    return {{"type", "object"},
            {"patternProperties", QJsonObject{{key, channel()}}},
            {"additionalProperties", false},
            {"description", "Channels by number 1-128 or range (10-20); null empties a channel"}};
}

QJsonObject bands()
{
    QJsonObject p;
    // There are four limits with ids 3001 to 3004, each a whole number from 0 to 999, as readBands
    // reads them.
    for (int i = 0; i < 4; ++i)
        p.insert(YamlKeys::bandKey(i),
                 field(integer(999), rawShapeOf(BootBandRegion, uint32_t(3001 + i)), "Whole MHz"));
    return object(p, "Frequency bands in whole MHz; 0: not set");
}

QJsonObject settings()
{
    QJsonObject p;
    for (int i = 0; i < Settings::Count; ++i) {
        // RadioBanIndex alone is a boolean, as in readSettings. Every label is the setting's
        // English text from inEnglish.
        const QJsonObject normal = i == Settings::RadioBanIndex ? QJsonObject{{"type", "boolean"}}
                                                                : words(YamlWords::settingOptions(i));
        const QString label = inEnglish(Settings::Context, Settings::setting(i).label);
        p.insert(QLatin1String(Settings::setting(i).key), field(normal, rawShapeOf(1, uint32_t(2000 + i)), label));
    }
    return object(p, "Function settings");
}

QJsonObject dtmf()
{
    using namespace DtmfValues;
    QJsonObject p;
    for (const YamlKeys::DtmfCode &c : YamlKeys::dtmfCodes()) {
        // The same id rule as readDtmf applies: 7012 is an ID code, other ids from 7010 up are
        // stun/kill codes, and the rest are PTT-ID codes. Each kind has its own character set and
        // length.
        const QJsonObject normal = c.id == 7012 ? text(dtmfIdCharacters(), IdCodeLength)
                                 : c.id >= 7010 ? text(dtmfStunKillCharacters(), CountedCodeLength)
                                                : text(dtmfCodeCharacters(), PackedCodeLength);
        p.insert(QLatin1String(c.key), field(normal, rawShapeOf(DtmfRegion, uint32_t(c.id)), "DTMF code"));
    }
    p.insert(YamlKeys::GroupCall,
             field(words(YamlWords::groupCallWords()), rawShapeOf(DtmfRegion, 7013), "Group call code"));
    QJsonObject memories;
    for (int m = 1; m <= 8; ++m)
        memories.insert(QString::number(m), field(text(dtmfAutoDialCharacters(), PackedCodeLength),
                                                  rawShapeOf(DtmfRegion, uint32_t(7001 + m)), "Auto-dial memory"));
    p.insert(YamlKeys::AutoDial, object(memories, "Auto-dial memories 1-8"));
    return object(p, "DTMF codes");
}

QJsonObject fm()
{
    // An FM value is a number from 65 to 108, null for an empty slot, or the raw form of field
    // 4000. The one-decimal rule appears only in the description.
    const QJsonArray forms{numberRange(65, 108), QJsonObject{{"type", "null"}}, rawForm(rawShapeOf(FmRegion, 4000))};
    const QJsonObject frequency{{"anyOf", forms}, {"description", "MHz, 65.0-108.0, one decimal; null: empty"}};
    const QJsonObject memories{{"type", "object"},
                               {"patternProperties", QJsonObject{{"^0*([1-9]|1[0-9]|2[0-5])$", frequency}}},
                               {"additionalProperties", false},
                               {"description", "FM memories 1-25"}};
    return object({{YamlKeys::FreeTuning, frequency}, {YamlKeys::FmChannels, memories}}, "FM radio");
}

QJsonObject passThrough()
{
    QJsonObject p;
    // There are 19 pass-through keys with ids 6000 to 6018. Each one is given as an integer up to
    // its raw shape's maxNumber, with no {raw: ...} wrapper.
    for (int i = 0; i < 19; ++i) {
        const RawShape shape = rawShapeOf(PassThroughRegion, uint32_t(6000 + i));
        p.insert(YamlKeys::passThroughKey(i), integer(shape.maxNumber));
    }
    return object(p, "Fields the window does not show, as stored");
}
} // namespace

QByteArray yamlSchemaJson()
{
    QJsonObject p;
    p.insert(YamlKeys::Bands, bands());
    p.insert(YamlKeys::Channels, channels());
    p.insert(YamlKeys::Settings, settings());
    // The spaces a save fills the message with may follow it.
    const QJsonObject bootMessage =
        text(bootMessageCharacters(), BootBandValues::BootMessageLength, QStringLiteral(" *"));
    p.insert(YamlKeys::BootMessage,
             field(bootMessage, rawShapeOf(BootBandRegion, 3000), "Boot message, up to 6 characters"));
    p.insert(YamlKeys::Dtmf, dtmf());
    p.insert(YamlKeys::Fm, fm());
    p.insert(YamlKeys::PassThrough, passThrough());
    QJsonObject schema = object(p, "KQ83 radio configuration: kq83-cli decode, encode and apply");
    schema.insert("$schema", "http://json-schema.org/draft-07/schema#");
    schema.insert("title", "KQ83 radio configuration");
    return QJsonDocument(schema).toJson(QJsonDocument::Indented);
}
