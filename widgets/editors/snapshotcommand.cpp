#include "editors/snapshotcommand.h"

SnapshotCommand::SnapshotCommand(const FieldValueStore &before, const FieldValueStore &after,
                                 const EditPlace &place, Restore restore)
    : m_before(before)
    , m_after(after)
    , m_place(place)
    , m_restore(std::move(restore))
{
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
