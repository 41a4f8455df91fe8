#pragma once
// The header cells of the channel, auto-dial and FM tables: the one place where texts are
// written in both languages. They are English whenever the interface is, even without the
// translation file; every other text is translated through data/english.ts.

#include "image/interfacelanguage.h"

#include <QString>

namespace TableHeaders {
enum Cell {
    ChannelRxFrequency, // channel table, receive frequency column
    ChannelName,        // channel table, name column
    AutoDialMemory,     // auto-dial table, number column
    AutoDialValue,      // auto-dial table, code column
    FmChannel,          // FM table, number column
    FmFrequency,        // FM table, frequency column
    FmFreeTuning,       // FM table, the free-tuning frequency's row
};

// The cell's text in the language (FollowSystem counts as Chinese).
QString text(Cell cell, Language language);
} // namespace TableHeaders
