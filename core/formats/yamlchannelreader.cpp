// The channels section: what each entry gives is read once, then applied to its channel or to
// every channel of its range (ranges first, so a channel's own key has the last word), with
// the channel editor's rules for the transmit frequency.

#include "formats/yamlkeys.h"
#include "formats/yamlreading.h"
#include "image/channelrecord.h"
#include "image/fieldcodec.h"
#include "image/fieldlabels.h"
#include "image/memorymap.h"

#include <QMap>
#include <QRegularExpression>

using namespace YamlValues;
using YamlKeys::ChannelKey;

namespace {
// What one entry of the section gives, read and checked.
struct ChannelChanges
{
    YamlPlace entry;
    int first = 0; // the channels it names
    int last = 0;
    bool range = false;
    bool empties = false; // null: the channels become empty
    QMap<int, QString> fields; // channel field (ChannelField): value string
    QMap<ChannelKey, YamlPlace> places;
    bool nameGiven = false;
    QString name;
    bool offsetGiven = false;
    qint64 offset = 0; // 10 Hz units
    QString offsetText;
    bool bad = false; // a value had an error: the entry changes nothing

    bool given(ChannelKey key) const { return places.contains(key); }
};

class ChannelReader
{
public:
    ChannelReader(YamlWalker &walker, FieldValueStore &store)
        : w(walker)
        , m_store(store)
        , m_bands(bandLimitsOf(store))
    {
    }

    void read(const YamlPlace &section)
    {
        if (section.node.IsNull())
            return;
        // Ranges first, then single channels, whose values go over a range's.
        QList<ChannelChanges> ranges;
        QList<ChannelChanges> singles;
        w.forEachKey(section, {}, [&](const QString &key, const YamlPlace &value) {
            ChannelChanges changes;
            changes.range = key.contains(QLatin1Char('-'));
            if (!channelNumbers(key, value, changes.first, changes.last)
                || !namedOnce(changes.range ? m_inRange : m_alone, value, changes.first, changes.last))
                return;
            changes.entry = value;
            changes.empties = value.node.IsNull();
            if (!changes.empties)
                readChanges(changes);
            if (!changes.bad)
                (changes.range ? ranges : singles) << changes;
        }, false); // a channel named twice is told as such (namedOnce)
        for (const QList<ChannelChanges> &entries : {ranges, singles}) {
            for (const ChannelChanges &changes : entries) {
                for (int n = changes.first; n <= changes.last; ++n) {
                    if (changes.empties)
                        clearChannel(m_store, n);
                    else
                        apply(changes, n);
                }
            }
        }
    }

private:
    // "5" or a range "10-20" of channels 1..128.
    bool channelNumbers(const QString &key, const YamlPlace &at, int &first, int &last)
    {
        static const QRegularExpression pattern(QStringLiteral("^ *([0-9]{1,3}) *(?:- *([0-9]{1,3}) *)?$"));
        const QRegularExpressionMatch m = pattern.match(key);
        first = m.hasMatch() ? m.captured(1).toInt() : 0;
        last = m.hasMatch() && m.capturedLength(2) > 0 ? m.captured(2).toInt() : first;
        if (first < 1 || last > 128 || first > last) {
            w.error(keyPlace(at), YamlProblem::tr("“%1”不是信道号：请写 1 到 128 之间的数或范围，如 10-20").arg(key));
            return false;
        }
        return true;
    }

    // A channel is named by one range and by one key of its own at most.
    bool namedOnce(QMap<int, int> &named, const YamlPlace &at, int first, int last)
    {
        for (int n = first; n <= last; ++n) {
            if (named.contains(n)) {
                w.error(keyPlace(at), YamlProblem::tr("信道 %1 重复（第一次在第 %2 行）").arg(n).arg(named.value(n)));
                return false;
            }
        }
        for (int n = first; n <= last; ++n)
            named.insert(n, at.keyMark.line + 1);
        return true;
    }

    static YamlPlace keyPlace(const YamlPlace &at) { return {YAML::Node(), at.path, at.keyMark}; }

