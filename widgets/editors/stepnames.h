#pragma once
// The name of the undo step that a change made through a widget of the window, or through
// a command's action, makes: "Channel 12 Receive Frequency" for a field of the channel
// editor, "New Channel 20", "Insert Channel 3", "Import Channels"; any other field is named
// as a screen reader names it ("Squelch", "FM channel 3"). Found by object name, so the
// names do not depend on how the window's classes and forms are split.

#include <QString>
#include <functional>

class QObject;

// The name of a change made through `source` on channel `channel` (the channel tab's
// current row when the change began). Asked when shown, so it follows a language switch;
// empty for a source of unknown kind.
std::function<QString()> stepNameOf(QObject *source, int channel);
