#pragma once
// Rearranging the 128 channels of the field value store: moving a set of channels up, down
// or to another place, sorting them, and emptying them. Every change keeps each channel's
// eleven fields and its name together. Widget-free, so the rules can be tested on a store.

#include "image/fieldvaluestore.h"

#include <QList>

namespace ChannelOrder {
constexpr int Channels = 128;

// What a sort orders by.
enum class SortKey { ReceiveFrequency, Name };

// Moves the channels (numbers 1..128, any order, repeats ignored) one place up (delta -1)
// or down (+1) as a block each, past the channel next to them. Nothing moves when the
// first (moving up) or the last (moving down) of them is already at the edge. Returns the
// channels' new numbers, ascending; the old numbers when nothing moved.
QList<int> moveBy(FieldValueStore &store, const QList<int> &channels, int delta);

// Takes the channels out and puts them, in their order, before channel `before`
// (1..129; 129 means after the last channel), as a drag and drop does. Returns their new
// numbers, ascending.
QList<int> moveTo(FieldValueStore &store, const QList<int> &channels, int before);

// Sorts the channels among the places they hold: ascending by receive frequency or by
// name (equal keys keep their order), empty channels last. Returns true when the order
// changed.
bool sort(FieldValueStore &store, const QList<int> &channels, SortKey key);

// Writes the empty-channel record into each of the channels.
void clear(FieldValueStore &store, const QList<int> &channels);

// The numbers in 1..128, ascending, each once.
QList<int> normalised(const QList<int> &channels);
} // namespace ChannelOrder