    void readChanges(ChannelChanges &c)
    {
        const int before = w.problems().size();
        w.forEachKey(c.entry, YamlKeys::channelKeys(), [&](const QString &key, const YamlPlace &value) {
            const ChannelKey k = ChannelKey(YamlKeys::channelKeys().indexOf(key));
            c.places.insert(k, value);
            readValue(c, k, value);
        });
        // Only errors make the entry useless; a warning's value is taken.
        for (int i = before; i < w.problems().size(); ++i)
            c.bad = c.bad || !w.problems().at(i).warning;
    }

    void field(ChannelChanges &c, int k, const YamlPlace &at, const QString &expected,
               const YamlWalker::NormalReading &normal)
    {
        QString value;
        if (w.fieldValue(at, rawShapeOf(ChannelRegion, uint32_t(1000 + k)), expected, normal, value))
            c.fields.insert(k, value);
    }

    void wordField(ChannelChanges &c, int k, const YamlPlace &at, const QStringList &words)
    {
        field(c, k, at, YamlProblem::tr("应为以下之一：%1").arg(YamlWords::listed(words)),
              [words](const QString &t) { return readWord(words, t); });
    }

    void readValue(ChannelChanges &c, ChannelKey key, const YamlPlace &at)
    {
        const int k = YamlKeys::channelField(key);
        switch (key) {
        case ChannelKey::Name: {
            QString value;
            c.nameGiven = w.fieldValue(at, rawShapeOf(NameRegion, 5000), YamlProblem::tr("应为文本"), readName, value);
            c.name = value;
            break;
        }
        case ChannelKey::Rx:
        case ChannelKey::Tx:
            field(c, k, at, YamlProblem::tr("应为以 MHz 为单位的频率"),
                  [this](const QString &t) { return readFrequency(t, m_bands); });
            break;
        case ChannelKey::Offset: {
            QString error;
            if (!w.scalar(at, YamlProblem::tr("应为以 MHz 为单位的差频"), c.offsetText))
                break;
            c.offset = readOffset(c.offsetText, error);
            c.offsetGiven = error.isEmpty();
            if (!c.offsetGiven)
                w.error(at, error);
            break;
        }
        case ChannelKey::RxTone:
        case ChannelKey::TxTone:
            field(c, k, at, YamlProblem::tr("应为亚音：off、88.5、D023N 或 D023I"), readTone);
            break;
        case ChannelKey::OffsetDirection: wordField(c, k, at, YamlWords::offsetDirectionWords()); break;
        case ChannelKey::Power: wordField(c, k, at, YamlWords::powerWords()); break;
        case ChannelKey::Bandwidth: wordField(c, k, at, YamlWords::bandwidthWords()); break;
        case ChannelKey::PttId: wordField(c, k, at, YamlWords::pttIdWords()); break;
        case ChannelKey::Scan:
        case ChannelKey::BusyLockout:
        case ChannelKey::DtmfSignalling:
            field(c, k, at, YamlProblem::tr("应为 true 或 false"), readBool);
            break;
        case ChannelKey::Count: break;
        }
    }

    // A problem of channel n; in a range it names the channel.
    void channelError(const ChannelChanges &c, int n, const YamlPlace &at, const QString &text)
    {
        w.error(at, c.range ? YamlProblem::tr("%1：%2").arg(FieldLabels::channel(n), text) : text);
    }

    QString value(int n, int k) const { return m_store.value(Slots::channel(n, k)); }

    void apply(const ChannelChanges &c, int n)
    {
        if (!channelInUse(m_store, n)) {
            // A range changes the channels in use; a channel comes into being with a frequency.
            if (!c.given(ChannelKey::Rx)) {
                if (!c.range)
                    w.error(keyPlace(c.entry), YamlProblem::tr("信道 %1 是空信道：新信道需要 rx").arg(n));
                return;
            }
            ChannelRecord::newChannel(n, m_bands).toStore(m_store, m_bands);
        }
        const QString baseRx = value(n, ChRxFreq);
        const QString baseTx = value(n, ChTxFreq);
        const int baseDirection = hexValue(value(n, ChOffsetDir), 0);
        for (auto it = c.fields.cbegin(); it != c.fields.cend(); ++it) {
            if (it.key() != ChTxFreq)
                m_store.setValue(Slots::channel(n, it.key()), it.value());
        }
        if (c.nameGiven)
            m_store.setValue(Slots::name(n), c.name);
        transmitFrequency(c, n, baseRx, baseTx, baseDirection);
    }

