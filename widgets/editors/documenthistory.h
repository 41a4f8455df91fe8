#pragma once
// The undo history of the memory image. After each change the document is captured as the
// field value store a save would rebuild the image from (every editor encoded into a copy,
// the live store left as it was); a capture that differs from the last one becomes an undo
// step holding both. Undo and redo put a capture back into the editors, so the image is
// restored exactly, and show where the change was made; each step is named by what it
// did ("Clear Channels 5–6"). The history also knows whether
// the document differs from what was last loaded or saved.

#include "editors/editplace.h"
#include "image/fieldvaluestore.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QUndoStack;

class DocumentHistory : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The document as a save would see it; must leave the editors and the store unchanged.
        std::function<FieldValueStore()> capture;
        // Puts a captured document into the store and every editor.
        std::function<void(const FieldValueStore &)> load;
        // Shows a place again (tab, row).
        std::function<void(const EditPlace &)> show;
        // Makes the focused field finish a pending entry, as leaving it does.
        std::function<void()> finishEntry;
    };

    explicit DocumentHistory(Hooks hooks, QObject *parent = nullptr);

    QUndoStack *stack() const { return m_stack; }

    // A new document (New, Open, Read): the history starts afresh and nothing is unsaved.
    void startFresh();
    // The document was saved (Save As, a successful Write): nothing is unsaved.
    void markSaved();
    // True when the document differs from what was last loaded or saved.
    bool isModified() const;
    // The document after the last recorded step, as a save would rebuild the image from it.
    const FieldValueStore &current() const { return m_current; }

    // Something may have changed at `place` (which names the change): checked once the
    // event loop is idle again, so that a change made of several steps (a fill, a message
    // box) is one undo step.
    void checkSoon(const EditPlace &place);
    // Checks now: a change since the last capture becomes an undo step.
    void checkNow(const EditPlace &place);
    // A command that settled the history before it ran has changed the document: recorded
    // now at the command's own place and under its name. What the editors noticed while it
    // ran (a refresh that clicks a box) is part of the command's change.
    void recordCommand(const EditPlace &place);
    // Finishes the focused field's pending entry and records any change now.
    void settle();

    // Undo and redo; a pending entry is finished and recorded first.
    void undo();
    void redo();
    // The names of the steps undo and redo would take back or make again, in the installed
    // translation; empty when there is none.
    QString undoName() const;
    QString redoName() const;

    // Off: nothing is captured or recorded (for comparisons in tests).
    void setEnabled(bool enabled) { m_enabled = enabled; }

signals:
    // The document became modified or unmodified.
    void modifiedChanged(bool modified);

private:
    void restore(const FieldValueStore &state, const EditPlace &place);
    void runPendingCheck();

    Hooks m_hooks;
    QUndoStack *m_stack;
    FieldValueStore m_current;  // the document after the last recorded step
    QTimer m_checkTimer;
    EditPlace m_pendingPlace;
    bool m_checkPending = false;
    bool m_restoring = false;
    bool m_enabled = true;
};
