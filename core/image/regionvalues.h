#pragma once
// Conversions between region value strings and the texts the editors show,
// shared by the main window, the command-line tool and the tests.

#include <QString>

namespace ChannelValues {
// Characters of a channel name.
constexpr int NameLength = 7;
// A name slot (14 hex digits) to text: trailing 0xFF bytes dropped, 0x2D shown as space, 0x00 skipped.
QString decodeName(const QString &value);
// A name text to its slot value: character codes filled with "0" to 14 digits.
QString encodeName(const QString &name);
// The value string of field 1000 + k of an empty channel.
QString emptyFieldValue(int k);
// The value string of an empty channel's name.
QString emptyNameValue();
} // namespace ChannelValues

namespace BootBandValues {
// Characters of the boot message, and digits of a band limit in MHz.
constexpr int BootMessageLength = 6;
constexpr int BandLimitLength = 3;
// Boot message slot (12 hex digits) to text, 0x00 bytes skipped.
QString decodeBootMessage(const QString &value);
// Boot message text to its slot value, filled with spaces to six characters.
QString encodeBootMessage(const QString &text);
// Band-limit slot ("1360") to whole MHz text ("136"); empty for 0 or non-numbers.
QString decodeBandLimit(const QString &value);
// Band-limit text in MHz to its slot value, zero-padded to four digits ("%04d" of MHz x 10).
QString encodeBandLimit(const QString &text);
} // namespace BootBandValues

namespace FmValues {
// Characters of an FM frequency text ("108.0").
constexpr int TextLength = 5;
// FM slot ("0875") to cell text ("87.50"); empty for values below 10 and non-numbers.
QString slotToText(const QString &value);
// Cell text to FM slot, clamped to 65.0..108.0; empty text gives "0000".
QString textToSlot(const QString &text);
} // namespace FmValues

namespace DtmfValues {
// Packed digits (16 bytes, count in byte 15) to text; "E" shown as "*", "F" as "#".
QString packedToText(const QString &value);
// Text to packed digits.
QString textToPacked(const QString &text);
// Counted digits (one per byte, count in byte 15) to text.
QString countedToText(const QString &value);
// Text to counted digits.
QString textToCounted(const QString &text);
// ID code (3 bytes, 0xFF filled) to text.
QString idCodeToText(const QString &value);
// Text to ID code.
QString textToIdCode(const QString &text);
// The editors' length limits: PTT-ID and auto-dial codes 16 characters, stun and kill codes
// 10, the ID code 3. The DTMF editor holds a longer stored code cut to them, and so does every save.
constexpr int PackedCodeLength = 16;
constexpr int CountedCodeLength = 10;
constexpr int IdCodeLength = 3;
// A code as the DTMF editor holds it and a save writes it: the text cut to its limit.
QString heldPackedText(const QString &value);
QString heldCountedText(const QString &value);
QString heldIdCodeText(const QString &value);
// Group call byte to combo index 0..6.
int groupCallToIndex(const QString &value);
// Combo index to group call byte.
QString indexToGroupCall(int index);
} // namespace DtmfValues
