/*
 * An application-wide filter sees every top-level dialog shown or hidden. On Show it records which
 * widget held the focus and raises and activates the dialog; on Hide it gives that widget the
 * focus back.
 */
#include "window/dialogfocus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

DialogFocus::DialogFocus(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    qApp->installEventFilter(this);
}

bool DialogFocus::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && qobject_cast<QDialog *>(widget)) {
            if (type == QEvent::Show)
                shown(widget);
            else
                hidden(widget);
        }
    }
    return false;
}

void DialogFocus::shown(QWidget *dialog)
{
    QWidget *focus = QApplication::focusWidget();
    // When nothing has the focus, or the dialog already took it, the main window's own focus
    // widget is what gets given back.
    if (!focus || focus->window() == dialog)
        focus = m_window->focusWidget();
    m_focusBefore.insert(dialog, focus);
    dialog->raise();
    dialog->activateWindow();
}

void DialogFocus::hidden(QWidget *dialog)
{
    // take removes the entry, so each Show pairs with one Hide; the QPointer reads null once that
    // widget is deleted.
    const QPointer<QWidget> focus = m_focusBefore.take(dialog);
    if (!focus || !focus->isVisible() || !focus->isEnabled())
        return;
    // Another dialog still open keeps the focus; it gives it back when it closes.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != dialog)
        return;
    focus->window()->activateWindow();
    focus->setFocus(Qt::OtherFocusReason);
}
