#pragma once
// The typing filter shared by every line edit that takes a limited set of characters:
// the character just typed (left of the cursor) vanishes unless the set holds it.

#include <QString>

class QLineEdit;

// The text with the character left of `cursor` removed when `allowed` lacks it.
// Returns the text unchanged when the character is allowed or the cursor is at 0.
QString filterTypedCharacter(const QString &text, int cursor, const QString &allowed);

// Applies the filter to a line edit: sets its text back without the rejected character
// and keeps the cursor where the user was typing. Returns true when a character was removed.
bool applyTypingFilter(QLineEdit *edit, const QString &allowed);
