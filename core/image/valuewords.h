#pragma once
// The words for the values of the channel fields and the DTMF group call, one Chinese
// source word per value, translated in the context "ValueWords" (English in
// data/english.ts). The channel tab's option lists and offset buttons and the DTMF tab's
// group-call list show them; show, verify, Compare with Radio, JSON and the printed report
// say values with them. Where the window shows a value by a tick alone (wide or narrow,
// scan, busy lockout, DTMF signalling, the FM receiver check box), the words are chosen here
// and used everywhere.

#include <QString>
#include <QStringList>

namespace ValueWords {
// The translation context of the words.
constexpr const char *Context = "ValueWords";

// The option lists, each in index order (the order is part of the memory format).
enum class List {
    Power,           // channel transmit power: low, middle, high
    PttId,           // channel PTT-ID: off, at the start, at the end, both
    OffsetDirection, // as stored: none, minus, plus, separate transmit frequency
    GroupCall,       // DTMF group call code: off, A, B, C, D, *, #
};

// The source word of value `index` of a list; nullptr for an index the list lacks.
const char *source(List list, int index);
// The words of a list in the installed translation.
QStringList words(List list);
// The word of value `index` in the installed translation; the "no such option" text
// for an index the list lacks.
QString word(List list, int index);
// The same in English whatever translation is installed (JSON).
QString wordInEnglish(List list, int index);

// Yes or no, for a ticked or unticked check box.
const char *yesNoSource(bool yes);
QString yesNo(bool yes);
// The bandwidth of a channel: wide, or narrow when the narrow box is ticked.
const char *bandwidthSource(bool narrow);
QString bandwidth(bool narrow);
// An empty channel or FM slot.
QString empty();

// A stored value that is no option of its list, e.g. "stored value 03 (no such option)".
const char *noSuchOptionSource();
QString noSuchOption(const QString &stored);
} // namespace ValueWords
