/*
 * Static tables that describe the radio memory layout: seven regions, each with an inclusive block
 * range, an optional block-to-field map, its field descriptors, its first slot in the field store
 * and its first id. The lookup functions do linear scans over these tables. readBlockList builds,
 * once, the block addresses a read requests. The storeBase values chain: each is the previous base
 * plus that region's field count times its number of repeats.
 */
#include "image/memorymap.h"

namespace {

// Channel record, one block per channel.
const FieldDesc kChannelFields[] = {
    {1000, ByteRangeField, 0, 3, 0},   // receive frequency, low digits first
    {1001, ByteRangeField, 0, 7, 4},   // transmit frequency
    {1002, ByteRangeField, 0, 9, 8},   // receive tone
    {1003, ByteRangeField, 0, 11, 10}, // transmit tone
    {1004, BitField, 13, 7, 6},        // DTMF code sending
    {1005, BitField, 13, 2, 2},        // busy channel lockout
    {1006, BitField, 14, 5, 4},        // transmit power
    {1007, BitField, 14, 3, 3},        // narrow band
    {1008, BitField, 14, 2, 2},        // scan add
    {1009, BitField, 14, 1, 0},        // offset direction
    {1010, BitField, 14, 7, 7},        // DTMF signalling
};

// Function settings block at 0x0830.
const FieldDesc kSettingsFields[] = {
    {2000, BitField, 0, 7, 6}, {2001, BitField, 0, 5, 4}, {2002, BitField, 0, 3, 2},
    {2003, BitField, 0, 1, 1}, {2004, BitField, 1, 7, 6}, {2005, BitField, 1, 5, 5},
    {2006, BitField, 1, 4, 4}, {2007, BitField, 1, 3, 3}, {2008, BitField, 1, 2, 2},
    {2009, BitField, 1, 1, 0}, {2010, BitField, 2, 7, 7}, {2011, BitField, 2, 5, 4},
    {2012, BitField, 2, 3, 3}, {2013, BitField, 2, 2, 2}, {2014, BitField, 2, 1, 0},
    {2015, BitField, 3, 7, 6}, {2016, BitField, 3, 3, 3}, {2017, BitField, 3, 2, 2},
    {2018, BitField, 3, 1, 0}, {2019, BitField, 7, 6, 6}, {2020, BitField, 7, 5, 5},
    {2021, BitField, 7, 4, 4}, {2022, BitField, 7, 3, 3}, {2023, BitField, 7, 2, 0},
    {2024, BitField, 8, 7, 4}, {2025, BitField, 8, 3, 0}, {2026, BitField, 9, 3, 0},
    {2027, ByteRangeField, 0, 10, 10}, // time-out timer, a whole byte
    {2028, BitField, 2, 6, 6}, {2029, BitField, 11, 3, 0}, {2030, BitField, 3, 5, 4},
    {2031, BitField, 15, 1, 1}, {2032, BitField, 15, 0, 0},
};

// Boot message and band limits, block at 0x0848.
const FieldDesc kBootBandFields[] = {
    {3000, ByteRangeField, 0, 0, 5},   // boot message
    {3001, ByteRangeField, 0, 8, 9},   // A band lower limit
    {3002, ByteRangeField, 0, 10, 11}, // A band upper limit
    {3003, ByteRangeField, 0, 12, 13}, // B band lower limit
    {3004, ByteRangeField, 0, 14, 15}, // B band upper limit
};

// FM slots, four per block, high digits in the second byte.
const FieldDesc kFmFields[] = {
    {4000, ByteRangeField, 0, 1, 0},
    {4001, ByteRangeField, 0, 5, 4},
    {4002, ByteRangeField, 0, 9, 8},
    {4003, ByteRangeField, 0, 13, 12},
};

// Channel names, two per block.
const FieldDesc kNameFields[] = {
    {5000, ByteRangeField, 0, 0, 6},  // odd channel
    {5001, ByteRangeField, 0, 8, 14}, // even channel
};

// Pass-through block at 0x0D10: decoded and written back, never shown.
const FieldDesc kPassThroughFields[] = {
    {6000, BitField, 0, 6, 6}, {6001, BitField, 0, 1, 0},
    {6002, ByteRangeField, 0, 1, 1}, {6003, ByteRangeField, 0, 2, 2},
    {6004, ByteRangeField, 0, 3, 3}, {6005, ByteRangeField, 0, 4, 4},
    {6006, ByteRangeField, 0, 5, 5}, {6007, BitField, 6, 7, 4},
    {6008, BitField, 6, 3, 0}, {6009, ByteRangeField, 0, 7, 7},
    {6010, BitField, 8, 3, 3}, {6011, BitField, 8, 2, 2},
    {6012, BitField, 8, 1, 0}, {6013, ByteRangeField, 0, 9, 9},
    {6014, ByteRangeField, 0, 11, 11}, {6015, ByteRangeField, 0, 12, 12},
    {6016, ByteRangeField, 0, 13, 13}, {6017, ByteRangeField, 0, 14, 14},
    {6018, ByteRangeField, 0, 15, 15},
};

// DTMF codes.
const FieldDesc kDtmfFields[] = {
    {7000, ByteRangeField, 0, 0, 15}, {7001, ByteRangeField, 0, 0, 15},
    {7002, ByteRangeField, 0, 0, 15}, {7003, ByteRangeField, 0, 0, 15},
    {7004, ByteRangeField, 0, 0, 15}, {7005, ByteRangeField, 0, 0, 15},
    {7006, ByteRangeField, 0, 0, 15}, {7007, ByteRangeField, 0, 0, 15},
    {7008, ByteRangeField, 0, 0, 15}, {7009, ByteRangeField, 0, 0, 15},
    {7010, ByteRangeField, 0, 0, 15}, {7011, ByteRangeField, 0, 0, 15},
    {7012, ByteRangeField, 0, 0, 2},  // ID code
    {7013, ByteRangeField, 0, 9, 9},  // group call code
};

// One entry of 35 words: block 0x0830, then the 33 setting ids.
const uint32_t kSettingsMap[] = {
    0x08, 0x30, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011,
    2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025,
    2026, 2027, 2028, 2029, 2030, 2031, 2032,
};

// One entry of 7 words: block 0x0848, then the five ids 3000..3004.
const uint32_t kBootBandMap[] = {0x08, 0x48, 3000, 3001, 3002, 3003, 3004};

const uint32_t kPassThroughMap[] = {
    0x0D, 0x10, 6000, 6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008, 6009,
    6010, 6011, 6012, 6013, 6014, 6015, 6016, 6017, 6018,
};

// 13 entries of 4 words: address, then two id words. Every entry but the last has 0 as its second
// id word; block 0x0E20 carries both the ID code (7012) and the group call (7013).
const uint32_t kDtmfMap[] = {
    0x0D, 0x40, 7000, 0,    0x0D, 0x50, 7001, 0,    0x0D, 0x80, 7002, 0,
    0x0D, 0x90, 7003, 0,    0x0D, 0xA0, 7004, 0,    0x0D, 0xB0, 7005, 0,
    0x0D, 0xC0, 7006, 0,    0x0D, 0xD0, 7007, 0,    0x0D, 0xE0, 7008, 0,
    0x0D, 0xF0, 7009, 0,    0x0E, 0x00, 7010, 0,    0x0E, 0x10, 7011, 0,
    0x0E, 0x20, 7012, 7013,
};

// Yields the element count of an array at compile time, for the fieldCount members.
template <typename T, int N>
constexpr int countOf(const T (&)[N]) { return N; }

// Bases as worked numbers: 128 channel blocks × 11 fields = 1408; +33 settings = 1441; +5 = 1446;
// FM 7 blocks (0x0860..0x08C0) × 4 = 28, giving 1474; names 64 blocks × 2 = 128, giving 1602; +19
// = 1621.
const MemRegion kRegions[MemRegionCount] = {
    {{0x00, 0x10, 0x08, 0x00}, {nullptr, 0, 0}, kChannelFields, countOf(kChannelFields), 0, 1000},
    {{0x08, 0x30, 0x08, 0x30}, {kSettingsMap, 1, 35}, kSettingsFields, countOf(kSettingsFields), 1408, 2000},
    {{0x08, 0x48, 0x08, 0x48}, {kBootBandMap, 1, 7}, kBootBandFields, countOf(kBootBandFields), 1441, 3000},
    {{0x08, 0x60, 0x08, 0xC0}, {nullptr, 0, 0}, kFmFields, countOf(kFmFields), 1446, 4000},
    {{0x08, 0xD0, 0x0C, 0xC0}, {nullptr, 0, 0}, kNameFields, countOf(kNameFields), 1474, 5000},
    {{0x0D, 0x10, 0x0D, 0x10}, {kPassThroughMap, 1, 21}, kPassThroughFields, countOf(kPassThroughFields), 1602, 6000},
    {{0x0D, 0x30, 0x0E, 0x70}, {kDtmfMap, 13, 4}, kDtmfFields, countOf(kDtmfFields), 1621, 7000},
};

QVector<BlockAddress> buildReadBlockList()
{
    QVector<BlockAddress> list;
    // Appends every 16th address from first to last inclusive, split into high and low bytes.
    auto addRange = [&list](int first, int last) {
        for (int a = first; a <= last; a += 16)
            list.append({uint8_t(a >> 8), uint8_t(a & 0xFF)});
    };
    // 0x0010..0x0800 is 128 blocks. With 1 + 1 + 7 + 64 + 1 + 2 + 12 from the ranges below, this
    // makes 216.
    addRange(0x0010, 0x0800); // channels
    addRange(0x0830, 0x0830); // settings
    addRange(0x0848, 0x0848); // boot message and band limits
    addRange(0x0860, 0x08C0); // FM slots
    addRange(0x08D0, 0x0CC0); // names
    addRange(0x0D10, 0x0D10); // pass-through block
    addRange(0x0D40, 0x0D50); // PTT-ID codes
    // 0x0D80..0x0E30 is 12 blocks; 0x0D60 and 0x0D70 are not requested.
    addRange(0x0D80, 0x0E30); // auto-dial memories, stun, kill, ID and group call
    return list;
}

} // namespace

