/*
 * Drops a just-typed character that the allowed set lacks, both on plain text and on a live
 * QLineEdit.
 */
#include "editors/typingfilter.h"

#include <QLineEdit>

QString filterTypedCharacter(const QString &text, int cursor, const QString &allowed)
{
    if (cursor <= 0 || cursor > text.size())
        return text;
    const QChar typed = text.at(cursor - 1);
    // Only ASCII characters can be in a set; anything else never passes.
    if (typed.unicode() < 128 && allowed.contains(typed))
        return text;
    QString out = text;
    out.remove(cursor - 1, 1);
    return out;
}

bool applyTypingFilter(QLineEdit *edit, const QString &allowed)
{
    if (!edit)
        return false;
    const int cursor = edit->cursorPosition();
    const QString text = edit->text();
    const QString filtered = filterTypedCharacter(text, cursor, allowed);
    if (filtered == text)
        return false;
    edit->setText(filtered);
    // setText moves the cursor to the end, so it is put back one left of where it was: "1X2" with
    // cursor 2 and digits allowed becomes "12" with cursor 1.
    edit->setCursorPosition(cursor - 1);
    return true;
}
