/*
 * Reorders the 128 channels by taking a snapshot of each channel's twelve value strings and
 * rewriting places from a permutation, in which entry i names the channel whose record goes to
 * place i+1. moveBy, moveTo and sort each start from the identity, change it, and hand it to one
 * rewrite. normalised cleans each incoming list first, so out-of-range numbers and repeats never
 * reach the index arithmetic. A channel counts as empty when its stored receive frequency decodes
 * to no text.
 */
#include "image/channelorder.h"

#include "image/channelrecord.h"
#include "image/fieldcodec.h"
#include "image/regionvalues.h"

#include <QVector>
#include <algorithm>

namespace ChannelOrder {
namespace {
// The twelve value strings of one channel: eleven fields, then the name.
using Record = QVector<QString>;

Record recordOf(const FieldValueStore &store, int n)
{
    Record record;
    record.reserve(Slots::ChannelFields + 1);
    for (int k = 0; k < Slots::ChannelFields; ++k)
        record.append(store.value(Slots::channel(n, k)));
    record.append(store.value(Slots::name(n)));
    return record;
}

void writeRecord(FieldValueStore &store, int n, const Record &record)
{
    for (int k = 0; k < Slots::ChannelFields; ++k)
        store.setValue(Slots::channel(n, k), record.at(k));
    store.setValue(Slots::name(n), record.at(Slots::ChannelFields));
}

// Rewrites the channels so that place i (0-based) holds the channel that was at order[i].
void applyOrder(FieldValueStore &store, const QVector<int> &order)
{
    // Every record is read before any is written, so a place overwritten early can still supply
    // its old record to a later place.
    QVector<Record> records;
    records.reserve(Channels);
    for (int n = 1; n <= Channels; ++n)
        records.append(recordOf(store, n));
    for (int i = 0; i < Channels; ++i) {
        if (order.at(i) != i + 1)
            writeRecord(store, i + 1, records.at(order.at(i) - 1));
    }
}

QVector<int> identity()
{
    QVector<int> order(Channels);
    for (int i = 0; i < Channels; ++i)
        order[i] = i + 1;
    return order;
}

bool isEmptyRecord(const Record &record)
{
    return freqDigitsToText(record.at(ChRxFreq)).isEmpty();
}
} // namespace

QList<int> normalised(const QList<int> &channels)
{
    QList<int> out;
    for (int n : channels) {
        if (n >= 1 && n <= Channels && !out.contains(n))
            out.append(n);
    }
    std::sort(out.begin(), out.end());
    return out;
}

QList<int> moveBy(FieldValueStore &store, const QList<int> &channels, int delta)
{
    const QList<int> chosen = normalised(channels);
    if (chosen.isEmpty() || (delta != -1 && delta != 1))
        return chosen;
    // This edge check keeps the swaps below in range: moving up never touches index -1, and moving
    // down never touches index 128.
    if ((delta < 0 && chosen.first() == 1) || (delta > 0 && chosen.last() == Channels))
        return chosen;
    // Each chosen channel trades places with its unchosen neighbour; working from the
    // moving edge lets a block of chosen channels move as one.
    QVector<int> order = identity();
    QList<int> moved;
    if (delta < 0) {
        for (int n : chosen) {
            // Walking in ascending order lets a block travel together. For chosen 3 and 4, the
            // order becomes [1,3,2,4] and then [1,3,4,2], so channel 2 ends below the block and
            // the new numbers are 2 and 3.
            std::swap(order[n - 1], order[n - 2]);
            moved.append(n - 1);
        }
    } else {
        // Moving down mirrors this by walking from the highest chosen channel, and prepending
        // keeps the returned numbers ascending.
        for (auto it = chosen.crbegin(); it != chosen.crend(); ++it) {
            std::swap(order[*it - 1], order[*it]);
            moved.prepend(*it + 1);
        }
    }
    applyOrder(store, order);
    return moved;
}

QList<int> moveTo(FieldValueStore &store, const QList<int> &channels, int before)
{
    const QList<int> chosen = normalised(channels);
    if (chosen.isEmpty())
        return chosen;
    // before is clamped to 1..129. The value 129 is never reached by the loop below, so that case
    // is set after it.
    before = qBound(1, before, Channels + 1);
    QVector<int> rest;
    int insertAt = 0; // index in `rest` where the chosen channels go
    for (int n = 1; n <= Channels; ++n) {
        // insertAt counts only unchosen channels ahead of `before`. Example: chosen {2,5} and
        // before 4 give rest [1,3] at n 4, so insertAt is 2 and the order is [1,3,2,5,4,6,…]. The
        // returned numbers are 3 and 4.
        if (n == before)
            insertAt = rest.size();
        if (!chosen.contains(n))
            rest.append(n);
    }
    if (before == Channels + 1)
        insertAt = rest.size();
    QVector<int> order = rest.mid(0, insertAt);
    for (int n : chosen)
        order.append(n);
    order += rest.mid(insertAt);
    applyOrder(store, order);
    QList<int> moved;
    for (int i = 0; i < chosen.size(); ++i)
        moved.append(insertAt + 1 + i);
    return moved;
}

bool sort(FieldValueStore &store, const QList<int> &channels, SortKey key)
{
    const QList<int> places = normalised(channels);
    if (places.size() < 2)
        return false;
    struct Entry
    {
        int number;
        bool empty;
        qint64 frequency;
        QString name;
    };
    QVector<Entry> entries;
    for (int n : places) {
        const Record record = recordOf(store, n);
        const QString rx = freqDigitsToText(record.at(ChRxFreq));
        // The frequency becomes an integer in 10 Hz units, rounded: 446.00625 gives 44600625. An
        // empty text reads as 0.
        entries.append({n, isEmptyRecord(record), qint64(rx.toDouble() * 100000.0 + 0.5),
                        ChannelValues::decodeName(record.at(Slots::ChannelFields)).trimmed()});
    }
    std::stable_sort(entries.begin(), entries.end(), [key](const Entry &a, const Entry &b) {
        // Empty entries sort after all others and keep their relative order. stable_sort also
        // keeps entries with equal keys in their old order.
        if (a.empty != b.empty)
            return b.empty;
        if (a.empty)
            return false;
        if (key == SortKey::Name) {
            const int byName = QString::compare(a.name, b.name, Qt::CaseInsensitive);
            if (byName != 0)
                return byName < 0;
            return a.frequency < b.frequency;
        }
        if (a.frequency != b.frequency)
            return a.frequency < b.frequency;
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    QVector<int> order = identity();
    bool changed = false;
    for (int i = 0; i < places.size(); ++i) {
        // Place places[i] receives the i-th sorted channel. Unlisted places keep the identity, and
        // applyOrder skips any place that still holds its own channel.
        order[places.at(i) - 1] = entries.at(i).number;
        changed = changed || entries.at(i).number != places.at(i);
    }
    if (changed)
        applyOrder(store, order);
    return changed;
}

void clear(FieldValueStore &store, const QList<int> &channels)
{
    // Each listed channel is cleared at most once, in ascending order, and out-of-range numbers
    // are dropped.
    for (int n : normalised(channels))
        clearChannel(store, n);
}
} // namespace ChannelOrder
