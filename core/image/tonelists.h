#pragma once
// The tone list shared by the receive and transmit tone combo boxes.

#include <QStringList>

// The 261 tone texts: "OFF", 50 CTCSS tones, 105 DCS codes normal ("D023N"), the same inverted ("D023I").
const QStringList &toneList();

// The 50 CTCSS tone texts, ascending.
QStringList ctcssTones();

// The 105 DCS codes as three octal digits ("023"), in list order.
QStringList dcsCodes();
