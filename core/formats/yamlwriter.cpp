/*
 * Turns a saved field store into the YAML text: imageToYaml builds a Writer, and its text()
 * appends each section to one QString in a fixed order and returns it as UTF-8. Every stored value
 * passes through form(): the normal-form text from YamlValues is read back with its matching
 * reader, and it is written only when that read gives the stored value back; otherwise the raw
 * form from rawText is written. The band limits taken at construction are shared by the frequency
 * check of every channel. Entries are indented two spaces per nesting level under the section
 * keys.
 */
#include "formats/yamlwriter.h"

#include "formats/yamlkeys.h"
#include "formats/yamltext.h"
#include "formats/yamlvalues.h"
#include "image/channelrecord.h"
#include "image/memorymap.h"
#include "image/settingstable.h"

using namespace YamlValues;
using YamlKeys::ChannelKey;

namespace {
// The normal form `written` when reading `text` back gives the value, else the raw form.
QString form(const QString &value, const QString &written, const Read &back, const RawShape &shape)
{
    // A read that fails, or succeeds with a different value string, sends the value to the raw
    // form, so encoding the text restores the same stored value.
    return givesBack(back, value) ? written : YamlText::raw(rawText(value, shape), shape.isNumber());
}

QString wordForm(const QStringList &words, const QString &value, const RawShape &shape)
{
    const QString text = wordText(words, value);
    // The written text is the YamlText::word output, but the reader is given the bare word, since
    // it matches against the list's words.
    return form(value, YamlText::word(text), readWord(words, text), shape);
}

QString boolForm(const QString &value, const RawShape &shape)
{
    const QString text = boolText(value);
    return form(value, text, readBool(text), shape);
}

class Writer
{
public:
    // The band limits are read once here and reused by readFrequency for the rx and tx of every
    // channel.
    explicit Writer(const FieldValueStore &store)
        : m_store(store)
        , m_bands(bandLimitsOf(store))
    {
    }

    QByteArray text()
    {
        // The call order is the section order of the output; channels() relies on its section
        // header being the last text appended before its loop.
        header();
        bands();
        channels();
        settings();
        bootMessage();
        dtmf();
        fm();
        passThrough();
        return m_out.toUtf8();
    }

private:
    // Every line ends in a newline, so the next append starts a fresh line.
    void line(const QString &text) { m_out += text + QLatin1Char('\n'); }
    void entry(int indent, const QString &key, const QString &value)
    {
        m_out += QString(indent, QLatin1Char(' ')) + key + QStringLiteral(": ") + value + QLatin1Char('\n');
    }
    void section(const char *comment, const char *key)
    {
        // The leading newline leaves a blank line between sections; the comment must end in its
        // own newline because the key follows it directly.
        m_out += QLatin1Char('\n') + QString::fromUtf8(comment) + QLatin1String(key) + QStringLiteral(":\n");
    }

    void header()
    {
        line(QStringLiteral(
            "# KQ83 radio configuration. kq83-cli decode writes it, encode and apply read it, the\n"
            "# programming tool opens and saves it. Values are the window's words in English;\n"
            "# {raw: ...} is a stored value the window cannot show or would not accept, written\n"
            "# back as it stands. kq83-cli schema prints the JSON Schema of this form."));
    }

    void bands()
    {
        section("# Frequency bands in whole MHz (0: not set): a channel frequency lies in band A or\n"
                "# band B, upper limits excluded.\n",
                YamlKeys::Bands);
        // Slots 3001..3004 are band A start and end, then band B start and end.
        QString written[4];
        bool normal[4];
        for (int i = 0; i < 4; ++i) {
            const QString value = m_store.value(Slots::bootBand(3001 + i));
            const QString text = bandLimitText(value);
            normal[i] = givesBack(readBandLimit(text), value);
            written[i] = text;
        }
        // A band whose start lies above its end is refused in normal form: both limits raw.
        for (int band = 0; band < 2; ++band) {
            const int start = 2 * band;
            if (normal[start] && normal[start + 1] && written[start].toInt() > written[start + 1].toInt())
                normal[start] = normal[start + 1] = false;
        }
        for (int i = 0; i < 4; ++i) {
            // The value is read again here because only the texts and flags were kept from the
            // first pass.
            const QString value = m_store.value(Slots::bootBand(3001 + i));
            const RawShape shape = rawShapeOf(BootBandRegion, uint32_t(3001 + i));
            entry(2, YamlKeys::bandKey(i),
                  normal[i] ? written[i] : YamlText::raw(rawText(value, shape), shape.isNumber()));
        }
    }

