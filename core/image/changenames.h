#pragma once
// The names of the undo steps: what a change of the document did, as the Edit menu says it
// after "Undo" and "Redo" ("Clear Channels 5–6", "Channel 12 Receive Frequency", "Fill
// Channels 20–35"). Chinese source texts, translated in the context "ChangeNames" (English
// in data/english.ts); each function answers in the installed translation, so a step
// named again after a language switch reads in the new language.

#include "image/channelfieldnames.h"

#include <QList>
#include <QString>

namespace ChangeNames {
// The translation context of the names.
constexpr const char *Context = "ChangeNames";

// Channel numbers as runs: "5", "5–6", "1, 3, 7–9"; after three runs "…" stands for the rest.
QString channelRange(const QList<int> &channels);

// One field of one channel: "Channel 12 Receive Frequency".
QString channelField(int channel, ChannelFieldNames::Field field);
// A channel created on an empty row, an empty channel inserted, a channel deleted.
QString newChannel(int channel);
QString insertChannel(int channel);
QString deleteChannel(int channel);

// Commands on several channels, named with their channels ("Clear Channels 5–6").
QString clearChannels(const QList<int> &channels);
QString cutChannels(const QList<int> &channels);
QString pasteChannels(const QList<int> &channels);
QString moveChannels(const QList<int> &channels);
QString sortChannels(const QList<int> &channels, bool byName);
QString editChannels(const QList<int> &channels);
QString fillChannels(const QList<int> &channels);
QString importChannels();

// A change nothing more is known of.
QString anyChange();
} // namespace ChangeNames
