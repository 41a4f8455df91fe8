#include "editors/editortabs.h"

#include "editors/channeltab.h"
#include "editors/dtmftab.h"
#include "editors/fmtab.h"
#include "editors/modeltab.h"
#include "editors/settingstab.h"

#include <QApplication>
#include <QLineEdit>

EditorTabs::EditorTabs(QWidget *window, const TabSet &tabs, EditorState &state, FieldValueStore &store)
    : m_window(window)
    , m_tabs(tabs)
    , m_state(state)
    , m_store(store)
    // The settings' widgets stand on the settings, DTMF and FM tabs.
    , m_settings({tabs.settings, tabs.dtmf, tabs.fm}, state, store)
{
    for (EditorTab *tab : std::initializer_list<EditorTab *>{tabs.model, tabs.channels, tabs.settings, tabs.dtmf, tabs.fm})
        tab->attach(state, store);
}

void EditorTabs::showAllFromStore()
{
    channels().showFromStore();
    m_settings.showFromStore();
    // The boot block: boot message, then the band limits.
    settingsTab().showFromStore();
    model().showFromStore();
    fm().showFromStore();
    dtmf().showFromStore();
}

void EditorTabs::storeAllIntoStore()
{
    channels().storeIntoStore();
    m_settings.storeIntoStore();
    settingsTab().storeIntoStore();
    model().storeIntoStore();
    dtmf().storeIntoStore();
    fm().storeIntoStore();
}

void EditorTabs::commitPendingEntry()
{
    // The widget that has (or, in an inactive window, last had) the keyboard focus.
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->window() != m_window)
        focused = m_window->focusWidget();
    auto *edit = qobject_cast<QLineEdit *>(focused);
    if (!edit || !edit->isEnabled() || edit->isReadOnly())
        return;
    // Leaving a line edit finishes its entry when its text is acceptable; the handlers
    // that normalise an entry (frequencies, FM cells) run as if the user had left it.
    if (edit->hasAcceptableInput())
        emit edit->editingFinished();
}
