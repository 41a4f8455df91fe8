#pragma once
// The tabs of the main window taken together: every editor filled from the store in the
// memory map's decoding order, copied into the store in its rebuilding order, and the
// pending entry of the focused field finished before anything is encoded.

#include "editors/settingsregion.h"

class ChannelTab;
class DtmfTab;
class FieldValueStore;
class FmTab;
class ModelTab;
class SettingsTab;
class QWidget;
struct EditorState;

struct TabSet
{
    ModelTab *model = nullptr;
    ChannelTab *channels = nullptr;
    SettingsTab *settings = nullptr;
    DtmfTab *dtmf = nullptr;
    FmTab *fm = nullptr;
};

class EditorTabs
{
public:
    // The tabs, the window they stand in, the shared editor state and the store.
    EditorTabs(QWidget *window, const TabSet &tabs, EditorState &state, FieldValueStore &store);

    ChannelTab &channels() const { return *m_tabs.channels; }
    SettingsTab &settingsTab() const { return *m_tabs.settings; }
    ModelTab &model() const { return *m_tabs.model; }
    DtmfTab &dtmf() const { return *m_tabs.dtmf; }
    FmTab &fm() const { return *m_tabs.fm; }
    SettingsRegion &settings() { return m_settings; }
    EditorState &state() const { return m_state; }
    FieldValueStore &store() const { return m_store; }
    QWidget *window() const { return m_window; }

    // Fills every editor from the store: channels, settings, boot block, FM, DTMF.
    void showAllFromStore();
    // Copies every editor into the store: channels, settings, boot block, DTMF, FM.
    void storeAllIntoStore();
    // Makes the focused editor finish its pending entry, as if the user had left the field;
    // runs before every encoder so a value typed but not yet finished is saved as shown.
    void commitPendingEntry();

private:
    QWidget *m_window;
    TabSet m_tabs;
    EditorState &m_state;
    FieldValueStore &m_store;
    SettingsRegion m_settings;
};
