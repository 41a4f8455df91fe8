/*
 * Applies a YAML text to a FieldValueStore. readYaml parses exactly one document and copies the
 * store; for a whole image it first empties every channel and FM memory in the copy. It then
 * gathers the root's sections with YamlWalker::forEachKey, orders them by their index in
 * YamlKeys::sections() and hands each one to its section reader. The readers check values through
 * YamlWalker::fieldValue and write into the working copy while the walker collects problems. The
 * copy replaces the caller's store only when no error was recorded, so warnings alone still let
 * the changes through.
 */
#include "formats/yamlreader.h"

#include "formats/yamlkeys.h"
#include "formats/yamlreading.h"
#include "image/channelrecord.h"
#include "image/memorymap.h"
#include "image/settingstable.h"

#include <QMap>
#include <string>

using namespace YamlValues;

namespace {
QString expectedWord(const QStringList &words)
{
    return YamlProblem::tr("应为以下之一：%1").arg(YamlWords::listed(words));
}

// A stored field from a word of the list.
void readWordField(YamlWalker &w, const YamlPlace &at, const QStringList &words, const RawShape &shape,
                   FieldValueStore &store, int slot)
{
    QString value;
    // fieldValue takes either the {raw: ...} form or a scalar read by readWord. The slot is
    // written only on success, so a bad value leaves the working store's earlier value in place.
    if (w.fieldValue(at, shape, expectedWord(words), [&](const QString &t) { return readWord(words, t); }, value))
        store.setValue(slot, value);
}

void readBands(YamlWalker &w, const YamlPlace &at, FieldValueStore &store)
{
    // Only limits written in normal form in this text are recorded here, so the start and end
    // check below compares only those. Raw limits are never compared.
    QMap<int, int> normal; // limit index: MHz, for limits given in normal form
    QMap<int, YamlPlace> places;
    w.forEachKey(at, YamlKeys::bandKeys(), [&](const QString &key, const YamlPlace &value) {
        // The key's index in bandKeys gives both the field id (3001 + i) and the pair the limit
        // belongs to.
        const int i = YamlKeys::bandKeys().indexOf(key);
        QString limit;
        if (!w.fieldValue(value, rawShapeOf(BootBandRegion, uint32_t(3001 + i)),
                          YamlProblem::tr("应为 0 到 999 之间的整数 MHz"), readBandLimit, limit))
            return;
        store.setValue(Slots::bootBand(3001 + i), limit);
        if (!YamlWalker::isRaw(value)) {
            normal.insert(i, bandLimitNumber(limit));
            places.insert(i, value);
        }
    });
    // The window confirms no band that starts above its end.
    for (int start : {0, 2}) {
        if (normal.contains(start) && normal.contains(start + 1) && normal.value(start) > normal.value(start + 1)) {
            w.error(places.value(start), YamlProblem::tr("%1 高于 %2 %3")
                                             .arg(normal.value(start))
                                             .arg(YamlKeys::bandKey(start + 1))
                                             .arg(normal.value(start + 1)));
        }
    }
}

void readSettings(YamlWalker &w, const YamlPlace &at, FieldValueStore &store)
{
    QStringList keys;
    // The allowed keys are the settings table's keys in table order, so Settings::indexOfKey gives
    // the same index used for the field id 2000 + i.
    for (int i = 0; i < Settings::Count; ++i)
        keys << QLatin1String(Settings::setting(i).key);
    w.forEachKey(at, keys, [&](const QString &key, const YamlPlace &value) {
        const int i = Settings::indexOfKey(key);
        const RawShape shape = rawShapeOf(1, uint32_t(2000 + i));
        // Every setting except RadioBanIndex is a word from its own option list. That one is a
        // boolean read inverted, so true stores 00 and false stores 01.
        if (i != Settings::RadioBanIndex) {
            readWordField(w, value, YamlWords::settingOptions(i), shape, store, Slots::setting(2000 + i));
            return;
        }
        QString checked;
        if (w.fieldValue(value, shape, YamlProblem::tr("应为 true 或 false"), readInvertedBool, checked))
            store.setValue(Slots::setting(2000 + i), checked);
    });
}

void readBootMessage(YamlWalker &w, const YamlPlace &at, FieldValueStore &store)
{
    QString value;
    if (w.fieldValue(at, rawShapeOf(BootBandRegion, 3000), YamlProblem::tr("应为文本"), YamlValues::readBootMessage,
                     value))
        store.setValue(Slots::bootBand(3000), value);
}

void readCodeField(YamlWalker &w, const YamlPlace &at, CodeKind kind, int id, FieldValueStore &store)
{
    QString value;
    if (w.fieldValue(at, rawShapeOf(DtmfRegion, uint32_t(id)), YamlProblem::tr("应为文本"),
                     [kind](const QString &t) { return readCode(kind, t); }, value))
        store.setValue(Slots::dtmf(id), value);
}

// Keys 1..count of a numbered mapping; false after an error.
bool memoryNumber(YamlWalker &w, const YamlPlace &at, const QString &key, int count, int &number)
{
    // With 0 decimals, decimalUnits takes only plain digits. "3", "03" and "3.0" all give 3, while
    // "-1", "x" and "3.5" give -1 and fail the range check. Key "9" with a count of 8 is also an
    // error.
    const qint64 n = decimalUnits(key, 0);
    if (n < 1 || n > count) {
        // The place gets a null node, so markOf puts the error at the key rather than at the
        // value.
        w.error({YAML::Node(), at.path, at.keyMark}, YamlProblem::tr("“%1”不是 1 到 %2 之间的编号").arg(key).arg(count));
        return false;
    }
    number = int(n);
    return true;
}

void readDtmf(YamlWalker &w, const YamlPlace &at, FieldValueStore &store)
{
    w.forEachKey(at, YamlKeys::dtmfKeys(), [&](const QString &key, const YamlPlace &value) {
        if (key == QLatin1String(YamlKeys::GroupCall)) {
            QString code;
            if (w.fieldValue(value, rawShapeOf(DtmfRegion, 7013), expectedWord(YamlWords::groupCallWords()),
                             readGroupCall, code))
                store.setValue(Slots::dtmf(7013), code);
        } else if (key == QLatin1String(YamlKeys::AutoDial)) {
            // Auto-dial memories are numbered keys with no fixed list, so allowed is empty and
            // memoryNumber checks each key. Memory m goes to field id 7001 + m.
            w.forEachKey(value, {}, [&](const QString &memory, const YamlPlace &code) {
                int m = 0;
                if (memoryNumber(w, code, memory, 8, m))
                    readCodeField(w, code, CodeKind::AutoDial, 7001 + m, store);
            });
        } else {
            for (const YamlKeys::DtmfCode &c : YamlKeys::dtmfCodes()) {
                if (key == QLatin1String(c.key)) {
                    // The code kind follows the id. 7012 is an ID code, other ids from 7010 up are
                    // stun/kill codes, and lower ids are PTT-ID codes; yamlschema's dtmf() uses
                    // the same rule.
                    const CodeKind kind = c.id == 7012 ? CodeKind::IdCode
                                        : c.id >= 7010 ? CodeKind::StunKill : CodeKind::PttId;
                    readCodeField(w, value, kind, c.id, store);
                }
            }
        }
    });
}

// An FM frequency; null empties the slot.
void readFmSlot(YamlWalker &w, const YamlPlace &at, int slot, FieldValueStore &store)
{
    // Null is handled before fieldValue, so a memory or the free tuning written as null stores
    // emptyFmValue instead of raising the scalar error.
    if (at.node.IsNull()) {
        store.setValue(Slots::fm(slot), emptyFmValue());
        return;
    }
    QString value;
    if (w.fieldValue(at, rawShapeOf(FmRegion, 4000), YamlProblem::tr("应为 65.0 到 108.0 之间的 MHz 数或 null"), readFm,
                     value))
        store.setValue(Slots::fm(slot), value);
}

void readFm(YamlWalker &w, const YamlPlace &at, FieldValueStore &store)
{
    w.forEachKey(at, YamlKeys::fmKeys(), [&](const QString &key, const YamlPlace &value) {
        if (key == QLatin1String(YamlKeys::FreeTuning)) {
            // Free tuning goes to slot 25, after the memories in slots 0 to 24. Memory m goes to
            // slot m - 1, so key "1" lands in slot 0.
            readFmSlot(w, value, 25, store);
            return;
        }
        if (value.node.IsNull())
            return; // "channels:" with nothing under it
        w.forEachKey(value, {}, [&](const QString &memory, const YamlPlace &frequency) {
            int m = 0;
            if (memoryNumber(w, frequency, memory, 25, m))
                readFmSlot(w, frequency, m - 1, store);
        });
    });
}

void readPassThrough(YamlWalker &w, const YamlPlace &at, FieldValueStore &store)
{
    w.forEachKey(at, YamlKeys::passThroughKeys(), [&](const QString &key, const YamlPlace &value) {
        const int i = YamlKeys::passThroughKeys().indexOf(key);
        const RawShape shape = rawShapeOf(PassThroughRegion, uint32_t(6000 + i));
        // The message follows the field's raw shape: an integer up to maxNumber for a number
        // shape, otherwise a fixed count of hex digits.
        const QString expected = shape.isNumber() ? YamlProblem::tr("应为 0 到 %1 之间的整数").arg(shape.maxNumber)
                                                  : YamlProblem::tr("应为 %1 位十六进制数字").arg(shape.hexDigits);
        QString text;
        // A pass-through value is a bare scalar passed straight to readRaw. There is no normal
        // form and no {raw: ...} wrapper.
        if (!w.scalar(value, expected, text))
            return;
        const Read read = readRaw(text, shape);
        if (read.ok())
            store.setValue(Slots::PassThroughBase + i, read.value);
        else
            w.error(value, read.error);
    });
}

// What a whole image starts from: no channel and no FM memory.
void emptyChannelsAndMemories(FieldValueStore &store)
{
    // Channels 1 to 128 and FM slots 0 to 24 are emptied. The free-tuning slot 25 keeps its value.
    for (int n = 1; n <= 128; ++n)
        clearChannel(store, n);
    for (int j = 0; j < 25; ++j)
        store.setValue(Slots::fm(j), emptyFmValue());
}

// The first document of the text; false after a syntax error or a second document.
bool parse(YamlWalker &w, const QByteArray &text, YAML::Node &root)
{
    try {
        // LoadAll returns every document in the stream. An empty text returns none and reads as a
        // null root, which changes nothing.
        const std::vector<YAML::Node> documents = YAML::LoadAll(std::string(text.constData(), size_t(text.size())));
        if (documents.size() > 1) {
            w.error({documents.at(1), QString(), documents.at(1).Mark()}, YamlProblem::tr("只能有一个 YAML 文档"));
            return false;
        }
        root = documents.empty() ? YAML::Node() : documents.front();
        return true;
    } catch (const YAML::Exception &e) {
        // A parser exception carries the mark where parsing stopped, so the syntax error gets that
        // line and column with an empty path.
        w.error({YAML::Node(), QString(), e.mark}, YamlProblem::tr("YAML 语法错误：%1").arg(QString::fromStdString(e.msg)));
        return false;
    }
}
} // namespace

