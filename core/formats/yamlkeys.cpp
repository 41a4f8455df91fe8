/*
 * Defines the YAML keys and English value words as lists built on first use and held in
 * function-local statics, so the writer, reader and schema share the same lists. Order matters:
 * channelKeys is indexed by ChannelKey, and channelField maps that same order to stored channel
 * fields. Adding a channel key therefore means changing the enum, the key list and the field table
 * together. Word lists come from ValueWords or the settings table in English, whatever the
 * interface language.
 */
#include "formats/yamlkeys.h"

#include "image/englishtexts.h"
#include "image/fieldvaluestore.h"
#include "image/settingstable.h"
#include "image/valuewords.h"

#include <QVector>

const char *const YamlKeys::Bands = "bands";
const char *const YamlKeys::Channels = "channels";
const char *const YamlKeys::Settings = "settings";
const char *const YamlKeys::BootMessage = "boot_message";
const char *const YamlKeys::Dtmf = "dtmf";
const char *const YamlKeys::Fm = "fm";
const char *const YamlKeys::PassThrough = "pass_through";
const char *const YamlKeys::Raw = "raw";
const char *const YamlKeys::GroupCall = "group_call";
const char *const YamlKeys::AutoDial = "auto_dial";
const char *const YamlKeys::FreeTuning = "free_tuning";
const char *const YamlKeys::FmChannels = "channels";

namespace {
// Each C string is wrapped as a QLatin1String, so keys must be Latin-1 text.
QStringList latin1(std::initializer_list<const char *> keys)
{
    QStringList list;
    for (const char *key : keys)
        list << QLatin1String(key);
    return list;
}

QStringList englishList(ValueWords::List list)
{
    QStringList words;
    // Walks from index 0 until source gives no entry, so the count follows the value word table; a
    // list with three sources yields three words.
    for (int i = 0; ValueWords::source(list, i); ++i)
        words << ValueWords::wordInEnglish(list, i);
    return words;
}

// The keys and the compiled-in English never change while the program runs: each list is made once.
template <ValueWords::List list>
const QStringList &cachedList()
{
    // Each ValueWords::List argument instantiates its own static, built on its first call.
    static const QStringList words = englishList(list);
    return words;
}
} // namespace

const QStringList &YamlKeys::sections()
{
    // The same text "channels" is also FmChannels, the key of the FM memories inside the fm
    // section.
    static const QStringList keys = latin1({Bands, Channels, Settings, BootMessage, Dtmf, Fm, PassThrough});
    return keys;
}

QString YamlKeys::bandKey(int index)
{
    return bandKeys().value(index);
}

const QStringList &YamlKeys::bandKeys()
{
    static const QStringList keys = latin1({"a_start", "a_end", "b_start", "b_end"});
    return keys;
}

QString YamlKeys::channelKey(ChannelKey key)
{
    // value() gives an empty QString for Count or any index outside the list.
    return channelKeys().value(int(key));
}

const QStringList &YamlKeys::channelKeys()
{
    static const QStringList keys = latin1({"name", "rx", "tx", "offset_direction", "offset", "rx_tone", "tx_tone",
                                            "power", "bandwidth", "scan", "busy_lockout", "dtmf_signalling", "ptt_id"});
    return keys;
}

int YamlKeys::channelField(ChannelKey key)
{
    // By ChannelKey; the stored fields are the channel record's (image/fieldvaluestore.h).
    static const int fields[int(ChannelKey::Count)] = {
        -1, ChRxFreq, ChTxFreq, ChOffsetDir, -1, ChRxTone, ChTxTone, ChPower, ChNarrow, ChScan, ChBusyLock,
        ChDtmfSignal, ChDtmfSend};
    return fields[int(key)];
}

const QVector<YamlKeys::DtmfCode> &YamlKeys::dtmfCodes()
{
    static const QVector<DtmfCode> codes{
        {"ptt_id_start", 7000}, {"ptt_id_end", 7001}, {"id_code", 7012}, {"stun_code", 7010}, {"kill_code", 7011}};
    return codes;
}

const QStringList &YamlKeys::dtmfKeys()
{
    static const QStringList keys = [] {
        QStringList list;
        for (const DtmfCode &code : dtmfCodes())
            list << QLatin1String(code.key);
        // The group call and auto-dial keys follow the five DTMF code keys, giving seven keys.
        return list << QLatin1String(GroupCall) << QLatin1String(AutoDial);
    }();
    return keys;
}

const QStringList &YamlKeys::fmKeys()
{
    static const QStringList keys = latin1({FreeTuning, FmChannels});
    return keys;
}

QString YamlKeys::passThroughKey(int index)
{
    return QStringLiteral("field_%1").arg(6000 + index);
}

const QStringList &YamlKeys::passThroughKeys()
{
    static const QStringList keys = [] {
        QStringList list;
        // Nineteen keys, field_6000 to field_6018, each made by passThroughKey from its index.
        for (int i = 0; i < 19; ++i)
            list << passThroughKey(i);
        return list;
    }();
    return keys;
}

QStringList YamlWords::settingOptions(int i)
{
    // Built once for all Settings::Count settings, each option translated with Settings::Context;
    // value(i) gives an empty list for an index outside them.
    static const QVector<QStringList> options = [] {
        QVector<QStringList> all;
        for (int s = 0; s < Settings::Count; ++s) {
            QStringList words;
            for (const char *option : Settings::setting(s).options)
                words << inEnglish(Settings::Context, option);
            all << words;
        }
        return all;
    }();
    return options.value(i);
}

QStringList YamlWords::powerWords()
{
    return cachedList<ValueWords::List::Power>();
}

QStringList YamlWords::pttIdWords()
{
    return cachedList<ValueWords::List::PttId>();
}

QStringList YamlWords::offsetDirectionWords()
{
    return cachedList<ValueWords::List::OffsetDirection>();
}

QStringList YamlWords::groupCallWords()
{
    return cachedList<ValueWords::List::GroupCall>();
}

QStringList YamlWords::bandwidthWords()
{
    // Index 0 is the wide word and index 1 the narrow one, matching the narrow bit; unlike the
    // other word lists this one is built on each call.
    return {inEnglish(ValueWords::Context, ValueWords::bandwidthSource(false)),
            inEnglish(ValueWords::Context, ValueWords::bandwidthSource(true))};
}

QString YamlWords::listed(const QStringList &words)
{
    return words.join(QStringLiteral(", "));
}
