/*
 * Builds the image's JSON text by hand rather than through a QJsonObject, so keys keep a fixed
 * order and a fixed layout: one channel per line, one setting per line, the other sections inline.
 * Each small helper returns a finished JSON fragment as text (an escaped string, a boolean, a
 * key-value pair, an inline object or array). The section builders compose these fragments from
 * values read out of the FieldValueStore by slot id. imageToJson joins the sections at a two-space
 * indent and encodes the result as UTF-8.
 */
#include "formats/imagejson.h"

#include "image/channelrecord.h"
#include "image/regionvalues.h"
#include "image/settingstable.h"
#include "image/valuewords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace {
// A JSON string literal, escaped by Qt's own writer.
QString str(const QString &text)
{
    // Qt escapes only whole documents, so the text is wrapped in a one-element array; the compact
    // form is ["text"], and dropping its first and last bytes leaves the quoted, escaped literal
    // "text".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The key is escaped here, but json is already a finished fragment and goes in as it stands.
QString pair(const QString &key, const QString &json)
{
    return str(key) + QStringLiteral(": ") + json;
}

// An object on one line: {"a": 1, "b": 2}.
QString inlineObject(const QStringList &pairs)
{
    return QLatin1Char('{') + pairs.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString stringArray(const QStringList &items)
{
    // An empty list gives [].
    QStringList quoted;
    for (const QString &s : items)
        quoted << str(s);
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// A value's English word as a JSON string.
QString wordJson(ValueWords::List list, int index)
{
    return str(ValueWords::wordInEnglish(list, index));
}

QString channelJson(const ChannelRecord &c)
{
    using ValueWords::List;
    // Frequencies and tones stay JSON strings as the record holds them; only the number is a JSON
    // number, and the three list-backed fields become words.
    return inlineObject({
        pair(QStringLiteral("number"), QString::number(c.number)),
        pair(QStringLiteral("name"), str(c.name)),
        pair(QStringLiteral("rxFrequency"), str(c.rxFrequency)),
        pair(QStringLiteral("txFrequency"), str(c.txFrequency)),
        pair(QStringLiteral("rxTone"), str(c.rxTone)),
        pair(QStringLiteral("txTone"), str(c.txTone)),
        pair(QStringLiteral("offsetDirection"), wordJson(List::OffsetDirection, c.offsetDirection)),
        pair(QStringLiteral("pttIdMode"), wordJson(List::PttId, c.pttIdMode)),
        pair(QStringLiteral("busyLockout"), boolean(c.busyLockout)),
        pair(QStringLiteral("dtmfSignalling"), boolean(c.dtmfSignalling)),
        pair(QStringLiteral("power"), wordJson(List::Power, c.power)),
        pair(QStringLiteral("narrow"), boolean(c.narrow)),
        pair(QStringLiteral("scan"), boolean(c.scan)),
    });
}

QString settingsJson(const FieldValueStore &store)
{
    QStringList lines;
    // Setting i lives in slot 2000 + i, so the settings table's order is both the slot order and
    // the output order.
    for (int i = 0; i < Settings::Count; ++i) {
        const QString value = store.value(Slots::setting(2000 + i));
        // Only the radio ban entry is written as a boolean; every other setting becomes its
        // English value text.
        const QString json = i == Settings::RadioBanIndex ? boolean(Settings::radioBanChecked(value))
                                                          : str(Settings::valueTextInEnglish(i, value));
        lines << QStringLiteral("    ") + pair(QLatin1String(Settings::setting(i).key), json);
    }
    // The closing brace sits at two spaces to line up with the "settings" key it belongs to.
    return QStringLiteral("{\n") + lines.join(QStringLiteral(",\n")) + QStringLiteral("\n  }");
}

// A band limit as a number of whole MHz; null when the limit is empty.
QString bandJson(const FieldValueStore &store, int id)
{
    const QString text = BootBandValues::decodeBandLimit(store.value(Slots::bootBand(id)));
    // The decoded text goes in unquoted, so it must already be a bare number; an empty limit
    // becomes null.
    return text.isEmpty() ? QStringLiteral("null") : text;
}

QString fmJson(const FieldValueStore &store)
{
    QStringList channels;
    // FM slots 0-24 are the channel list; slot 25 holds the current frequency and is written apart
    // as "current".
    for (int j = 0; j < 25; ++j)
        channels << FmValues::slotToText(store.value(Slots::fm(j)));
    return inlineObject({
        pair(QStringLiteral("current"), str(FmValues::slotToText(store.value(Slots::fm(25))))),
        pair(QStringLiteral("channels"), stringArray(channels)),
    });
}

QString dtmfJson(const FieldValueStore &store)
{
    using namespace DtmfValues;
    auto slot = [&](int id) { return store.value(Slots::dtmf(id)); };
    // Codes as the DTMF editor holds them, which is what a save writes.
    QStringList autoDial;
    // Slots 7002-7009 are the eight auto-dial codes, kept in that order in the array.
    for (int id = 7002; id <= 7009; ++id)
        autoDial << heldPackedText(slot(id));
    return inlineObject({
        pair(QStringLiteral("pttIdStart"), str(heldPackedText(slot(7000)))),
        pair(QStringLiteral("pttIdEnd"), str(heldPackedText(slot(7001)))),
        pair(QStringLiteral("idCode"), str(heldIdCodeText(slot(7012)))),
        pair(QStringLiteral("stunCode"), str(heldCountedText(slot(7010)))),
        pair(QStringLiteral("killCode"), str(heldCountedText(slot(7011)))),
        pair(QStringLiteral("groupCall"), wordJson(ValueWords::List::GroupCall, groupCallToIndex(slot(7013)))),
        pair(QStringLiteral("autoDial"), stringArray(autoDial)),
    });
}
} // namespace

QByteArray imageToJson(const FieldValueStore &store)
{
    QStringList channels;
    // Empty channels are left out, so a position in the array is not the channel number; that is
    // why each object carries "number".
    for (int n = 1; n <= 128; ++n) {
        const ChannelRecord c = ChannelRecord::fromStore(store, n);
        if (!c.isEmpty())
            channels << QStringLiteral("    ") + channelJson(c);
    }
    // With no channels in use, the array is written as [] on the key's own line.
    const QString channelsJson = channels.isEmpty()
        ? QStringLiteral("[]")
        : QStringLiteral("[\n") + channels.join(QStringLiteral(",\n")) + QStringLiteral("\n  ]");

    const QStringList top{
        pair(QStringLiteral("channels"), channelsJson),
        pair(QStringLiteral("settings"), settingsJson(store)),
        pair(QStringLiteral("bootMessage"), str(BootBandValues::decodeBootMessage(store.value(Slots::bootBand(3000))))),
        pair(QStringLiteral("bands"), inlineObject({
            pair(QStringLiteral("aStart"), bandJson(store, 3001)),
            pair(QStringLiteral("aEnd"), bandJson(store, 3002)),
            pair(QStringLiteral("bStart"), bandJson(store, 3003)),
            pair(QStringLiteral("bEnd"), bandJson(store, 3004)),
        })),
        pair(QStringLiteral("fm"), fmJson(store)),
        pair(QStringLiteral("dtmf"), dtmfJson(store)),
    };
    QString out = QStringLiteral("{\n");
    // A comma follows every top-level pair except the last, because JSON allows no trailing comma.
    for (int i = 0; i < top.size(); ++i)
        out += QStringLiteral("  ") + top.at(i) + (i + 1 < top.size() ? QStringLiteral(",\n") : QStringLiteral("\n"));
    out += QStringLiteral("}\n");
    return out.toUtf8();
}
