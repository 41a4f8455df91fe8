/*
 * Announces a text to screen readers. It puts the text in a widget's accessible name, then sends a
 * name-changed event and an alert event, either to Qt's accessibility or, once one is set, to a
 * replacement sink.
 */
#include "editors/announcements.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace {
AccessibleEventSink &sink()
{
    static AccessibleEventSink events;
    return events;
}

void send(QAccessibleEvent *event)
{
    // The sink is empty until setAccessibleEventSink sets one, and an empty std::function tests
    // false.
    if (sink())
        sink()(event);
    else
        QAccessible::updateAccessibility(event);
}
} // namespace

void setAccessibleEventSink(AccessibleEventSink events)
{
    sink() = std::move(events);
}

void announce(QWidget *widget, const QString &text)
{
    widget->setAccessibleName(text);
    // An empty text only clears the name and sends no events.
    if (text.isEmpty())
        return;
    QAccessibleEvent changed(widget, QAccessible::NameChanged);
    send(&changed);
    QAccessibleEvent alert(widget, QAccessible::Alert);
    send(&alert);
}
