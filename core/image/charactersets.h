#pragma once
// The characters the radio's text fields may hold, and the byte formatting of value
// strings: written once here for the editors, the codecs, CSV and the command-line tool.

#include <QString>

// Characters a channel name may hold (the radio's display set).
QString channelNameCharacters();

// Characters the boot message may hold. Taken literally by the typing filter; inside the
// boot message validator's character class ")-_" and "+-/" read as ranges.
QString bootMessageCharacters();

// Digits, the characters of a band limit.
QString digitCharacters();

// Characters the DTMF fields take (upper-case letters only): the PTT-ID codes, the ID code,
// the stun and kill codes, the auto-dial memories.
QString dtmfCodeCharacters();
QString dtmfIdCharacters();
QString dtmfStunKillCharacters();
QString dtmfAutoDialCharacters();

// The validator pattern of a channel name, matched against the whole text: up to 7 name
// characters.
QString channelNamePattern();

// The validator pattern of the boot message, matched against the whole text: up to 6 characters.
QString bootMessagePattern();

// The low eight bits of a number as two upper-case hex digits ("%02X"): data bytes.
QString hexByteText(int value);

// The low eight bits of a number as two lower-case hex digits ("%02x"): request addresses
// and the checksum of a write frame.
QString lowerHexByteText(int value);
