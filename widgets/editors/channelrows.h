#pragma once
// The rows of the channel table, shared by the channel tab's source files.

namespace ChannelRows {
// Row r (1..128) holds channel r; row 0 is the header row.
constexpr int kFirstRow = 1;
constexpr int kLastRow = 128;
} // namespace ChannelRows
