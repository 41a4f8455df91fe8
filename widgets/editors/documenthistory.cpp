#include "editors/documenthistory.h"

#include "editors/snapshotcommand.h"

#include <QScopedValueRollback>
#include <QUndoStack>

namespace {
constexpr int kUndoLimit = 1000;

// Shares the unchanged value strings with the previous capture, so a step costs memory
// only for what changed.
void shareUnchanged(FieldValueStore &next, const FieldValueStore &previous)
{
    for (int slot = 0; slot < Slots::Count; ++slot) {
        if (next[slot] == previous[slot])
            next[slot] = previous[slot];
    }
}
} // namespace

DocumentHistory::DocumentHistory(Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
    , m_stack(new QUndoStack(this))
{
    m_stack->setUndoLimit(kUndoLimit);
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(0);
    connect(&m_checkTimer, &QTimer::timeout, this, &DocumentHistory::runPendingCheck);
    connect(m_stack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

void DocumentHistory::startFresh()
{
    m_checkTimer.stop();
    m_checkPending = false;
    const bool wasModified = isModified();
    m_stack->clear();
    m_stack->setClean();
    if (m_enabled)
        m_current = m_hooks.capture();
    // clear() on a stack that was not clean does not always announce the change.
    if (wasModified)
        emit modifiedChanged(false);
}

void DocumentHistory::markSaved()
{
    settle();
    m_stack->setClean();
}

bool DocumentHistory::isModified() const
{
    return !m_stack->isClean();
}

void DocumentHistory::checkSoon(const EditPlace &place)
{
    if (m_restoring || !m_enabled)
        return;
    if (!m_checkPending)
        m_pendingPlace = place;
    m_checkPending = true;
    m_checkTimer.start();
}

void DocumentHistory::checkNow(const EditPlace &place)
{
    if (m_restoring || !m_enabled)
        return;
    // A change noticed earlier and not yet recorded keeps its own place.
    const EditPlace where = m_checkPending ? m_pendingPlace : place;
    m_checkTimer.stop();
    m_checkPending = false;
    FieldValueStore next = m_hooks.capture();
    if (next == m_current)
        return;
    shareUnchanged(next, m_current);
    const FieldValueStore before = m_current;
    m_current = next;
    m_stack->push(new SnapshotCommand(before, next, where,
                                      [this](const FieldValueStore &state, const EditPlace &at) { restore(state, at); }));
}

void DocumentHistory::recordCommand(const EditPlace &place)
{
    m_checkTimer.stop();
    m_checkPending = false;
    checkNow(place);
}

void DocumentHistory::settle()
{
    if (m_restoring || !m_enabled)
        return;
    if (m_hooks.finishEntry)
        m_hooks.finishEntry();
    // Captured even when no signal announced a change, so nothing is undone unseen; such a
    // change has the last place but no name of its own.
    EditPlace unannounced = m_pendingPlace;
    unannounced.name = nullptr;
    checkNow(unannounced);
}

void DocumentHistory::runPendingCheck()
{
    if (m_checkPending)
        checkNow(m_pendingPlace);
}

void DocumentHistory::undo()
{
    settle();
    m_stack->undo();
}

void DocumentHistory::redo()
{
    settle();
    m_stack->redo();
}

QString DocumentHistory::undoName() const
{
    const auto *step = static_cast<const SnapshotCommand *>(m_stack->command(m_stack->index() - 1));
    return step ? step->name() : QString();
}

QString DocumentHistory::redoName() const
{
    const auto *step = static_cast<const SnapshotCommand *>(m_stack->command(m_stack->index()));
    return step ? step->name() : QString();
}

void DocumentHistory::restore(const FieldValueStore &state, const EditPlace &place)
{
    QScopedValueRollback<bool> restoring(m_restoring, true);
    m_checkTimer.stop();
    m_checkPending = false;
    m_hooks.load(state);
    m_current = state;
    if (m_hooks.show)
        m_hooks.show(place);
}
