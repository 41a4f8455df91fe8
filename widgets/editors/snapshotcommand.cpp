/*
 * An undo step that holds full store copies: undo hands the before copy to the Restore callback
 * and clears m_done, and redo hands over the after copy unless m_done is still set from the push.
 */
#include "editors/snapshotcommand.h"

#include "image/changenames.h"

SnapshotCommand::SnapshotCommand(const FieldValueStore &before, const FieldValueStore &after,
                                 const EditPlace &place, Restore restore)
    : m_before(before)
    , m_after(after)
    , m_place(place)
    , m_restore(std::move(restore))
{
    setText(name());
}

void SnapshotCommand::undo()
{
    m_restore(m_before, m_place);
    m_done = false;
}

void SnapshotCommand::redo()
{
    if (m_done)
        return;
    m_restore(m_after, m_place);
    m_done = true;
}

QString SnapshotCommand::name() const
{
    // An empty name callable, or one returning an empty text, falls back to the generic change
    // name.
    const QString named = m_place.name ? m_place.name() : QString();
    return named.isEmpty() ? ChangeNames::anyChange() : named;
}
