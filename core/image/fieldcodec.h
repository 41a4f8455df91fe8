#pragma once
// Moving one field between a block's 32 data characters and its value string,
// and the number and text encodings shared by several regions.

#include "image/memorymap.h"
#include <QString>

// The field's value string cut out of the data text.
QString extractField(const QString &data, const FieldDesc &field);

// The data text with the field written from the value string; short values and pairs that
// are no hex byte fill with 0xFF, bit-field values are masked to the field's width.
QString insertField(const QString &data, const FieldDesc &field, const QString &value);

// The data text with byte n replaced by the first two characters of hex.
QString replaceByte(const QString &data, int n, const QString &hex);

// Packed frequency digits (first three whole MHz) to "ddd.ddddd"; empty for 0 or non-numbers.
QString freqDigitsToText(const QString &digits);

// "ddd.ddddd" (any number of integer and decimal digits) to 8 digits in units of 10 Hz.
QString textToFreqDigits(const QString &text);

// A tone value string ("0885", "8023", "FFFF") to its text ("88.5", "D023N", "FFFF").
QString toneToText(const QString &value);

// A tone text ("OFF", "88.5", "D023I") to its value string.
QString textToTone(const QString &text);

// Hex bytes to characters, skipping 0x00 bytes.
QString bytesToText(const QString &hex);

// Characters to "%02X" of their 8-bit codes.
QString textToBytes(const QString &text);

// The hex value of a value string, or `fallback` when it is empty or not hex.
int hexValue(const QString &value, int fallback = 0);
