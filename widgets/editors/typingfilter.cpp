/*
 * filterTypedText drops refused characters and shifts the cursor; applyTypingFilter runs it on a
 * line edit and rewrites the edit only when something was dropped.
 */
#include "editors/typingfilter.h"

#include <QLineEdit>

QString filterTypedText(const QString &text, const QString &allowed, int *cursor)
{
    QString out;
    out.reserve(text.size());
    int removedBeforeCursor = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A non-ASCII character is refused even when `allowed` contains it.
        if (c.unicode() < 128 && allowed.contains(c))
            out += c;
        else if (cursor && i < *cursor)
            ++removedBeforeCursor;
    }
    // Example: "a€b" with the cursor at 3 and allowed "ab" gives "ab" with the cursor at 2.
    if (cursor)
        *cursor = qBound(0, *cursor - removedBeforeCursor, out.size());
    return out;
}

bool applyTypingFilter(QLineEdit *edit, const QString &allowed)
{
    if (!edit)
        return false;
    int cursor = edit->cursorPosition();
    const QString text = edit->text();
    const QString filtered = filterTypedText(text, allowed, &cursor);
    // With nothing dropped there is no setText, so the textChanged that setText emits re-enters
    // here once and stops at this check.
    if (filtered == text)
        return false;
    // setText() clears the modified flag, which tells a finished entry from a mere visit.
    const bool modified = edit->isModified();
    edit->setText(filtered);
    edit->setModified(modified);
    edit->setCursorPosition(cursor);
    return true;
}