    void channels()
    {
        section("# Channels in use by number, 1-128; empty channels are left out. Frequencies and\n"
                "# the offset in MHz; tones off, a CTCSS tone or a DCS code (D023N normal, D023I inverted).\n",
                YamlKeys::Channels);
        bool any = false;
        for (int n = 1; n <= 128; ++n) {
            if (!channelInUse(m_store, n))
                continue;
            any = true;
            line(QStringLiteral("  %1:").arg(n));
            channel(n);
        }
        // With no channel in use, the last character is the newline after "channels:", which
        // becomes " {}\n" so the key holds an empty mapping.
        if (!any)
            m_out.replace(m_out.size() - 1, 1, QStringLiteral(" {}\n"));
    }

    QString channelValue(int n, int k) const { return m_store.value(Slots::channel(n, k)); }
    // Channel field k is id 1000 + k in the channel region.
    RawShape channelShape(int k) const { return rawShapeOf(ChannelRegion, uint32_t(1000 + k)); }

    void channelEntry(ChannelKey key, const QString &value) { entry(4, YamlKeys::channelKey(key), value); }

    void channel(int n)
    {
        const QString name = m_store.value(Slots::name(n));
        const QString nameShown = nameText(name);
        channelEntry(ChannelKey::Name, form(name, YamlText::quoted(nameShown), readName(nameShown),
                                            rawShapeOf(NameRegion, 5000)));
        for (ChannelKey key : {ChannelKey::Rx, ChannelKey::Tx}) {
            const int k = YamlKeys::channelField(key);
            const QString text = frequencyText(channelValue(n, k));
            // The MHz text is checked with the bands, so whether it is kept depends on them as
            // well as on the stored digits.
            channelEntry(key, form(channelValue(n, k), text, readFrequency(text, m_bands), channelShape(k)));
        }
        const QString direction = channelValue(n, ChOffsetDir);
        channelEntry(ChannelKey::OffsetDirection,
                     wordForm(YamlWords::offsetDirectionWords(), direction, channelShape(ChOffsetDir)));
        // The offset the window shows: how far tx lies above (Plus) or below (Minus) rx.
        const qint64 rx = storedUnits(channelValue(n, ChRxFreq));
        const qint64 tx = storedUnits(channelValue(n, ChTxFreq));
        const int sign = direction == QLatin1String("02") ? 1 : direction == QLatin1String("01") ? -1 : 0;
        // The offset has no stored field, so there is no raw fallback: it is written only when
        // both frequencies are plain digits and tx lies on the side the direction names.
        if (sign != 0 && rx >= 0 && tx >= 0 && sign * (tx - rx) >= 0)
            channelEntry(ChannelKey::Offset, offsetText(sign * (tx - rx)));
        for (ChannelKey key : {ChannelKey::RxTone, ChannelKey::TxTone}) {
            const int k = YamlKeys::channelField(key);
            const QString text = toneText(channelValue(n, k));
            // The quoted tone text is written, while the reader checks the unquoted text.
            channelEntry(key, form(channelValue(n, k), YamlText::quoted(text), readTone(text), channelShape(k)));
        }
        channelEntry(ChannelKey::Power,
                     wordForm(YamlWords::powerWords(), channelValue(n, ChPower), channelShape(ChPower)));
        channelEntry(ChannelKey::Bandwidth,
                     wordForm(YamlWords::bandwidthWords(), channelValue(n, ChNarrow), channelShape(ChNarrow)));
        for (ChannelKey key : {ChannelKey::Scan, ChannelKey::BusyLockout, ChannelKey::DtmfSignalling}) {
            const int k = YamlKeys::channelField(key);
            channelEntry(key, boolForm(channelValue(n, k), channelShape(k)));
        }
        channelEntry(ChannelKey::PttId,
                     wordForm(YamlWords::pttIdWords(), channelValue(n, ChDtmfSend), channelShape(ChDtmfSend)));
    }

    void settings()
    {
        section("# Function settings by key, with the option the window shows.\n", YamlKeys::Settings);
        // Setting i is id 2000 + i, with its shape looked up in region 1.
        for (int i = 0; i < Settings::Count; ++i) {
            const QString value = m_store.value(Slots::setting(2000 + i));
            const RawShape shape = rawShapeOf(1, uint32_t(2000 + i));
            QString written;
            // This setting is a stored-inverted check box, so it goes through the inverted true
            // and false rather than a word list.
            if (i == Settings::RadioBanIndex) {
                const QString text = invertedBoolText(value);
                written = form(value, text, readInvertedBool(text), shape);
            } else {
                written = wordForm(YamlWords::settingOptions(i), value, shape);
            }
            entry(2, QLatin1String(Settings::setting(i).key), written);
        }
    }

