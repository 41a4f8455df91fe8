#pragma once
// The field value store: one hex value string per field instance of the memory map.

#include <QString>
#include <QVector>

// Slot numbers of the regions' fields.
namespace Slots {
constexpr int Count = 1635;
constexpr int ChannelBase = 0;      // 128 channels x 11 fields
constexpr int ChannelFields = 11;
constexpr int SettingsBase = 1408;  // fields 2000..2032
constexpr int BootBandBase = 1441;  // fields 3000..3004
constexpr int FmBase = 1446;        // 28 FM slots
constexpr int NameBase = 1474;      // channel names: channel n at 1473 + n
constexpr int PassThroughBase = 1602; // fields 6000..6018
constexpr int DtmfBase = 1621;      // fields 7000..7013

// Slot of field 1000 + k of channel n (1..128).
constexpr int channel(int n, int k) { return ChannelFields * (n - 1) + k; }
// Slot of the name of channel n (1..128).
constexpr int name(int n) { return NameBase - 1 + n; }
// Slot of function setting 2000 + k.
constexpr int setting(int id) { return SettingsBase + (id - 2000); }
// Slot of boot/band field id (3000..3004).
constexpr int bootBand(int id) { return BootBandBase + (id - 3000); }
// Slot of FM slot j (0..27).
constexpr int fm(int j) { return FmBase + j; }
// Slot of DTMF field id (7000..7013).
constexpr int dtmf(int id) { return DtmfBase + (id - 7000); }
} // namespace Slots

// Channel field offsets k (field 1000 + k).
enum ChannelField {
    ChRxFreq = 0, ChTxFreq = 1, ChRxTone = 2, ChTxTone = 3, ChDtmfSend = 4, ChBusyLock = 5,
    ChPower = 6, ChNarrow = 7, ChScan = 8, ChOffsetDir = 9, ChDtmfSignal = 10
};

// The 1635 value strings; an empty string means the field's block never arrived.
class FieldValueStore
{
public:
    FieldValueStore();
    // Sets every slot to the empty string.
    void clear();
    // The value string of a slot; an empty string for a slot out of range.
    QString value(int slot) const;
    // Stores a value string; a slot out of range is ignored.
    void setValue(int slot, const QString &value);
    // Direct access for in-range slots.
    QString &operator[](int slot) { return m_slots[slot]; }
    const QString &operator[](int slot) const { return m_slots[slot]; }
    // Whole-store comparison, for tests and verification.
    bool operator==(const FieldValueStore &other) const { return m_slots == other.m_slots; }
    bool operator!=(const FieldValueStore &other) const { return !(*this == other); }

private:
    QVector<QString> m_slots;
};

// The program-wide store shared by the main window's editors.
FieldValueStore &fieldStore();
