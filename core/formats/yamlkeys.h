#pragma once
// The keys and words of the YAML form of an image, written once for the writer, the reader
// and the schema. Values are the window's English words, taken from the settings table and
// the value words (image/settingstable.h, image/valuewords.h), whatever the interface language.

#include <QString>
#include <QStringList>
#include <QVector>

namespace YamlKeys {
// The sections, in the order decode writes them.
extern const char *const Bands;
extern const char *const Channels;
extern const char *const Settings;
extern const char *const BootMessage;
extern const char *const Dtmf;
extern const char *const Fm;
extern const char *const PassThrough;
const QStringList &sections();

// The key of the raw form: {raw: 3}.
extern const char *const Raw;

// Band limits, fields 3001..3004: a_start, a_end, b_start, b_end.
QString bandKey(int index);
const QStringList &bandKeys();

// The keys of a channel, in the order decode writes them. Offset is no stored field: it is
// worked out from the two frequencies and checks or moves the transmit frequency.
enum class ChannelKey {
    Name, Rx, Tx, OffsetDirection, Offset, RxTone, TxTone, Power, Bandwidth, Scan, BusyLockout,
    DtmfSignalling, PttId, Count
};
QString channelKey(ChannelKey key);
const QStringList &channelKeys();
// The stored channel field (ChannelField, 0..10) of a key; -1 for the name and the offset.
int channelField(ChannelKey key);

// The DTMF codes: key and field id, in the order decode writes them; then the group call
// and the auto-dial memories (fields 7002..7009, keys 1..8).
struct DtmfCode
{
    const char *key;
    int id;
};
const QVector<DtmfCode> &dtmfCodes();
extern const char *const GroupCall;
extern const char *const AutoDial;
const QStringList &dtmfKeys();

// The FM radio: the free-tuning frequency (slot 25) and the memories (slots 0..24, keys 1..25).
extern const char *const FreeTuning;
extern const char *const FmChannels;
const QStringList &fmKeys();

// The pass-through block's fields by index 0..18: field_6000 ... field_6018.
QString passThroughKey(int index);
const QStringList &passThroughKeys();
} // namespace YamlKeys

namespace YamlWords {
// The options of function setting i in English, in index order (empty for the check box).
QStringList settingOptions(int i);
// The power, PTT-ID, offset direction and group call words in English, in index order.
QStringList powerWords();
QStringList pttIdWords();
QStringList offsetDirectionWords();
QStringList groupCallWords();
// wide, narrow (the narrow bit 0 and 1).
QStringList bandwidthWords();
// The words joined for a message or a comment: "Low, Middle, High".
QString listed(const QStringList &words);
} // namespace YamlWords
