#pragma once
// Finding channels by a piece of their name or receive frequency, as Find Channels does.
// Widget-free.

#include "image/fieldvaluestore.h"

#include <QList>
#include <QString>

namespace ChannelSearch {
// The channels in use whose name contains the text (in any case) or whose receive
// frequency, as the table shows it ("145.50000"), does; ascending. None for an empty text.
QList<int> find(const FieldValueStore &store, const QString &text);
} // namespace ChannelSearch
