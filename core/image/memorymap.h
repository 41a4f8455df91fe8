#pragma once
// The memory map: seven regions of radio memory, their block-to-field maps,
// their field descriptors and where their values live in the field store.

#include <QVector>
#include <cstdint>

// Where one field lies inside a 16-byte block.
struct FieldDesc
{
    uint32_t id;   // field id, unique across the map
    uint8_t kind;  // 0 byte-range field, 1 bit field
    uint8_t byte;  // bit field: byte index; byte-range field: base byte
    uint8_t from;  // bit field: high bit; byte-range field: first byte walked
    uint8_t to;    // bit field: low bit; byte-range field: last byte walked
};

enum FieldKind : uint8_t { ByteRangeField = 0, BitField = 1 };

// First and last block address of a region, both inclusive.
struct RegionHeader
{
    uint8_t startHigh, startLow, endHigh, endLow;
};

// A region's block-to-field map: entries of `width` words (address high, address low, ids...).
struct BlockFieldMap
{
    const uint32_t *words; // entries laid out one after the other
    int count;             // number of entries (0: the region has no map)
    int width;             // words per entry: 2 + ids per entry
};

// One memory region.
struct MemRegion
{
    RegionHeader header;
    BlockFieldMap map;
    const FieldDesc *fields;
    uint8_t fieldCount;
    int storeBase;   // first slot of the region in the field store
    uint32_t firstId;

    int start() const { return header.startHigh * 256 + header.startLow; }
    int end() const { return header.endHigh * 256 + header.endLow; }
    bool hasMap() const { return map.count > 0; }
};

// The seven regions in lookup order.
const MemRegion *memoryRegions();
constexpr int MemRegionCount = 7;

// Each region's index in memoryRegions().
constexpr int ChannelRegion = 0;          // frequencies, tones and flags of the 128 channels
constexpr int FunctionSettingsRegion = 1; // the function settings
constexpr int BootBandRegion = 2;         // boot message and band limits
constexpr int FmRegion = 3;               // FM channels and FM settings
constexpr int NameRegion = 4;             // channel names
constexpr int PassThroughRegion = 5;      // the block kept as read
constexpr int DtmfRegion = 6;             // DTMF codes and auto-dial memories

// Index 0..6 of the first region holding the block address, or -1.
int findRegion(int high, int low);

// Index of the map entry of the block in the region, or -1 (also for regions without a map).
int findBlockMapEntry(int region, int high, int low);

// The descriptor of a field id in a region (first match), or nullptr.
const FieldDesc *findFieldDesc(int region, uint32_t id);

// One block address of the read list.
struct BlockAddress
{
    uint8_t high;
    uint8_t low;
};

// The 216 block addresses a radio read asks for, in order.
const QVector<BlockAddress> &readBlockList();