YamlProblems readYaml(const QByteArray &text, FieldValueStore &store, YamlDocument kind)
{
    YamlWalker w;
    YAML::Node root;
    if (!parse(w, text, root))
        return w.problems();

    // All reading goes into a copy, so an error anywhere leaves the caller's store untouched. The
    // copy is written back only at the end.
    FieldValueStore work = store;
    if (kind == YamlDocument::WholeImage)
        emptyChannelsAndMemories(work);
    try {
        if (!root.IsNull()) {
            // Sections in a fixed order: the channels' frequencies are checked against the bands
            // the file ends with.
            QMap<int, YamlPlace> sections;
            const QStringList names = YamlKeys::sections();
            // This pass only collects the sections. Because QMap iterates by key, they are read
            // afterwards in the order of YamlKeys::sections(), not in file order.
            w.forEachKey({root, QString(), root.Mark()}, names, [&](const QString &key, const YamlPlace &value) {
                sections.insert(names.indexOf(key), value);
            });
            for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
                const QString name = names.at(it.key());
                // A null section is skipped, except the boot message, which goes on to
                // readBootMessage even when null.
                if (it.value().node.IsNull() && name != QLatin1String(YamlKeys::BootMessage))
                    continue; // a section with nothing under it changes nothing
                if (name == QLatin1String(YamlKeys::Bands))
                    readBands(w, it.value(), work);
                else if (name == QLatin1String(YamlKeys::Channels))
                    readChannels(w, it.value(), work);
                else if (name == QLatin1String(YamlKeys::Settings))
                    readSettings(w, it.value(), work);
                else if (name == QLatin1String(YamlKeys::BootMessage))
                    readBootMessage(w, it.value(), work);
                else if (name == QLatin1String(YamlKeys::Dtmf))
                    readDtmf(w, it.value(), work);
                else if (name == QLatin1String(YamlKeys::Fm))
                    readFm(w, it.value(), work);
                else
                    readPassThrough(w, it.value(), work);
            }
        }
    } catch (const YAML::Exception &e) {
        // An exception thrown while the sections are read is recorded like a syntax error. That
        // error blocks the write-back below.
        w.error({YAML::Node(), QString(), e.mark}, YamlProblem::tr("YAML 错误：%1").arg(QString::fromStdString(e.msg)));
    }
    // failed() counts only errors, so a text with nothing but warnings still changes the store.
    if (!w.failed())
        store = work;
    return w.problems();
}
