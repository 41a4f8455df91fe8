/*
 * Keeps Slots::Count value strings in a vector sized once at construction; clear empties them
 * without resizing. value and setValue check the slot range, while operator[] does not. fieldStore
 * returns one function-local static instance.
 */
#include "image/fieldvaluestore.h"

FieldValueStore::FieldValueStore()
    : m_slots(Slots::Count)
{
}

void FieldValueStore::clear()
{
    for (QString &s : m_slots)
        s.clear();
}

QString FieldValueStore::value(int slot) const
{
    return (slot >= 0 && slot < m_slots.size()) ? m_slots.at(slot) : QString();
}

void FieldValueStore::setValue(int slot, const QString &value)
{
    if (slot >= 0 && slot < m_slots.size())
        m_slots[slot] = value;
}

FieldValueStore &fieldStore()
{
    static FieldValueStore store;
    return store;
}
