#pragma once
// The content of the printed report as rich text: the channels in use (number, name,
// receive and transmit frequency, offset, tones, power, bandwidth, scan, busy lockout),
// then the function settings, the DTMF codes and the FM radio. Texts follow the installed
// translator: Chinese source texts, English with the English translation.

#include "image/fieldvaluestore.h"

#include <QString>

// The report as an HTML fragment for QTextDocument.
QString reportHtml(const FieldValueStore &store);

// The offset column of a channel: empty without an offset, "+0.600" / "-7.600" (MHz, at
// least three decimals) for a positive or negative offset; direction 3 (separate transmit
// frequency) gives an empty string too, the caller shows its own word for it.
QString offsetText(int direction, const QString &rxFrequency, const QString &txFrequency);
