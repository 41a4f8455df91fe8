#pragma once
// The fields of a channel named in words ("Receive Tone", "Power"), where there is room for
// more than the detail editor's short labels: the dialogs that set many channels at once
// label their fields with them, and an undo step names the field it changed with them
// ("Channel 12 Receive Frequency"). Chinese source texts, translated in the context
// "ChannelFieldNames" (English in data/english.ts).

#include <QString>

namespace ChannelFieldNames {
// The translation context of the names.
constexpr const char *Context = "ChannelFieldNames";

enum class Field {
    ReceiveFrequency,
    TransmitFrequency,
    Offset,
    OffsetDirection,
    ReceiveTone,
    TransmitTone,
    Power,
    Bandwidth,
    Scan,
    BusyLockout,
    DtmfSignalling,
    PttId,
    Name,
};

// The name in the installed translation.
QString name(Field field);
} // namespace ChannelFieldNames
