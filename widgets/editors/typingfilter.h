#pragma once
// The typing filter shared by every line edit that takes a limited set of characters.
// It looks at the whole text on every change, so a character the set lacks vanishes
// whether it was typed, pasted, dropped or brought back by undo.

#include <QString>

class QLineEdit;

// The text without every character that `allowed` lacks (only ASCII characters can be in a
// set). When `cursor` is given, it moves left by the characters removed before it, so it
// stays behind the same kept character.
QString filterTypedText(const QString &text, const QString &allowed, int *cursor = nullptr);

// Applies the filter to a line edit: sets its text back without the refused characters,
// keeps the cursor where the user was typing and the edit's modified flag as it was.
// Returns true when a character was removed.
bool applyTypingFilter(QLineEdit *edit, const QString &allowed);