    void bootMessage()
    {
        const QString value = m_store.value(Slots::bootBand(3000));
        const QString text = bootMessageText(value);
        // The boot message is a top-level key with no section of its own, so its comment is
        // appended directly.
        m_out += QStringLiteral("\n# Boot message: up to 6 characters; a save fills it with spaces.\n");
        entry(0, QLatin1String(YamlKeys::BootMessage),
              form(value, YamlText::quoted(text), readBootMessage(text), rawShapeOf(BootBandRegion, 3000)));
    }

    QString code(CodeKind kind, int id) const
    {
        const QString value = m_store.value(Slots::dtmf(id));
        const QString text = codeText(kind, value);
        return form(value, YamlText::quoted(text), readCode(kind, text), rawShapeOf(DtmfRegion, uint32_t(id)));
    }

    void dtmf()
    {
        section("# DTMF: PTT-ID codes, ID code, stun and kill codes, group call, auto-dial memories 1-8.\n",
                YamlKeys::Dtmf);
        for (const YamlKeys::DtmfCode &c : YamlKeys::dtmfCodes()) {
            // Id 7012 is the ID code, other ids from 7010 up are stun and kill codes, and lower
            // ids are PTT-ID codes.
            const CodeKind kind = c.id == 7012 ? CodeKind::IdCode : c.id >= 7010 ? CodeKind::StunKill : CodeKind::PttId;
            entry(2, QLatin1String(c.key), code(kind, c.id));
        }
        // The group call, id 7013, is written as a list word, not as a quoted code.
        const QString groupCall = m_store.value(Slots::dtmf(7013));
        const QString groupCallWord = groupCallText(groupCall);
        entry(2, QLatin1String(YamlKeys::GroupCall), form(groupCall, YamlText::word(groupCallWord),
                                                          readGroupCall(groupCallWord), rawShapeOf(DtmfRegion, 7013)));
        line(QStringLiteral("  %1:").arg(QLatin1String(YamlKeys::AutoDial)));
        // All eight auto-dial memories are written, ids 7002..7009, whether empty or not.
        for (int m = 1; m <= 8; ++m)
            entry(4, QString::number(m), code(CodeKind::AutoDial, 7001 + m));
    }

    QString fmForm(int slot) const
    {
        const QString value = m_store.value(Slots::fm(slot));
        const QString text = fmText(value);
        // Every FM slot shares the raw shape of id 4000.
        return form(value, text, readFm(text), rawShapeOf(FmRegion, 4000));
    }

    void fm()
    {
        section("# FM radio in MHz, 65.0-108.0: the free-tuning frequency (null: none) and the memories\n"
                "# 1-25 in use. Work mode and receiver off are settings (fm_work_mode, fm_receiver_off).\n",
                YamlKeys::Fm);
        // Slot 25 is the free-tuning frequency; when it holds the empty value it is written as
        // null instead of being formatted.
        const bool noFreeTuning = m_store.value(Slots::fm(25)) == emptyFmValue();
        entry(2, QLatin1String(YamlKeys::FreeTuning), noFreeTuning ? QStringLiteral("null") : fmForm(25));
        QStringList memories;
        // Memories 0..24 are written as 1..25, and empty ones are left out.
        for (int j = 0; j < 25; ++j) {
            if (m_store.value(Slots::fm(j)) != emptyFmValue())
                memories << QStringLiteral("    %1: %2\n").arg(j + 1).arg(fmForm(j));
        }
        // The memory lines are collected first so the key line, with " {}" when there are none,
        // comes before them.
        m_out += QStringLiteral("  %1:%2\n").arg(QLatin1String(YamlKeys::FmChannels),
                                                 memories.isEmpty() ? QStringLiteral(" {}") : QString());
        m_out += memories.join(QString());
    }

    void passThrough()
    {
        section("# The block at 0x0D10, which the window does not show: each field as stored.\n",
                YamlKeys::PassThrough);
        // The 19 pass-through fields, ids 6000..6018, are always written raw: numbers plain, hex
        // digits quoted.
        for (int i = 0; i < 19; ++i) {
            const RawShape shape = rawShapeOf(PassThroughRegion, uint32_t(6000 + i));
            const QString text = rawText(m_store.value(Slots::PassThroughBase + i), shape);
            entry(2, YamlKeys::passThroughKey(i), shape.isNumber() ? text : YamlText::quoted(text));
        }
    }

    // A reference: the store must outlive the Writer, as it does in imageToYaml, where the Writer
    // lives for one expression.
    const FieldValueStore &m_store;
    const BandLimits m_bands;
    QString m_out;
};
} // namespace

QByteArray imageToYaml(const FieldValueStore &saved)
{
    return Writer(saved).text();
}
