#pragma once
// One undo step: the document before and after a change, as the field value store a save
// would rebuild the image from, and the place where the change was made with its name.

#include "editors/editplace.h"
#include "image/fieldvaluestore.h"

#include <QUndoCommand>
#include <functional>

class SnapshotCommand : public QUndoCommand
{
public:
    // Puts a document state into the editors and shows the place.
    using Restore = std::function<void(const FieldValueStore &, const EditPlace &)>;

    // The change has already been made when the command is pushed, so its first redo
    // does nothing.
    SnapshotCommand(const FieldValueStore &before, const FieldValueStore &after, const EditPlace &place,
                    Restore restore);

    void undo() override;
    void redo() override;

    // What the step did, in the installed translation ("Clear Channels 5–6").
    QString name() const;

private:
    FieldValueStore m_before;
    FieldValueStore m_after;
    EditPlace m_place;
    Restore m_restore;
    bool m_done = true; // the change is in the editors already
};