    // tx as given (checked against a given offset), or worked out as the channel editor does
    // when rx, the offset or the direction changes.
    void transmitFrequency(const ChannelChanges &c, int n, const QString &baseRx, const QString &baseTx,
                           int baseDirection)
    {
        const int direction = hexValue(value(n, ChOffsetDir), 0);
        const int sign = direction == 2 ? 1 : direction == 1 ? -1 : 0;
        const qint64 rx = storedUnits(value(n, ChRxFreq));
        const YamlPlace offsetPlace = c.places.value(ChannelKey::Offset);
        if (c.offsetGiven && sign == 0) {
            channelError(c, n, offsetPlace, YamlProblem::tr("差频只用于差频方向 Plus 或 Minus"));
            return;
        }
        if (c.fields.contains(ChTxFreq)) {
            m_store.setValue(Slots::channel(n, ChTxFreq), c.fields.value(ChTxFreq));
            const qint64 tx = storedUnits(c.fields.value(ChTxFreq));
            if (c.offsetGiven && (rx < 0 || tx < 0 || rx + sign * c.offset != tx)) {
                channelError(c, n, offsetPlace, YamlProblem::tr("差频 %1 MHz 与 rx %2、tx %3 不符")
                                                    .arg(c.offsetText, frequencyText(value(n, ChRxFreq)),
                                                         frequencyText(c.fields.value(ChTxFreq))));
            }
            return;
        }
        if (!c.given(ChannelKey::Rx) && !c.offsetGiven && !c.given(ChannelKey::OffsetDirection))
            return;
        if (sign == 0) {
            // No offset: tx follows rx; a separate tx stays.
            if (direction == 0)
                m_store.setValue(Slots::channel(n, ChTxFreq), value(n, ChRxFreq));
            return;
        }
        // Problems are put where the change that moves tx stands.
        const YamlPlace changed = c.offsetGiven ? offsetPlace
                                : c.given(ChannelKey::Rx) ? c.places.value(ChannelKey::Rx)
                                                          : c.places.value(ChannelKey::OffsetDirection);
        qint64 offset = 0;
        if (c.offsetGiven) {
            QString shown;
            if (!offsetOnWindowSteps(c.offsetText, c.offset, shown)) {
                channelError(c, n, offsetPlace,
                             YamlProblem::tr("差频 %1 MHz 不在窗口的 0.05 MHz 步进上（窗口会改为 %2）").arg(c.offsetText, shown));
                return;
            }
            offset = c.offset;
        } else if (direction != baseDirection) {
            channelError(c, n, changed, YamlProblem::tr("差频方向 %1 需要 offset 或 tx")
                                            .arg(YamlWords::offsetDirectionWords().value(direction)));
            return;
        } else {
            // The offset the channel had, kept as the editor keeps the offset field.
            const qint64 oldRx = storedUnits(baseRx);
            const qint64 oldTx = storedUnits(baseTx);
            offset = sign * (oldTx - oldRx);
            if (oldRx < 0 || oldTx < 0 || offset < 0) {
                channelError(c, n, changed, YamlProblem::tr("信道的 tx 没有可保留的差频：请给出 tx 或 offset"));
                return;
            }
        }
        if (rx < 0) {
            channelError(c, n, changed, YamlProblem::tr("原始的 rx 不是频率，算不出 tx：请给出 tx"));
            return;
        }
        const qint64 tx = rx + sign * offset;
        if (!m_bands.contains(tx)) {
            channelError(c, n, changed, YamlProblem::tr("由 rx 和差频算出的 tx %1 MHz 超出频段范围（%2）")
                                          .arg(unitsText(qMax<qint64>(tx, 0), 5, 5), bandsText(m_bands)));
            return;
        }
        m_store.setValue(Slots::channel(n, ChTxFreq), storedFrequency(tx));
    }

    YamlWalker &w;
    FieldValueStore &m_store;
    const BandLimits m_bands;
    QMap<int, int> m_inRange; // channel: the line of the range that names it
    QMap<int, int> m_alone;   // channel: the line of its own key
};
} // namespace

void readChannels(YamlWalker &walker, const YamlPlace &at, FieldValueStore &store)
{
    ChannelReader(walker, store).read(at);
}
