#include "image/channelmoves.h"

#include "image/channelrecord.h"

namespace {
constexpr int kChannels = 128;

// Copies all eleven fields and the name of channel `from` onto channel `to`.
void copyChannel(FieldValueStore &store, int from, int to)
{
    for (int k = 0; k < Slots::ChannelFields; ++k)
        store.setValue(Slots::channel(to, k), store.value(Slots::channel(from, k)));
    store.setValue(Slots::name(to), store.value(Slots::name(from)));
}
} // namespace

void insertEmptyChannel(FieldValueStore &store, int n)
{
    if (n < 1 || n > kChannels)
        return;
    // From the end downwards, so no channel is overwritten before it has moved.
    for (int to = kChannels; to > n; --to)
        copyChannel(store, to - 1, to);
    clearChannel(store, n);
}

void deleteChannel(FieldValueStore &store, int n)
{
    if (n < 1 || n > kChannels)
        return;
    // From the front upwards; the last channel is emptied rather than left as a copy.
    for (int to = n; to < kChannels; ++to)
        copyChannel(store, to + 1, to);
    clearChannel(store, kChannels);
}
