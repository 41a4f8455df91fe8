#pragma once
// Telling a screen reader something at once, as a result that appears beside the field the
// user is in ("2 channels found"): the label takes the text as its name, and a name change
// and an alert are sent for it.

#include <functional>

class QAccessibleEvent;
class QString;
class QWidget;

// Sets the text as the widget's accessible name and announces it; an empty text only clears.
void announce(QWidget *widget, const QString &text);

// Where the events go (default QAccessible::updateAccessibility, which passes them on only
// while a screen reader listens); tests put a recorder here.
using AccessibleEventSink = std::function<void(QAccessibleEvent *event)>;
void setAccessibleEventSink(AccessibleEventSink sink);
