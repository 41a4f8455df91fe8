#pragma once
// The labels the window shows beside the fields of the channel, model, boot message and
// DTMF editors, and the names of the places that hold many of a kind (channel 5, FM
// channel 3, auto-dial memory 2): the Chinese source texts, translated in the context
// "FieldLabels" (English in data/english.ts). The tabs show these labels on their forms,
// and the comparison and the printed report name fields with them. The function settings'
// labels are in the settings table (image/settingstable.h).

#include <QString>
#include <QVector>

namespace FieldLabels {
// The translation context of the labels.
constexpr const char *Context = "FieldLabels";

enum class Label {
    // Channel editor
    RxFrequency,
    TxFrequency,
    OffsetDirection,
    RxTone,
    TxTone,
    ChannelName,
    DtmfSignalling,
    Narrow,
    Scan,
    BusyLockout,
    Power,
    PttId,
    // Settings tab
    BootMessage,
    // Model information
    BandRange,
    BandA,
    BandB,
    // DTMF tab
    PttIdStart,
    PttIdEnd,
    IdCode,
    StunCode,
    KillCode,
    GroupCall,
    AutoDial,
};

// The label as the form shows it, in the installed translation ("发射功率  ", "TX Power  ").
QString text(Label label);
// The label as a name (nameFromLabel): "TX Power", "RX Freq".
QString name(Label label);

// A widget that shows a label on a tab's form: a label, a check box or a group box (its title).
struct Shown
{
    const char *widget;
    Label label;
};
// Every widget on the tabs' forms that shows one of these labels.
const QVector<Shown> &shownOnForms();

// Names of places: "信道 %1" (Channel 5), "收音机信道 %1" (FM channel 3), "自动拨号存储器 %1"
// (Auto-dial memory 2), an FM slot no row shows, a pass-through field by its id.
QString channel(int number);
QString fmChannel(int number);
QString autoDialMemory(int number);
QString unusedFmSlot(int number);
QString passThroughField(int id);
// The lower and upper edge of a band ("start", "end").
QString bandEdge(bool start);

// A visible label's text as a name: trimmed, without a trailing colon or a bracketed unit
// such as "[MHZ]", without the spaces that spread out Chinese captions.
QString nameFromLabel(const QString &labelText);
} // namespace FieldLabels