const MemRegion *memoryRegions()
{
    return kRegions;
}

int findRegion(int high, int low)
{
    // The block ranges of the seven regions do not overlap, so the first match is the only one.
    // For example, 0x08, 0x48 gives 2120, which is region 2.
    const int address = high * 256 + low;
    for (int k = 0; k < MemRegionCount; ++k) {
        if (kRegions[k].start() <= address && address <= kRegions[k].end())
            return k;
    }
    return -1;
}

int findBlockMapEntry(int region, int high, int low)
{
    // An out-of-range region index gives -1 rather than reading past kRegions.
    if (region < 0 || region >= MemRegionCount)
        return -1;
    const BlockFieldMap &map = kRegions[region].map;
    const uint32_t address = uint32_t(high * 256 + low);
    // A region without a map has count 0, so the loop does not run and the result is -1. In region
    // 6, block 0x0E20 gives entry 12.
    for (int j = 0; j < map.count; ++j) {
        const uint32_t *entry = map.words + j * map.width;
        if (entry[0] * 256 + entry[1] == address)
            return j;
    }
    return -1;
}

const FieldDesc *findFieldDesc(int region, uint32_t id)
{
    if (region < 0 || region >= MemRegionCount)
        return nullptr;
    const MemRegion &r = kRegions[region];
    // Ids are compared only within the given region, so an id from another region gives nullptr.
    for (int i = 0; i < r.fieldCount; ++i) {
        if (r.fields[i].id == id)
            return &r.fields[i];
    }
    return nullptr;
}

const QVector<BlockAddress> &readBlockList()
{
    // Built on first use and kept for the program's lifetime.
    static const QVector<BlockAddress> list = buildReadBlockList();
    return list;
}
