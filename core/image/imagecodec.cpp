/*
 * Moves values between image lines and the field store. placeOf locates a parsed line's region,
 * block-map entry and block index, and forEachField turns that place into each field descriptor
 * with its slot. decodeImage clears the store first, so slots whose blocks never arrive stay
 * empty. rebuildImage rewrites the data of each well-formed template line from the store.
 */
#include "image/imagecodec.h"

#include "image/fieldcodec.h"
#include "image/memorymap.h"

namespace {

// Where a line lands in the memory map.
struct LinePlace
{
    // -1 marks no region found, or no block-map entry for the line.
    int region = -1;
    int entry = -1;
    int blockIndex = 0;
};

LinePlace placeOf(const ParsedLine &p)
{
    LinePlace place;
    if (!p.addressOk)
        return place;
    place.region = findRegion(p.high, p.low);
    if (place.region < 0)
        return place;
    const MemRegion &r = memoryRegions()[place.region];
    place.entry = r.hasMap() ? findBlockMapEntry(place.region, p.high, p.low) : -1;
    place.blockIndex = (p.address() - r.start()) / 16;
    return place;
}

// Calls fn(desc, slot) for every field the line's block carries.
template <typename Fn>
void forEachField(const LinePlace &place, Fn fn)
{
    if (place.region < 0)
        return;
    const MemRegion &r = memoryRegions()[place.region];
    if (!r.hasMap()) {
        for (int i = 0; i < r.fieldCount; ++i) {
            const FieldDesc &f = r.fields[i];
            // Every block repeats the region's field list, so block n's fields start n ×
            // fieldCount slots past storeBase.
            fn(f, r.storeBase + place.blockIndex * r.fieldCount + int(f.id - r.firstId));
        }
        return;
    }
    if (place.entry < 0)
        return;
    const uint32_t *entry = r.map.words + place.entry * r.map.width;
    // Words from index 2 onward are field ids; any id without a descriptor is skipped.
    for (int w = 2; w < r.map.width; ++w) {
        const FieldDesc *f = findFieldDesc(place.region, entry[w]);
        if (f)
            fn(*f, r.storeBase + int(entry[w] - r.firstId));
    }
}

} // namespace

void decodeImage(const ImageList &lines, FieldValueStore &store)
{
    store.clear();
    for (const QString &line : lines) {
        const ParsedLine p = parseImageLine(line);
        forEachField(placeOf(p), [&](const FieldDesc &f, int slot) {
            // A later line for the same slot overwrites an earlier one.
            store.setValue(slot, extractField(p.data, f));
        });
    }
}

ImageList rebuildImage(const ImageList &templateLines, const FieldValueStore &store)
{
    ImageList out;
    for (const QString &line : templateLines) {
        // A blank or malformed template line must never become a saved line or a write frame.
        if (!isWellFormedImageLine(line))
            continue;
        const ParsedLine p = parseImageLine(line);
        QString data = p.data;
        forEachField(placeOf(p), [&](const FieldDesc &f, int slot) {
            // An empty slot writes FF to byte-range fields and zero bits to bit fields, following
            // insertField.
            data = insertField(data, f, store.value(slot));
        });
        // The line's first eight characters are kept as they are, and only the data after them is
        // replaced.
        out.append(line.left(8) + data);
    }
    return out;
}
