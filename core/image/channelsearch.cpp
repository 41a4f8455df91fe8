/*
 * Lists, in ascending order, the in-use channels whose name contains the trimmed text (ignoring
 * case) or whose receive frequency display text contains it exactly. Blank text finds nothing.
 */
#include "image/channelsearch.h"

#include "image/channelrecord.h"

QList<int> ChannelSearch::find(const FieldValueStore &store, const QString &text)
{
    const QString wanted = text.trimmed();
    QList<int> found;
    if (wanted.isEmpty())
        return found;
    for (int n = 1; n <= 128; ++n) {
        const ChannelRecord channel = ChannelRecord::fromStore(store, n);
        if (channel.isEmpty())
            continue;
        if (channel.name.contains(wanted, Qt::CaseInsensitive) || channel.rxFrequency.contains(wanted))
            found.append(n);
    }
    return found;
}
