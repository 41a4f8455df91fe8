#pragma once
// The interface every tab of the main window shares: it shows its part of the field value
// store, stores its widgets into it, shows its empty state and re-texts itself. A tab is a
// page of the main window's tab widget with its own form; the window hands it the shared
// editor state and the store once its widgets exist.

#include "image/interfacelanguage.h"

#include <QWidget>

class FieldValueStore;
struct EditorState;

class EditorTab : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Gives the tab the editor state and the store it works on; called once, before use.
    void attach(EditorState &state, FieldValueStore &store)
    {
        m_state = &state;
        m_store = &store;
    }

    // Fills the tab's widgets from the store (handlers stay quiet meanwhile).
    virtual void showFromStore() = 0;
    // Copies the tab's widgets into the store.
    virtual void storeIntoStore() = 0;
    // Shows the tab's empty state.
    virtual void clear() = 0;
    // Re-texts the tab's widgets in the current language; values and indexes stay.
    virtual void retranslate(Language language) = 0;

protected:
    EditorState &state() const { return *m_state; }
    FieldValueStore &store() const { return *m_store; }

private:
    EditorState *m_state = nullptr;
    FieldValueStore *m_store = nullptr;
};
