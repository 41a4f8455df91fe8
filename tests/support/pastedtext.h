#pragma once
// Text reaching a line edit other than by typing: pasted from the clipboard or dropped,
// as the user's mouse or keyboard does it, without going key by key.

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

// Pastes `text` over the whole text, or with the cursor at `position`, as Ctrl+V does.
inline void pasteText(QLineEdit *edit, const QString &text, int position = -1)
{
    edit->setFocus();
    if (position < 0) {
        edit->selectAll();
    } else {
        edit->deselect();
        edit->setCursorPosition(position);
    }
    QGuiApplication::clipboard()->setText(text);
    edit->paste();
}

// Drops `text` at the right end of the line edit, as a drag from another program does.
inline void dropText(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    QMimeData data;
    data.setText(text);
    const QPoint at(edit->width() - 2, edit->height() / 2);
    // The drag enters first: it makes the line edit the target of the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
}
